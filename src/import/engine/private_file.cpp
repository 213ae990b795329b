#include "src/import/engine/private_file.h"

#include "include/platform/windows/crt.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

/// Makes a new file of its own, readable by the user alone, for a temporary copy: never one that already exists.
int CreatePrivateFile(const char* prefix, const std::string& extension, std::string& path)
{
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        char* name = _tempnam(nullptr, prefix);
        if (name == nullptr)
            return -1;
        path = std::string(name) + extension;
        std::free(name);
        const int file = _open(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (file >= 0)
        {
            std::error_code ignored; // the folder is the user's own already; this narrows the file itself
            std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         ignored);
            return file;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}
