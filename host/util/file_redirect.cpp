#include "include/host/util/file_redirect.h"

#include "include/host/core/directories.h"

namespace Util
{

// This host keeps every file where the user put it, so a file is found under its own name.
TString<char> ReDirectFile::GetRedirectedFileWithSourceInfo(const char* path, const char*, int)
{
    return TString<char>(path != nullptr ? path : "");
}

ReDirectFile* ReDirectFile::GetReDirectFileInstance()
{
    static ReDirectFile instance;
    return &instance;
}

TString<char> ReDirectFile::GetDirectoryFromId(int directory) const
{
    return TString<char>(directory == kBaseDirectory ? GetStartupDir() : "");
}

} // namespace Util
