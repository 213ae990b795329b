#pragma once

// Everything that a caller of COM automation uses: interfaces, texts and variants, arrays, the smart pointers and
// the typed dispatch calls, activation, the registry's class keys and the running-object table.

#include "include/platform/com/activation.h"
#include "include/platform/com/bstr.h"
#include "include/platform/com/bstr_t.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/com_ptr.h"
#include "include/platform/com/dispatch.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/com/guid.h"
#include "include/platform/com/moniker.h"
#include "include/platform/com/registry.h"
#include "include/platform/com/safearray.h"
#include "include/platform/com/unknown.h"
#include "include/platform/com/variant.h"
#include "include/platform/com/variant_t.h"
#include "include/platform/com/variant_value.h"
