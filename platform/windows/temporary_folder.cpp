#include "platform/windows/temporary_folder.h"
#include "platform/windows/immortal.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{
namespace
{

constexpr const char* kBaseVariables[] = {"TMPDIR", "TMP", "TEMP"};
constexpr const char* kDefaultBase = "/tmp";
constexpr const char* kFolderName = "ledgerhawk-";
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kOthersBits = 0077;

bool IsFolder(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string Base()
{
    for (const char* variable : kBaseVariables)
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0' && IsFolder(value))
            return value;
    return kDefaultBase;
}

// A folder of ours that nobody else may enter; a link or another's folder under the name is not.
bool IsPrivate(const std::string& path)
{
    struct stat status = {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & kOthersBits) == 0;
}

} // namespace

std::string TemporaryFolder()
{
    return TemporaryFolderIn(Base());
}

std::string TemporaryFolderIn(std::string base)
{
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string folder = base + "/" + kFolderName + std::to_string(geteuid());
    mkdir(folder.c_str(), kPrivateFolder);
    if (IsPrivate(folder))
        return folder;

    // Someone else holds the name: a fresh folder of this process's own, made once.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    auto& made = Immortal<std::map<std::string, std::string>>()[base];
    if (made.empty() || !IsPrivate(made))
    {
        std::string pattern = folder + "-XXXXXX";
        made = mkdtemp(pattern.data()) != nullptr ? pattern : base;
    }
    return made;
}

} // namespace Platform
