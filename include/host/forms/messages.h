#pragma once

// Message boxes, questions and the host's numbered messages. Answers: a warning or information answers 1; a yes/no
// question 1 for yes and 0 for no; an action message 1 for its first choice, 2 for its second; a one-time message 1
// to go on, and 0 or 2 when the user declines; LHMSG_MessageO the index of the pressed button, from 0.

#include "include/host/forms/forms.h"
#include "include/host/util/source_context.h"

#include <string>

SHORT WarnMsgO(SHORT severity, const Util::SourceContext& context, HINSTANCE module, SHORT table, const char* text,
               bool beep);
/// Text `id` of message table `table` of the module.
SHORT WarnMsgO(SHORT severity, const Util::SourceContext& context, HINSTANCE module, SHORT table, SHORT id, bool beep);
SHORT LHWarnMsgO(SHORT severity, const Util::SourceContext& context, const char* text, bool beep);
SHORT WarnMsgWithHelpO(SHORT severity, const Util::SourceContext& context, const char* text, const char* helpTopic);
/// A warning about one object of a form; the object gets the focus.
SHORT FormMgrWarnMsg(FormMgrTag* manager, SHORT objectId, HINSTANCE module, SHORT table, SHORT id);
SHORT FormMgrWarnMsg(FormMgrTag* manager, SHORT objectId, const char* text);
SHORT FormWinWarnMsg(FormWinTag* window, SHORT objectId, HINSTANCE module, SHORT table, SHORT id);

class MessageContextContainer
{
public:
    static SHORT YesNoMsgO(const Util::SourceContext& context, const char* title, const char* text);
    static SHORT InfoMsgO(const Util::SourceContext& context, const char* text);
};

/// The texts that an action message shows in its four places.
struct ActMsgText
{
    char text1[512];
    char text2[1024];
    char text3[512];
    char text4[1024];
};
static_assert(sizeof(ActMsgText) == 3072);

/// One of the host's action messages (15094 to 15100), with a text block or null.
SHORT LHActionMessageO(SHORT severity, const Util::SourceContext& context, HINSTANCE host, SHORT messageId,
                       ActMsgText* texts, bool beep);
SHORT FormMgrActionMsg(HINSTANCE host, FormMgrTag* manager, SHORT objectId, SHORT messageId, const char* helpTopic);

/// A one-time message of the host: shown until the user asks not to see it again, after which it answers 1.
SHORT OneTimeMessage(HINSTANCE module, SHORT number, HWND owner, const char* text, void* reserved);

/// A message of a module's table: icon, buttons (0 custom, 3 OK, 4 OK and Cancel), the table, then the title id,
/// optionally 2, 0, a count and that many button texts, then the text id, and -1.
SHORT LHMSG_MessageO(HINSTANCE module, HWND owner, SHORT icon, SHORT buttons, SHORT table, ...);

/// The host's message for a feature lock that another user holds.
class MU_Message
{
public:
    virtual ~MU_Message() = default;
    SHORT ShowMessage();

protected:
    virtual void Compose(std::string& title, std::string& text) const = 0;
};

class MU_FeatureLockMsg : public MU_Message
{
public:
    MU_FeatureLockMsg(const void* lockInformation, SHORT lock) : m_lock(lock) { (void)lockInformation; }

protected:
    void Compose(std::string& title, std::string& text) const override;

private:
    SHORT m_lock;
};
