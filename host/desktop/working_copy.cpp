/*
 * Keeps a file on disk for another program to edit and tells by a hash of its bytes whether it has
 * changed since the document last matched it. The constructor only picks the path; the owner
 * writes the file and then calls MarkTaken, and later comparisons and the clean-up in the
 * destructor rest on that mark.
 */
#include "host/desktop/working_copy.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

namespace Desktop
{

namespace
{

constexpr const char* kFolderName = "Ledgerhawk/Working Copies";
constexpr int kMostCopiesOfOneName = 1000;

std::filesystem::path UnusedName(const std::filesystem::path& folder, const std::string& stem,
                                 const std::string& extension)
{
    std::error_code error;
    for (int number = 1; number < kMostCopiesOfOneName; ++number)
    {
        const std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
        const std::filesystem::path candidate = folder / (stem + suffix + extension);
        if (!std::filesystem::exists(candidate, error))
            return candidate;
    }
    return folder / (stem + " (new)" + extension);
}

} // namespace

WorkingCopy::WorkingCopy(const std::filesystem::path& folder, const std::string& stem, const std::string& extension)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    m_path = UnusedName(folder, stem, extension);
}

WorkingCopy::~WorkingCopy()
{
    if (!HasUntaken())
    {
        std::error_code error;
        std::filesystem::remove(m_path, error);
    }
}

std::filesystem::path WorkingCopy::DefaultFolder()
{
    // A variable that is set but empty counts as unset, or the folder would become a relative
    // path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != 0)
        return std::filesystem::path(data) / kFolderName;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
        return std::filesystem::path(home) / ".local/share" / kFolderName;
    return std::filesystem::temp_directory_path() / kFolderName;
}

std::optional<std::size_t> WorkingCopy::Fingerprint() const
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(m_path, error);
    // The size is asked for only after the time was read, because a successful file_size would
    // clear the earlier error.
    const auto size = error ? 0 : std::filesystem::file_size(m_path, error);
    if (error)
        return std::nullopt;
    if (m_stamp && m_stamp->time == time && m_stamp->size == size)
        return m_stamp->fingerprint;
    std::ifstream file(m_path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    m_stamp = Stamp{time, size, std::hash<std::string>{}(bytes)};
    return m_stamp->fingerprint;
}

// Marking with null forgets the earlier state, so a file that can be read again later counts as
// untaken.
bool WorkingCopy::MarkTaken(std::optional<std::size_t> fingerprint)
{
    m_taken = fingerprint;
    return m_taken.has_value();
}

bool WorkingCopy::HasUntaken() const
{
    const std::optional<std::size_t> now = Fingerprint();
    // An unreadable or removed file has nothing to take. A readable one that was never marked
    // does, since a value never equals null.
    return now.has_value() && now != m_taken;
}

} // namespace Desktop
