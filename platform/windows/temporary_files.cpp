/*
 * Tells callers where temporary files go and makes names for them. GetTempFileNameA joins a
 * folder, a shortened prefix and a hexadecimal number; it either uses the caller's number and
 * makes no file, or looks for a free number and claims it by creating an empty file. That file
 * remains, and removing it is up to the caller.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/files.h"
#include "platform/windows/file_status.h"
#include "platform/windows/paths.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/temporary_folder.h"
#include "platform/windows/text_encoding.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using Platform::Fail;

constexpr std::size_t kPrefixLength = 3;
// Numbers run from 1 to 65535, at most four hexadecimal digits, which fit the buffer in NameFor.
constexpr UINT kLastNumber = 0xFFFF;
constexpr mode_t kPrivateFile = 0600;

bool IsFolder(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string NameFor(const std::string& folder, std::string_view prefix, UINT number)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", number);
    const std::string separator = folder.empty() || folder.back() == '/' ? "" : "/";
    // Folder "/tmp/x", prefix "abc" and number 31 give "/tmp/x/abc1F.tmp".
    return folder + separator + std::string(prefix) + hex + ".tmp";
}

UINT FirstNumber()
{
    std::random_device seed;
    // Starts at 1 because 0 is what GetTempFileNameA answers on failure.
    return std::uniform_int_distribution<UINT>(1, kLastNumber)(seed);
}

} // namespace

DWORD GetTempPathA(DWORD size, LPSTR buffer)
{
    // Ends in a separator, so a caller can append a file name directly.
    const std::string folder = Platform::TemporaryFolder() + "/";
    return Platform::CopyOut(folder, buffer, size);
}

UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR buffer)
{
    if (folder == nullptr || buffer == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, UINT{0});
    const std::string native = Platform::NativePath(folder);
    if (!IsFolder(native))
        return Fail(ERROR_DIRECTORY, UINT{0});
    const std::string_view prefixText = prefix == nullptr ? "" : prefix;
    const std::string_view shortPrefix =
        prefixText.substr(0, Platform::WholeCharacterPrefix(prefixText, kPrefixLength));

    const auto write = [&](const std::string& name, UINT number) {
        // The terminating null needs a place as well, so a name of exactly MAX_PATH characters is
        // already too long. The caller's buffer must hold MAX_PATH.
        if (name.size() >= MAX_PATH)
            return Fail(ERROR_BUFFER_OVERFLOW, UINT{0});
        Platform::CopyOut(name, buffer, MAX_PATH);
        return number;
    };
    // Only the low 16 bits count: 0x12345 gives "2345" in the name and 0x2345 as the answer.
    // Whether such a file exists isn't checked.
    if (unique != 0)
        return write(NameFor(native, shortPrefix, unique & kLastNumber), unique & kLastNumber);

    // Try each number once, from a random start, until a name is free; the file is made so that nobody else takes it.
    UINT number = FirstNumber();
    // The step wraps past the end: 65534 leads to 65535, and 65535 % 65535 + 1 leads to 1.
    for (UINT tried = 0; tried < kLastNumber; ++tried, number = number % kLastNumber + 1)
    {
        const std::string name = NameFor(native, shortPrefix, number);
        // Checked before the file is made, so that none is left behind whose name can't be
        // reported.
        if (name.size() >= MAX_PATH)
            return Fail(ERROR_BUFFER_OVERFLOW, UINT{0});
        // O_EXCL makes the test and the creation one step: if the name is taken, even by a link,
        // the call fails with EEXIST.
        const int descriptor = open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kPrivateFile);
        if (descriptor >= 0)
        {
            close(descriptor);
            return write(name, number);
        }
        // Other errors, such as a folder without write permission, would recur with the next
        // number, so the search stops.
        if (errno != EEXIST)
            return Fail(Platform::ErrorForPath(name, errno), UINT{0});
    }
    return Fail(ERROR_FILE_EXISTS, UINT{0});
}
