#pragma once

// How the server refuses a call: one code for everything a user of the application would see refused (a bad
// argument, a protected sheet, a file that can't be read or written), and the codes of the dispatch facility where
// callers tell them apart.

#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch_object.h"

#include <string_view>

namespace ExcelServer
{

/// What the objects of the server share: their errors' source, and the class whose faults on demand apply to them.
const Com::DispatchClass& ServerClass();

/// Raises 0x800A03EC with the reason.
[[noreturn]] void Refuse(std::string_view why);
/// Raises DISP_E_BADINDEX: a sheet, workbook or name that isn't there.
[[noreturn]] void NoSuchItem();
/// Raises the error of a server whose process has ended.
[[noreturn]] void Gone();

} // namespace ExcelServer
