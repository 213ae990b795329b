#pragma once

#include "host/reports/report_request.h"

#include <optional>
#include <string>
#include <string_view>

namespace Host::Reports
{

/// The longest definition that a worksheet can carry.
inline constexpr std::size_t kMaxDefinitionBytes = 65535;

/// The definition that an exported worksheet stores, so that a later update rebuilds the same report. It is plain
/// text, one "key=value" to a line after a first line that names its version.
std::string StoreDefinition(const ReportRequest& request);

/// The request that a stored definition names. Anything but a whole, well-formed definition of this version (a
/// truncated or padded blob, an unknown or repeated key, a bad value) gives nothing: a report is never rebuilt from a
/// guess.
std::optional<ReportRequest> ReadDefinition(std::string_view stored);

} // namespace Host::Reports
