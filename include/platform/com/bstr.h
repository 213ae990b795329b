#pragma once

// BSTR: the length-prefixed UTF-16 text of Automation.
//
// A BSTR points at its first character. The 32-bit byte length lies just before it and a NUL just after the last
// character, so a BSTR may hold NULs of its own and still be read as a C string. A null BSTR is the empty text.

#include "include/platform/windows/types.h"

using BSTR = OLECHAR*;

/// A new BSTR holding the NUL-terminated text; null for a null text or when memory runs out.
BSTR SysAllocString(const OLECHAR* text);

/// A new BSTR of `length` characters copied from `text`, or left uninitialised when `text` is null.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);

/// A new BSTR of `length` bytes copied from `bytes` (uninitialised when null); the length may be odd.
BSTR SysAllocStringByteLen(LPCSTR bytes, UINT length);

/// Replaces `*text` by a new copy of `source` (which may overlap the old text). Answers FALSE when memory runs out,
/// leaving `*text` as it was.
BOOL SysReAllocString(BSTR* text, const OLECHAR* source);
BOOL SysReAllocStringLen(BSTR* text, const OLECHAR* source, UINT length);

/// Frees a BSTR; null is allowed.
void SysFreeString(BSTR text);

/// The length in characters (bytes / 2, rounded down), 0 for null.
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);
