#pragma once

// Starting Word, the messages of its failures, and the two ways in which the add-in template's macros are run.

#include "include/platform/com/com_ptr.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/windows/types.h"

#include <string>
#include <vector>

namespace Letters
{

/// A new instance of "Word.Application" as a local server; the HRESULT, negative on failure after a trace line.
HRESULT StartWord(IDispatchPtr& word);

/// Shows text `id` of message table 1700 as a warning.
void ShowOfficeError(SHORT id);
/// Shows text `id` of message table 1700 with "%1" replaced by `parameter`.
void ShowOfficeError(SHORT id, const char* parameter);
/// Shows that Word is not installed (1700/1 with the application's name).
void ShowWordNotInstalled();

/// The major version of the Word last asked, for the trace lines of the Word layer; 0 until then.
extern int32_t gWordVersion;

/// Runs a macro by the application's Run: the name and thirty missing arguments; the result is not read.
void RunMacro(IDispatch* word, const char* macro);

/// Runs a macro by invoking "Run" on the application's parent with the macro's own arguments after its name, and
/// answers its result. A failed call raises `_com_error` with its code.
_variant_t RunMacroOnParent(IDispatch* word, const char* macro, const std::vector<_variant_t>& arguments);

} // namespace Letters
