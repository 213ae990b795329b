#pragma once

#include "include/platform/com/bstr_t.h"

/// The text in the ANSI code page, in a new array that the caller frees with delete[]. An empty text gives an
/// array holding only the NUL.
void BstrToAnsi(const _bstr_t& text, char** out);
