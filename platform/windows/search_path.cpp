/*
 * Searches a list of folders for a file and reports its full path. Find takes the caller's list,
 * or a default one when there is none, and the first folder with a hit wins, so the order of the
 * list matters. Candidates go through NativePath, which lets names differ from the disk in case
 * and separators. GetSystemDirectoryA reports the same system folder that the default list
 * contains.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/files.h"
#include "platform/windows/file_status.h"
#include "platform/windows/paths.h"
#include "platform/windows/system_errors.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

using Platform::Fail;

// Where the system's libraries live: the folder whose drive the system's own files are on.
constexpr std::string_view kSystemFolder = "/usr/lib";

// Empty parts are dropped: ";a;;b" split at ';' gives "a" and "b".
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    while (!text.empty())
    {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            parts.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::vector<std::string> DefaultFolders()
{
    std::vector<std::string> folders;
    std::error_code error;
    // When the link can't be read, the program's folder is left out and the search goes on with
    // the others.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(program.parent_path().string());
    folders.push_back(".");
    folders.emplace_back(kSystemFolder);
    // PATH comes last and is split at ':', as this system writes it, whereas a caller's own list
    // uses ';'.
    if (const char* path = std::getenv("PATH"))
        for (std::string& folder : Split(path, ':'))
            folders.push_back(std::move(folder));
    return folders;
}

bool Exists(const std::string& path)
{
    struct stat status = {};
    // stat follows links, so a link whose target is gone doesn't count as found.
    return stat(path.c_str(), &status) == 0;
}

std::optional<std::string> Find(LPCSTR path, const std::string& name)
{
    std::string written = name;
    std::replace(written.begin(), written.end(), '\\', '/');
    // An absolute name is checked just where it points; the folder list plays no part.
    if (!written.empty() && written.front() == '/')
    {
        const std::string native = Platform::NativePath(written);
        return Exists(native) ? std::optional(native) : std::nullopt;
    }
    for (const std::string& folder : path == nullptr ? DefaultFolders() : Split(path, ';'))
    {
        const std::string native = Platform::NativePath(folder + "/" + written);
        // A hit in "." thus comes back as a full path without the "./", and it holds the '/' that
        // SearchPathA looks for.
        if (Exists(native))
            return std::filesystem::absolute(native).lexically_normal().string();
    }
    return std::nullopt;
}

} // namespace

DWORD SearchPathA(LPCSTR path, LPCSTR name, LPCSTR extension, DWORD size, LPSTR buffer, LPSTR* filePart)
{
    if (name == nullptr || *name == '\0')
        return Fail(ERROR_INVALID_PARAMETER, DWORD{0});
    std::string wanted(name);
    const std::string fileName = std::filesystem::path(wanted).filename().string();
    if (extension != nullptr && fileName.find('.') == std::string::npos)
        wanted += extension;
    const std::optional<std::string> found = Find(path, wanted);
    if (!found)
        return Fail(ERROR_FILE_NOT_FOUND, DWORD{0});
    const DWORD answer = Platform::CopyOut(*found, buffer, size);
    // `filePart` is set only when the answer is below `size`, and is otherwise left alone. For
    // "/usr/lib/x.so" the last '/' is at 8, so it points to offset 9, "x.so".
    if (answer < size && filePart != nullptr)
        *filePart = buffer + found->rfind('/') + 1;
    return answer;
}

UINT GetSystemDirectoryA(LPSTR buffer, UINT size)
{
    return Platform::CopyOut(std::string(kSystemFolder), buffer, size);
}
