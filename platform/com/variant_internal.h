#pragma once

// What the variant functions share among themselves.

#include "include/platform/com/variant.h"

namespace Com::Detail
{

/// The value that a reference (VT_BYREF) shows, as a variant that borrows it.
HRESULT DereferenceVariant(const VARIANT& source, VARIANT& value);

bool IsValidVariantType(VARTYPE type);

} // namespace Com::Detail
