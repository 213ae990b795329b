#pragma once

#include "host/reports/drawn_report.h"

class CReportDraw;

namespace Host::Reports
{

enum class DrawResult
{
    Drawn,
    /// The user cancelled, or the company file is closing: nothing may be saved.
    Stopped,
    /// The drawer can't hold the report's columns or rows; it has told the user.
    TooLarge,
    /// The drawer could not make a sheet for a part of the report.
    Failed,
};

/// Draws the report through the drawer, in the engine's calling order: set-up and limits, then for each row range
/// its sheet, header, column titles, row titles and body. `prefs`, when given, passes to the drawer, which owns it
/// from then on. The caller finishes an export (tips sheet, save, show) only after DrawResult::Drawn.
DrawResult DrawReport(DrawnReport& report, CReportDraw& drawer, void* prefs = nullptr);

} // namespace Host::Reports
