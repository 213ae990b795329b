#pragma once

#include <cstdint>

namespace ReportDraw
{

/// The columns of a sheet when the extended columns are switched off.
inline constexpr int32_t kLegacyColumnLimit = 256;

/// Whether the old limit holds; read once per process.
bool IsColumnLimitLegacy();
/// Records an export wider than the old limit, when the limit is lifted.
void ReportWideExport(int32_t totalColumns);

} // namespace ReportDraw
