#pragma once

// The file that a desktop program edits in place of a document of ours: it is written from the document, taken back
// when the user saves, and removed at the end only while it holds nothing that the document lacks, so that the
// user's typing is never thrown away.

#include "host/desktop/desktop_opener.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Desktop
{

class WorkingCopy
{
public:
    /// A file in `folder` that no other file has taken yet: "stem.ext", then "stem (2).ext" ...
    WorkingCopy(const std::filesystem::path& folder, const std::string& stem, const std::string& extension);
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    /// The folder of working copies when none is given: the user's data folder.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// What the file holds now, or nothing when it can't be read.
    std::optional<std::size_t> Fingerprint() const;
    /// The document now holds what the file holds (it was just written or taken in); false when it can't be read.
    bool MarkTaken() { return MarkTaken(Fingerprint()); }
    bool MarkTaken(std::optional<std::size_t> fingerprint);
    /// Whether the file holds something that the document hasn't taken yet.
    bool HasUntaken() const;
    /// Opens the file in the desktop's program for it.
    bool OpenInDesktop() { return m_opener.Open(m_path); }

private:
    /// The file's time and size when it was last fingerprinted, so that an unchanged file isn't read again.
    struct Stamp
    {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::size_t fingerprint = 0;
    };

    Opener m_opener;
    std::filesystem::path m_path;
    mutable std::optional<Stamp> m_stamp;
    /// The file's content as the document last had it.
    std::optional<std::size_t> m_taken;
};

} // namespace Desktop
