/*
 * Fetches the letters' messages by number from this module's string table, either to show one as a
 * warning or to return its text.
 */
#include "src/letters/wizard/wizard_messages.h"

#include "include/host/forms/messages.h"
#include "include/host/util/message_text.h"
#include "src/frame/module_instance.h"

namespace
{
constexpr SHORT kWarning = 0;
constexpr std::size_t kMessageSize = 1024;
} // namespace

void WarnLetters(SHORT message)
{
    WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), LettersMessage::Table, message, false);
}

std::string LettersText(SHORT message)
{
    // Zeroed first, so the result is empty if nothing is written.
    char text[kMessageSize] = {};
    GetIndStringC(text, GetModuleInstance(), LettersMessage::Table, message);
    return text;
}
