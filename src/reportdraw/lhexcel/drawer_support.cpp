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
constexpr std::size_t kMessageChars = 1024;

} // namespace

bool IsExcelGone(HRESULT code)
{
    return code == kCallFailedDidNotExecute || code == kServerUnavailable;
}

void ShowErrorText(SHORT id, const std::string& parameter)
{
    char buffer[kMessageChars] = {};
    GetIndStringC(buffer, GetModuleInstance(), kErrorTable, id);
    std::string text = buffer;
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, parameter);
    LHWarnMsgO(0, Util::SourceContext(), text.c_str(), false);
}

void TraceDrawer(Util::TraceLevel level, const std::string& text)
{
    Util::Ops::MessageFunctor(level, Util::TraceEvent::Failure)("%s", text.c_str());
}

} // namespace ReportDraw
