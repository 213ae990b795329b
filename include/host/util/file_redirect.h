#pragma once

// The host's file redirection: the name under which a file that the user named is actually found. The host may keep
// a user's file elsewhere (a copy on a local disk, a file of a hosted company); callers open the redirected name.

#include "include/host/util/tstring.h"

namespace Util
{

class ReDirectFile
{
public:
    /// The folders that the host names by number; 0 is the folder of the host's installed files.
    static constexpr int kBaseDirectory = 0;

    /// The process's one instance.
    static ReDirectFile* GetReDirectFileInstance();
    /// The folder of that number, ending with a separator; empty for a number the host doesn't know.
    TString<char> GetDirectoryFromId(int directory) const;

    /// The name to open for `path`; the source file and line say who asks, for the host's trace.
    static TString<char> GetRedirectedFileWithSourceInfo(const char* path, const char* sourceFile, int line);
};

} // namespace Util
