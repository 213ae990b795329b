#pragma once

// Shows the form system's windows to a person with Qt 6 Widgets. Qt starts only when the first window, message,
// file dialog or progress window is needed.

#include "host/forms/model/front_end.h"

#include <memory>

class QProgressDialog;

namespace FormsQt
{

class FrontEnd final : public Forms::FrontEnd
{
public:
    FrontEnd();
    ~FrontEnd() override;

    void RunModal(Forms::Window& window) override;
    void Changed(Forms::Window& window) override;
    void Progressing(Forms::Window& window) override;
    SHORT Ask(Forms::MessageRequest& message) override;
    std::optional<std::string> ChooseFile(const Forms::FileRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;
    void ShowHelp(const std::string& topic) override;
    void ProgressOpened(const Forms::ProgressState& state) override;
    void ProgressChanged(const Forms::ProgressState& state) override;
    void ProgressClosed() override;
    bool Pump() override;

private:
    std::unique_ptr<QProgressDialog> m_progress;
};

/// True when there is a display that Qt can use (or Qt is told which platform to use).
bool HasDisplay();
/// Makes Qt the form system's front end for the rest of the process.
void Install();

} // namespace FormsQt
