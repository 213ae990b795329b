#pragma once

// The host's window in front: the one that a wait for another program brings that program back in front of.

#include "include/platform/windows/types.h"

/// The innermost window of the host that is open now; null when none is.
HWND WMFrontWindow();
