// The working window, progress messages and the wait cursor, shown through the front end.

#include "host/forms/model/front_end.h"
#include "include/host/forms/progress.h"
#include "include/host/util/tstring.h"

#include <array>
#include <cstdarg>
#include <optional>

namespace
{

constexpr LONG kEndOfValues = -1;
constexpr LONG kTextFollows = -2;

std::optional<Forms::ProgressState>& Working()
{
    static std::optional<Forms::ProgressState> working;
    return working;
}

std::string TableText(HINSTANCE module, SHORT table, SHORT id)
{
    Util::TString<char> text;
    text.LoadStringA(module, table, id);
    return text.c_str();
}

/// A progress message that is the host's own, with its title; any other number names a table of the caller's.
struct HostProgress
{
    SHORT number;
    const char* title;
};

constexpr std::array kHostProgress{HostProgress{2800, "Sending Report to Excel"}};

std::string ProgressTitle(HINSTANCE module, SHORT table, SHORT id)
{
    for (const HostProgress& progress : kHostProgress)
        if (progress.number == table)
            return progress.title;
    return TableText(module, table, id);
}

} // namespace

struct ProgressMsgTag
{
    Forms::ProgressState state;
};

void DoWorking(HINSTANCE module, LONG total, SHORT table, SHORT textId, SHORT)
{
    Forms::ProgressState state;
    state.title = TableText(module, table, textId);
    state.total = total;
    Working() = state;
    Forms::CurrentFrontEnd().ProgressOpened(state);
}

BOOL Percent(LONG steps, bool absolute)
{
    std::optional<Forms::ProgressState>& working = Working();
    if (working)
    {
        working->done = absolute ? steps : working->done + steps;
        Forms::CurrentFrontEnd().ProgressChanged(*working);
    }
    return Forms::CurrentFrontEnd().Pump() ? FALSE : TRUE;
}

void EndWorking()
{
    if (Working())
        Forms::CurrentFrontEnd().ProgressClosed();
    Working().reset();
}

ProgressMsgTag* ProgressMessage(HINSTANCE module, HWND, SHORT, SHORT, SHORT table, ...)
{
    va_list values;
    va_start(values, table);
    auto* message = new ProgressMsgTag;
    message->state.title = ProgressTitle(module, table, static_cast<SHORT>(va_arg(values, int)));
    va_arg(values, int); // the flag
    va_arg(values, int); // two reserved values
    va_arg(values, int);
    for (int value = va_arg(values, int); value != kEndOfValues; value = va_arg(values, int))
        message->state.text = value == kTextFollows ? std::string(va_arg(values, const char*))
                                                    : TableText(module, table, static_cast<SHORT>(value));
    va_end(values);
    message->state.cancellable = false;
    Forms::CurrentFrontEnd().ProgressOpened(message->state);
    return message;
}

void DestroyProgressMessage(ProgressMsgTag* message)
{
    if (message == nullptr)
        return;
    Forms::CurrentFrontEnd().ProgressClosed();
    delete message;
}

WaitCursor::WaitCursor() = default;
WaitCursor::~WaitCursor() = default;
