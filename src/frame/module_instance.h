#pragma once

#include "include/platform/windows/types.h"

/// The module's own instance handle, through which its resources are found; null before the module has attached.
HINSTANCE GetModuleInstance();
