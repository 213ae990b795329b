/*
 * Finds directory entries by a wildcard pattern and hands them out one at a time through a handle.
 * FindFirstFileA splits the pattern into folder and name, collects the matches with their status
 * in a sorted list, and describes the first one to the caller. The list moves into a Search object
 * behind the handle, from which FindNextFileA takes the following entries until none are left.
 * Since the list is complete before the first result is returned, files created or deleted later
 * don't change a running search. FindClose ends it and must be given the same handle.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/files.h"
#include "platform/windows/file_status.h"
#include "platform/windows/handles.h"
#include "platform/windows/paths.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using Platform::Fail;

constexpr std::string_view kWildcards = "*?";
constexpr std::string_view kAnyExtension = ".*";

struct FoundEntry
{
    std::string name;
    struct stat status;
};

class Search : public Platform::KernelObject
{
public:
    explicit Search(std::vector<FoundEntry> entries) : m_entries(std::move(entries)) {}

    // The pointer stays valid as long as the Search does, because the vector isn't changed after
    // construction. Past the end it keeps returning null.
    const FoundEntry* Next() { return m_next < m_entries.size() ? &m_entries[m_next++] : nullptr; }

private:
    std::vector<FoundEntry> m_entries;
    std::size_t m_next = 0;
};

// "*" and "?" against whole characters, ignoring case.
bool Matches(std::string_view pattern, std::string_view name)
{
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
    {
        // Tries to let "*" swallow nothing, then one more character each round, up to the whole
        // name. For "*" and "ab" the rest is compared at 0, 1 and 2, and the empty remainder at 2
        // matches. The test for the end comes after the comparison so that this last position is
        // tried too.
        for (std::size_t skip = 0;; skip += Platform::DecodeCharacter(name.substr(skip)).length)
        {
            if (Matches(pattern.substr(1), name.substr(skip)))
                return true;
            if (skip >= name.size())
                return false;
        }
    }
    if (name.empty())
        return false;
    // Both sides advance by their own decoded length, as the two cases of a letter may take
    // different numbers of bytes, and "?" may stand for a character of several bytes.
    const std::size_t patternLength = Platform::DecodeCharacter(pattern).length;
    const std::size_t nameLength = Platform::DecodeCharacter(name).length;
    const bool same = pattern.front() == '?' ||
                      Platform::EqualIgnoringCase(pattern.substr(0, patternLength), name.substr(0, nameLength));
    return same && Matches(pattern.substr(patternLength), name.substr(nameLength));
}

// "name.*" also matches "name", as the system's old rule has it.
bool MatchesFileName(std::string_view pattern, std::string_view name)
{
    if (Matches(pattern, name))
        return true;
    // This is how "*.*" finds "README": without its last two characters the pattern is "*".
    return pattern.ends_with(kAnyExtension) && Matches(pattern.substr(0, pattern.size() - kAnyExtension.size()), name);
}

// A folder that can't be opened gives an empty list, which the caller reports as no file found.
std::vector<FoundEntry> List(const std::string& folder, std::string_view pattern)
{
    std::vector<FoundEntry> entries;
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr)
        return entries;
    while (const dirent* entry = readdir(directory))
    {
        FoundEntry found{entry->d_name, {}};
        const std::string path = (std::filesystem::path(folder) / found.name).string();
        // The name is tested first, which spares a stat for entries that don't match. stat follows
        // links, so a link whose target is missing is left out.
        if (MatchesFileName(pattern, found.name) && stat(path.c_str(), &found.status) == 0)
            entries.push_back(std::move(found));
    }
    closedir(directory);
    // readdir promises no order, so the entries are sorted with A to Z folded to lower case. Names
    // equal after folding are ordered by their original bytes, which puts "A.txt" before "a.txt"
    // and keeps the result repeatable.
    std::sort(entries.begin(), entries.end(), [](const FoundEntry& one, const FoundEntry& other) {
        std::string first = one.name;
        std::string second = other.name;
        for (std::string* text : {&first, &second})
            std::transform(text->begin(), text->end(), text->begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        return first != second ? first < second : one.name < other.name;
    });
    return entries;
}

void Describe(const FoundEntry& entry, WIN32_FIND_DATAA& found)
{
    // Zeroing also supplies the NUL after the name, since at most one byte less than the array's
    // size is copied below. A longer name is cut off.
    found = WIN32_FIND_DATAA{};
    found.dwFileAttributes = Platform::AttributesOf(entry.status, entry.name);
    found.ftCreationTime = Platform::ToFileTime(entry.status.st_ctim);
    found.ftLastAccessTime = Platform::ToFileTime(entry.status.st_atim);
    found.ftLastWriteTime = Platform::ToFileTime(entry.status.st_mtim);
    const auto size = static_cast<std::uint64_t>(S_ISDIR(entry.status.st_mode) ? 0 : entry.status.st_size);
    // The size is split into two 32-bit halves: 5368709120 bytes gives 1 here and 1073741824 in
    // the low half. Directories report 0.
    found.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    found.nFileSizeLow = static_cast<DWORD>(size);
    const std::size_t length = std::min(entry.name.size(), sizeof found.cFileName - 1);
    std::memcpy(found.cFileName, entry.name.data(), length);
}

} // namespace

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found)
{
    if (pattern == nullptr || found == nullptr)
        return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    std::string written(pattern);
    std::replace(written.begin(), written.end(), '\\', '/');
    const std::size_t separator = written.rfind('/');
    const std::string folderPart = separator == std::string::npos ? "" : written.substr(0, separator + 1);
    const std::string namePart = separator == std::string::npos ? written : written.substr(separator + 1);
    const std::string folder = Platform::NativePath(folderPart);
    struct stat folderStatus = {};
    if (!folder.empty() && (stat(folder.c_str(), &folderStatus) != 0 || !S_ISDIR(folderStatus.st_mode)))
        return Fail(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);

    std::vector<FoundEntry> entries;
    // Wildcards count only in the last part of the path; in the folder part they are ordinary
    // characters.
    if (namePart.find_first_of(kWildcards) == std::string::npos)
    {
        // One entry, spelt as it is on disk.
        const std::filesystem::path path(Platform::NativePath(written));
        FoundEntry entry{path.filename().string(), {}};
        // A pattern ending in a separator has no name to find, so it adds nothing even if the
        // folder exists.
        if (stat(path.c_str(), &entry.status) == 0 && !namePart.empty())
            entries.push_back(std::move(entry));
    }
    else
    {
        entries = List(folder, namePart);
    }
    if (entries.empty())
        return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
    auto search = std::make_unique<Search>(std::move(entries));
    // Next can't return null here, because an empty list has already been turned away. This has to
    // come before the move below, which gives the search up.
    Describe(*search->Next(), *found);
    return Platform::AddHandle(std::move(search));
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* found)
{
    auto* search = Platform::ObjectOf<Search>(handle);
    if (search == nullptr || found == nullptr)
        return Fail(ERROR_INVALID_HANDLE, FALSE);
    const FoundEntry* entry = search->Next();
    // This is the normal end of a listing. The handle stays open and still has to go to FindClose.
    if (entry == nullptr)
        return Fail(ERROR_NO_MORE_FILES, FALSE);
    Describe(*entry, *found);
    return TRUE;
}

BOOL FindClose(HANDLE handle)
{
    if (Platform::ObjectOf<Search>(handle) == nullptr)
        return Fail(ERROR_INVALID_HANDLE, FALSE);
    Platform::RemoveHandle(handle);
    return TRUE;
}
