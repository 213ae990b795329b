// Message boxes and the host's numbered messages, asked through the front end.

#include "host/forms/model/host_messages.h"
#include "host/forms/model/manager.h"
#include "host/forms/model/window.h"
#include "include/host/forms/messages.h"
#include "include/host/util/tstring.h"

#include <cstdarg>
#include <set>

using Forms::MessageButton;
using Forms::MessageKind;
using Forms::MessageRequest;

namespace
{

constexpr SHORT kOk = 1;
constexpr SHORT kYes = 1;
constexpr SHORT kNo = 0;
constexpr LONG kEndOfValues = -1;
constexpr LONG kCustomButtons = 2;
constexpr SHORT kButtonsOk = 3;
constexpr SHORT kIconError = 2;

std::string TableText(HINSTANCE module, SHORT table, SHORT id)
{
    Util::TString<char> text;
    text.LoadStringA(module, table, id);
    return text.c_str();
}

SHORT Ask(MessageRequest message)
{
    return Forms::CurrentFrontEnd().Ask(message);
}

SHORT Warn(const std::string& text, MessageKind kind = MessageKind::Warning, Forms::Window* window = nullptr,
           SHORT objectId = 0, const std::string& help = {})
{
    MessageRequest message;
    message.kind = kind;
    message.title = kind == MessageKind::Information ? "Information" : "Warning";
    message.text = text;
    message.helpTopic = help;
    message.buttons = {{"OK", kOk}};
    message.window = window;
    message.objectId = objectId;
    Ask(message);
    if (window != nullptr && objectId != 0)
        if (Forms::Object* object = window->Find(objectId))
            object->Owner().SetCurrentObject(objectId);
    return kOk;
}

std::set<LONG>& QuietOneTimeMessages()
{
    static std::set<LONG> quiet;
    return quiet;
}

} // namespace

SHORT WarnMsgO(SHORT, const Util::SourceContext&, HINSTANCE, SHORT, const char* text, bool)
{
    return Warn(text != nullptr ? text : "");
}

SHORT WarnMsgO(SHORT, const Util::SourceContext&, HINSTANCE module, SHORT table, SHORT id, bool)
{
    return Warn(TableText(module, table, id));
}

SHORT LHWarnMsgO(SHORT, const Util::SourceContext&, const char* text, bool)
{
    return Warn(text != nullptr ? text : "");
}

SHORT WarnMsgWithHelpO(SHORT, const Util::SourceContext&, const char* text, const char* helpTopic)
{
    return Warn(text != nullptr ? text : "", MessageKind::Warning, nullptr, 0, helpTopic != nullptr ? helpTopic : "");
}

SHORT FormMgrWarnMsg(FormMgrTag* manager, SHORT objectId, HINSTANCE module, SHORT table, SHORT id)
{
    return FormMgrWarnMsg(manager, objectId, TableText(module, table, id).c_str());
}

SHORT FormMgrWarnMsg(FormMgrTag* manager, SHORT objectId, const char* text)
{
    Forms::Window* window = manager != nullptr ? &Forms::ManagerOf(manager).GetWindow() : nullptr;
    return Warn(text != nullptr ? text : "", MessageKind::Warning, window, objectId);
}

SHORT FormWinWarnMsg(FormWinTag* window, SHORT objectId, HINSTANCE module, SHORT table, SHORT id)
{
    Forms::Window* shown = window != nullptr ? &Forms::WindowOf(window) : nullptr;
    return Warn(TableText(module, table, id), MessageKind::Warning, shown, objectId);
}

SHORT MessageContextContainer::YesNoMsgO(const Util::SourceContext&, const char* title, const char* text)
{
    MessageRequest message;
    message.kind = MessageKind::Question;
    message.title = title != nullptr ? title : "";
    message.text = text != nullptr ? text : "";
    message.buttons = {{"&Yes", kYes}, {"&No", kNo}};
    return Ask(message);
}

SHORT MessageContextContainer::InfoMsgO(const Util::SourceContext&, const char* text)
{
    return Warn(text != nullptr ? text : "", MessageKind::Information);
}

SHORT LHActionMessageO(SHORT, const Util::SourceContext&, HINSTANCE, SHORT messageId, ActMsgText* texts, bool)
{
    MessageRequest message = Forms::HostMessage(MessageKind::Action, messageId);
    // The block's second text is the message's own text when the host message leaves its place empty.
    if (texts != nullptr && texts->text2[0] != 0)
        message.text = message.text.empty() ? std::string(texts->text2) : message.text + "\n\n" + texts->text2;
    return Ask(message);
}

SHORT FormMgrActionMsg(HINSTANCE, FormMgrTag* manager, SHORT objectId, SHORT messageId, const char* helpTopic)
{
    MessageRequest message = Forms::HostMessage(MessageKind::Action, messageId);
    message.window = manager != nullptr ? &Forms::ManagerOf(manager).GetWindow() : nullptr;
    message.objectId = objectId;
    message.helpTopic = helpTopic != nullptr ? helpTopic : "";
    return Ask(message);
}

SHORT OneTimeMessage(HINSTANCE, SHORT number, HWND, const char* text, void*)
{
    if (QuietOneTimeMessages().count(number) != 0)
        return kOk;
    MessageRequest message = Forms::HostMessage(MessageKind::OneTime, number);
    if (text != nullptr && *text != 0)
        message.text = text;
    SHORT answer = Forms::CurrentFrontEnd().Ask(message);
    if (message.dontShowAgain && answer == kOk)
        QuietOneTimeMessages().insert(number);
    return answer;
}

SHORT LHMSG_MessageO(HINSTANCE module, HWND, SHORT icon, SHORT buttons, SHORT table, ...)
{
    va_list values;
    va_start(values, table);
    MessageRequest message;
    message.kind = icon == kIconError ? MessageKind::Error : MessageKind::Information;
    message.title = TableText(module, table, static_cast<SHORT>(va_arg(values, int)));
    int value = va_arg(values, int);
    std::vector<MessageButton> custom;
    int next = value == kEndOfValues ? kEndOfValues : va_arg(values, int);
    if (value == kCustomButtons && next == 0)
    {
        int count = va_arg(values, int);
        for (int at = 0; at < count; ++at)
            custom.push_back({va_arg(values, const char*), static_cast<SHORT>(at)});
        value = va_arg(values, int);
        next = va_arg(values, int);
    }
    va_end(values);
    if (value != kEndOfValues)
        message.text = TableText(module, table, static_cast<SHORT>(value));
    if (!custom.empty())
        message.buttons = custom;
    else if (buttons == kButtonsOk)
        message.buttons = {{"OK", 0}};
    else
        message.buttons = {{"OK", 0}, {"Cancel", 1}};
    (void)next;
    return Ask(message);
}

SHORT MU_Message::ShowMessage()
{
    MessageRequest message;
    message.kind = MessageKind::Warning;
    Compose(message.title, message.text);
    message.buttons = {{"OK", kOk}};
    return Ask(message);
}

void MU_FeatureLockMsg::Compose(std::string& title, std::string& text) const
{
    title = "Feature in Use";
    text = "Another user is working with this feature (lock " + std::to_string(m_lock) +
           "). Try again when they have finished.";
}
