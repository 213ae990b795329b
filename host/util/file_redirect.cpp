#include "include/host/util/file_redirect.h"

namespace Util
{

// This host keeps every file where the user put it, so a file is found under its own name.
TString<char> ReDirectFile::GetRedirectedFileWithSourceInfo(const char* path, const char*, int)
{
    return TString<char>(path != nullptr ? path : "");
}

} // namespace Util
