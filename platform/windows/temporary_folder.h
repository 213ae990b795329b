#pragma once

// The user's folder for temporary files. As the system's is, it is the user's own: a folder that only its owner may
// enter, inside $TMPDIR, $TMP, $TEMP or /tmp, so that a copy of a company's data put there is never readable by others,
// whatever the permissions of the copy.

#include <string>

namespace Platform
{

/// The folder, without a final separator; made when it doesn't exist yet.
std::string TemporaryFolder();

/// The same folder inside `base` instead.
std::string TemporaryFolderIn(std::string base);

} // namespace Platform
