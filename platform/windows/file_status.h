#pragma once

// What the file calls share: attributes from a file's status, and which "not found" a missing path is.

#include "include/platform/windows/files.h"

#include <string>
#include <sys/stat.h>

namespace Platform
{

/// The attributes of an entry called `name` with this status.
DWORD AttributesOf(const struct stat& status, const std::string& name);

/// ERROR_PATH_NOT_FOUND when the folder of `path` is missing, else ERROR_FILE_NOT_FOUND.
DWORD NotFoundError(const std::string& path);

/// The last error for a failed call on `path`, from errno.
DWORD ErrorForPath(const std::string& path, int error);

FILETIME ToFileTime(const struct timespec& time);

/// Copies `text` into a caller's buffer of `size` bytes when it fits with its NUL, and answers its length; otherwise
/// answers the size needed with the NUL and writes nothing.
DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size);

} // namespace Platform
