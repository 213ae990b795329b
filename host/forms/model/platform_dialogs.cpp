// The platform's own dialogs, message boxes and the folder browser, shown by the form system's front end.

#include "host/forms/model/front_end.h"
#include "include/platform/windows/user_interface.h"
#include "platform/windows/user_interface.h"

#include <memory>

namespace Forms
{

namespace
{

struct BoxButtons
{
    UINT type;
    std::vector<MessageButton> buttons;
};

const std::vector<MessageButton>& ButtonsOf(UINT type)
{
    static const std::vector<BoxButtons> kTable{
        {MB_OK, {{"OK", IDOK}}},
        {MB_OKCANCEL, {{"OK", IDOK}, {"Cancel", IDCANCEL}}},
        {MB_ABORTRETRYIGNORE, {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}}},
        {MB_YESNOCANCEL, {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}}},
        {MB_YESNO, {{"&Yes", IDYES}, {"&No", IDNO}}},
        {MB_RETRYCANCEL, {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}}},
    };
    for (const BoxButtons& row : kTable)
        if (row.type == (type & MB_TYPEMASK))
            return row.buttons;
    return kTable.front().buttons;
}

MessageKind KindOf(UINT type)
{
    switch (type & MB_ICONMASK)
    {
    case MB_ICONERROR:
        return MessageKind::Error;
    case MB_ICONQUESTION:
        return MessageKind::Question;
    case MB_ICONWARNING:
        return MessageKind::Warning;
    default:
        return MessageKind::Information;
    }
}

class FormsUserInterface final : public Platform::UserInterface
{
public:
    int ShowMessageBox(HWND, std::string_view text, std::string_view caption, UINT type) override
    {
        MessageRequest message;
        message.kind = KindOf(type);
        message.title = caption;
        message.text = text;
        message.buttons = ButtonsOf(type);
        return CurrentFrontEnd().Ask(message);
    }

    std::optional<std::string> BrowseForFolder(HWND, std::string_view title) override
    {
        return CurrentFrontEnd().ChooseFolder(std::string(title));
    }
};

} // namespace

/// Once a front end is chosen, the platform's dialogs go to it too.
void ShowPlatformDialogsThroughFrontEnd()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Platform::InstallUserInterface(std::make_shared<FormsUserInterface>());
}

} // namespace Forms
