#pragma once

// Which of the host's user interfaces runs: the newer one unless the host's data ini file turns it off.

#include "include/platform/windows/types.h"

/// TRUE when the host runs its newer user interface.
BOOL UtilInNewUI();
