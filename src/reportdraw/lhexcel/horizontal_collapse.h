#pragma once

// Whether a report may fold its columns together, which an update must warn about: the columns of the sheet and
// of the report then need not match.

struct ReportDefTag;

namespace ReportDraw
{

/// True for a report by one of the column axes that can fold, unless the feature is switched off; read once per
/// process.
bool IsHorizontalCollapseAllowed(const ReportDefTag* definition);

} // namespace ReportDraw
