/*
 * Gives the drawer its traces, its warnings and its test for a lost Excel. A warning's text is
 * loaded from the error table and filled by ErrorText, then shown by ShowErrorText. IsExcelGone
 * traces a line itself whenever it recognises a code.
 */
#include "src/reportdraw/lhexcel/drawer_support.h"

#include "include/host/forms/messages.h"
#include "include/host/util/message_text.h"
#include "src/frame/module_instance.h"

namespace ReportDraw
{

namespace
{

constexpr HRESULT kCallFailedDidNotExecute = static_cast<HRESULT>(0x800706BF);
constexpr HRESULT kServerUnavailable = static_cast<HRESULT>(0x800706BA);
constexpr HRESULT kCallFailed = static_cast<HRESULT>(0x800706BE);
/// Automation error 424, "Object required": Excel's objects went with it.
constexpr HRESULT kObjectRequired = static_cast<HRESULT>(0x800A01A8);
constexpr std::size_t kMessageChars = 1024;

} // namespace

bool IsExcelGone(HRESULT code)
{
    if (code == kObjectRequired)
    {
        TraceDrawer(Util::TraceLevel::Failure, "_CBI_: LHEXCEL::Invalid Excel Handle.");
        return true;
    }
    if (code != kCallFailedDidNotExecute && code != kServerUnavailable && code != kCallFailed)
        return false;
    TraceDrawer(Util::TraceLevel::Failure, "LHEXCEL::Invalid Excel Handle.");
    return true;
}

void ShowErrorText(SHORT id, const std::string& parameter)
{
    // An omitted parameter is still passed on as one empty string, so a "%1" in the text
    // disappears instead of being shown.
    ShowErrorText(id, std::vector<std::string>{parameter});
}

std::string ErrorText(SHORT id, const std::vector<std::string>& parameters)
{
    char buffer[kMessageChars] = {};
    GetIndStringC(buffer, GetModuleInstance(), kErrorTable, id);
    std::string text = buffer;
    // Each place is filled once, left to right, so that a parameter's own "%2" stays as it is.
    std::size_t from = 0;
    for (std::size_t index = 0; index < parameters.size(); ++index)
    {
        const std::string place = "%" + std::to_string(index + 1);
        const auto at = text.find(place, from);
        if (at == std::string::npos)
            continue;
        text.replace(at, place.size(), parameters[index]);
        // With "%1 in %2" and the parameters "a%2" and "b", the search for "%2" resumes at 3 and
        // gives "a%2 in b". The table's texts must therefore name their places in rising order: a
        // "%2" in front of "%1" is not filled, nor is a second "%1".
        from = at + parameters[index].size();
    }
    return text;
}

void ShowErrorText(SHORT id, const std::vector<std::string>& parameters)
{
    LHWarnMsgO(0, Util::SourceContext(), ErrorText(id, parameters).c_str(), false);
}

void TraceDrawer(Util::TraceLevel level, const std::string& text, Util::TraceEvent event)
{
    // The text goes in as an argument, not as the format, so that a percent sign in it is printed
    // as it stands.
    Util::Ops::MessageFunctor(level, event)("%s", text.c_str());
}

} // namespace ReportDraw
