#include "include/host/commands/instance.h"

#include "include/platform/windows/modules.h"

namespace
{

/// The host's own texts are resources of this library.
constexpr const char* kHostResourceLibrary = "lh_host_util";

} // namespace

HINSTANCE GetLHWinInstance()
{
    static const HINSTANCE instance = LoadLibraryA(kHostResourceLibrary);
    return instance;
}
