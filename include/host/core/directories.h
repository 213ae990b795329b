#pragma once

// The host's folders that the module asks for.

/// The folder that the host program was started from, where its installed files lie, ending with a separator.
const char* GetStartupDir();
