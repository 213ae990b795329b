#pragma once

// What shows the model's windows to someone: a desktop toolkit, or a script that answers them. The model calls the
// front end to run a modal window until it closes, to ask a message, a file or a folder, and to show progress. The
// front end drives the model only through Window's interaction operations, as a user would.

#include "include/platform/windows/types.h"

#include <optional>
#include <string>
#include <vector>

namespace Forms
{

class Window;

struct MessageButton
{
    std::string caption;
    SHORT answer;
};

enum class MessageKind
{
    Warning,
    Information,
    Question,
    Action,
    OneTime,
    Error,
};

struct MessageRequest
{
    MessageKind kind = MessageKind::Warning;
    /// The number of a host message (one-time and action messages), or 0.
    LONG number = 0;
    std::string title;
    std::string text;
    std::string helpTopic;
    std::vector<MessageButton> buttons;
    /// The window and object that the message is about, if any.
    Window* window = nullptr;
    SHORT objectId = 0;
    /// One-time messages: the user asked not to see it again.
    bool dontShowAgain = false;
};

struct FileFilter
{
    std::string description;
    std::string pattern; ///< "*.xls;*.xlsx"
};

struct FileRequest
{
    bool save = false;
    std::string title;
    std::vector<FileFilter> filters;
    std::string initialPath;
    bool confirmReplace = false;
};

struct ProgressState
{
    std::string title;
    std::string text;
    LONG total = 0;
    LONG done = 0;
    bool cancellable = true;
};

class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    /// Runs the window until it is closed.
    virtual void RunModal(Window& window) = 0;
    /// The model changed what a shown window shows.
    virtual void Changed(Window&) {}
    /// A progress bar of a shown window moved while the window's code runs: a front end lets the user in.
    virtual void Progressing(Window&) {}
    virtual SHORT Ask(MessageRequest& message) = 0;
    virtual std::optional<std::string> ChooseFile(const FileRequest& request) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& title) = 0;
    virtual void ShowHelp(const std::string&) {}

    virtual void ProgressOpened(const ProgressState&) {}
    virtual void ProgressChanged(const ProgressState&) {}
    virtual void ProgressClosed() {}
    /// Lets the user's input in during a long run; true once the user asked to cancel the progress window.
    virtual bool Pump() { return false; }
};

/// The front end that the form system, and the platform's message boxes and folder browser, use from now on. Null
/// is the one that refuses every window, for a run without display and answers.
void SetFrontEnd(FrontEnd* frontEnd);
FrontEnd& CurrentFrontEnd();

} // namespace Forms
