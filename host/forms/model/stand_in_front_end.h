#pragma once

// A front end that stands in for the current one while it lives, to take a few calls itself: everything that it
// doesn't override goes on to the front end it replaced, which is put back when it goes.

#include "host/forms/model/front_end.h"

namespace Forms
{

class StandInFrontEnd : public FrontEnd
{
public:
    StandInFrontEnd();
    ~StandInFrontEnd() override;
    StandInFrontEnd(const StandInFrontEnd&) = delete;
    StandInFrontEnd& operator=(const StandInFrontEnd&) = delete;

    void RunModal(Window& window) override { m_replaced.RunModal(window); }
    void Changed(Window& window) override { m_replaced.Changed(window); }
    void Progressing(Window& window) override { m_replaced.Progressing(window); }
    SHORT Ask(MessageRequest& message) override { return m_replaced.Ask(message); }
    std::optional<std::string> ChooseFile(const FileRequest& request) override
    {
        return m_replaced.ChooseFile(request);
    }
    std::optional<std::string> ChooseFolder(const std::string& title) override
    {
        return m_replaced.ChooseFolder(title);
    }
    void ShowHelp(const std::string& topic) override { m_replaced.ShowHelp(topic); }
    void ProgressOpened(const ProgressState& state) override { m_replaced.ProgressOpened(state); }
    void ProgressChanged(const ProgressState& state) override { m_replaced.ProgressChanged(state); }
    void ProgressClosed() override { m_replaced.ProgressClosed(); }
    bool Pump() override { return m_replaced.Pump(); }

private:
    FrontEnd& m_replaced;
};

} // namespace Forms
