#pragma once

#include "include/platform/windows/types.h"

/// The instance handle of the host, whose resources hold the host's own texts (message table 2003 and others).
HINSTANCE GetLHWinInstance();
