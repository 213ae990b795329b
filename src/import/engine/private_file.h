#pragma once

#include <string>

/// Makes a new temporary file, readable and writable by the user alone, named with the prefix and ending in the
/// extension; never one that existed before. Answers its descriptor (close with _close), or -1.
int CreatePrivateFile(const char* prefix, const std::string& extension, std::string& path);
