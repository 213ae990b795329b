#pragma once

namespace Util
{

/// Loads the library by name through the platform and keeps it loaded until the process ends, so that the factories
/// it registers as it attaches stay valid. False when it can't be loaded.
bool LoadRegisteringLibrary(const char* name);

} // namespace Util
