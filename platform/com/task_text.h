#pragma once

// Text that COM hands to a caller, who frees it with CoTaskMemFree.

#include "include/platform/windows/types.h"

#include <string>
#include <string_view>

namespace Com::Detail
{

/// A terminated copy of the text in task memory; null when there is no memory for it.
LPOLESTR NewTaskText(std::u16string_view text);

/// The braced form of the GUID, "{00020400-0000-0000-C000-000000000046}", as the registry and monikers write it.
std::u16string GuidText(REFGUID guid);

} // namespace Com::Detail
