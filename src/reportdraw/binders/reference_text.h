#pragma once

// Finding a reference in formula text as a whole: never inside a quoted text or sheet name, never as part of a
// longer word ("G10" in "LOG10"), and never one that names another sheet ("Other!B3").

#include <cstddef>
#include <string_view>

namespace ReportDraw
{

/// Where the reference next stands in the formula from `from` on; npos when it doesn't.
size_t FindWholeReference(std::string_view formula, std::string_view reference, size_t from);

} // namespace ReportDraw
