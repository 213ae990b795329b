/*
 * Builds the texts of failed checks, formatted messages and failed statuses, and sends them to the
 * trace with their source context. Checks that hold and statuses that succeeded write nothing.
 */
#include "include/host/util/ops.h"

#include "include/host/util/status.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace Util
{

bool Ops::Verify(bool condition, const char* conditionText, const SourceContext& context)
{
    if (!condition)
    {
        std::string text = "Cannot Continue--check for ";
        text += conditionText != nullptr ? conditionText : "";
        text += " failed.";
        Trace(TraceLevel::Fatal, TraceEvent::Failure, text, context);
    }
    return condition;
}

void Ops::MessageFunctor::operator()(const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // A format error gives a negative length; the message is then traced with an empty text.
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The extra one is for the NUL, which falls on the string's own terminator; without it the
    // last character would be lost.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    Trace(m_level, m_event, text, m_context);
}

void LocalOps::ReportStatus(const Status& status, const SourceContext& where) const
{
    if (status.Succeeded())
        return;
    // In a function Load, code -1 with the text "gone" reads "Load: status -1, gone".
    std::string text = std::string(m_scope.Function()) + ": status " + std::to_string(status.Code());
    if (!status.Text().empty())
        text += ", " + status.Text();
    Trace(TraceLevel::Failure, TraceEvent::Failure, text, where);
}

} // namespace Util
