#pragma once

// How the server refuses a call: one code for everything a user of the application would see refused (a file that
// can't be read or written, a closed document, a macro that isn't there), and the codes of the dispatch facility
// where callers tell them apart.

#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch_object.h"

#include <string_view>

namespace WordServer
{

/// What the objects of the server share: their errors' source, and the class whose faults on demand apply to them.
const Com::DispatchClass& ServerClass();

/// Raises the server's refusal with the reason.
[[noreturn]] void Refuse(std::string_view why);
/// Raises DISP_E_BADINDEX: an item of a collection that isn't there.
[[noreturn]] void NoSuchItem();
/// Raises the error of a server whose process has ended.
[[noreturn]] void Gone();

} // namespace WordServer
