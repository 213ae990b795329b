#pragma once

namespace Host::Cli
{

/// What the program tells its caller; scripts rely on these.
enum ExitStatus : int
{
    kDone = 0,
    kFailed = 1, ///< refused, failed or cancelled
    kWrongUsage = 2,
    kRowsHadErrors = 3, ///< an import ran, but some rows had errors
};

} // namespace Host::Cli
