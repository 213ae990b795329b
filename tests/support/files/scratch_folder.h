#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing
{

/// A new, empty folder that is removed with everything in it.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return (m_path / name).string(); }

    /// Makes the file, and the folders on the way to it. Returns its path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path m_path;
};

/// The file's bytes. Throws when it can't be read.
std::string FileContent(const std::filesystem::path& file);

} // namespace Testing
