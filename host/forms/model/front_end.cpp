#include "host/forms/model/front_end.h"

#include "host/forms/model/run_end.h"
#include "host/forms/model/window.h"

namespace Forms
{

namespace
{

/// Where nobody can answer: every window ends the run and says which one needed a person.
class NoDisplay final : public FrontEnd
{
public:
    void RunModal(Window& window) override
    {
        Refuse("\"" + window.Title() + "\" (form " + std::to_string(window.FormId()) + ")");
    }
    SHORT Ask(MessageRequest& message) override { Refuse("the message \"" + Shorten(message.text) + "\""); }
    std::optional<std::string> ChooseFile(const FileRequest& request) override
    {
        Refuse("the file dialog \"" + request.title + "\"");
    }
    std::optional<std::string> ChooseFolder(const std::string& title) override
    {
        Refuse("the folder browser \"" + title + "\"");
    }

private:
    static std::string Shorten(const std::string& text)
    {
        constexpr std::size_t kShown = 60;
        return text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    }

    [[noreturn]] static void Refuse(const std::string& what)
    {
        EndRun(what + " needs a window, but there is no display and no --answers file");
    }
};

FrontEnd*& Current()
{
    static NoDisplay noDisplay;
    static FrontEnd* current = &noDisplay;
    return current;
}

} // namespace

void ShowPlatformDialogsThroughFrontEnd();

void SetFrontEnd(FrontEnd* frontEnd)
{
    ShowPlatformDialogsThroughFrontEnd();
    static NoDisplay fallback;
    Current() = frontEnd != nullptr ? frontEnd : &fallback;
}

FrontEnd& CurrentFrontEnd()
{
    return *Current();
}

} // namespace Forms
