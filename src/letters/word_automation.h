#pragma once

// The version of the Word in use, the two ways in which the add-in template's macros are run, and closing a document
// that is not to be kept.

#include "include/platform/com/com_ptr.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/windows/types.h"

#include <string>
#include <vector>

namespace Letters
{

/// The major version of the Word last asked, for the trace lines of the Word layer; 0 until then.
extern int32_t gWordVersion;

/// Runs a macro by the application's Run: the name and thirty missing arguments; the result is not read.
void RunMacro(IDispatch* word, const char* macro);

/// Runs a macro by invoking "Run" on the application's parent with the macro's own arguments after its name, and
/// answers its result. A failed call raises `_com_error` with its code.
_variant_t RunMacroOnParent(IDispatch* word, const char* macro, const std::vector<_variant_t>& arguments);

/// Closes the document without saving it, once: the pointer is cleared first, so a document that is closed already
/// is not asked again. A document whose Word has ended is gone already, and nothing is raised.
void CloseUnsaved(IDispatchPtr& document);

} // namespace Letters
