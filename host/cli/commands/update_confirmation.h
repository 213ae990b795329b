#pragma once

// An update or a replace asked for on the command line is confirmed there: the module's question whether to go on is
// answered yes, and everything else goes to the front end as before.

#include "host/forms/model/front_end.h"

namespace Host::Cli
{

class UpdateConfirmation final : public Forms::FrontEnd
{
public:
    /// The update's question by default; the replace's when `replace` is set.
    explicit UpdateConfirmation(bool replace = false);
    ~UpdateConfirmation() override;
    UpdateConfirmation(const UpdateConfirmation&) = delete;
    UpdateConfirmation& operator=(const UpdateConfirmation&) = delete;

    void RunModal(Forms::Window& window) override { m_inner.RunModal(window); }
    void Changed(Forms::Window& window) override { m_inner.Changed(window); }
    void Progressing(Forms::Window& window) override { m_inner.Progressing(window); }
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override
    {
        return m_inner.ChooseFile(request);
    }
    std::optional<std::string> ChooseFolder(const std::string& title) override { return m_inner.ChooseFolder(title); }
    void ShowHelp(const std::string& topic) override { m_inner.ShowHelp(topic); }
    void ProgressOpened(const Forms::ProgressState& state) override { m_inner.ProgressOpened(state); }
    void ProgressChanged(const Forms::ProgressState& state) override { m_inner.ProgressChanged(state); }
    void ProgressClosed() override { m_inner.ProgressClosed(); }
    bool Pump() override { return m_inner.Pump(); }

private:
    Forms::FrontEnd& m_inner;
    LONG m_question;
};

} // namespace Host::Cli
