#pragma once

// What the drawer's files share: tracing, the message tables, and the test for an Excel that has gone away.

#include "include/host/util/ops.h"
#include "include/platform/windows/types.h"

#include <string>
#include <vector>

namespace ReportDraw
{

inline constexpr SHORT kErrorTable = 1700;
inline constexpr SHORT kExcelGone = 34;
inline constexpr SHORT kFormulaTooLong = 23;
inline constexpr SHORT kUpdateFailed = 45;

/// The call failed because the Excel process is no longer there.
bool IsExcelGone(HRESULT code);
/// A text of the module's error table, with "%1", "%2" and so on replaced by the parameters in order.
std::string ErrorText(SHORT id, const std::vector<std::string>& parameters);
/// A warning of the module's error table, with "%1" replaced.
void ShowErrorText(SHORT id, const std::string& parameter = {});
/// The same, with "%1", "%2" and so on replaced by the parameters in order.
void ShowErrorText(SHORT id, const std::vector<std::string>& parameters);
/// A trace line of the drawer; most tell of a failure, a few of an export that was stopped.
void TraceDrawer(Util::TraceLevel level, const std::string& text, Util::TraceEvent event = Util::TraceEvent::Failure);

} // namespace ReportDraw
