#pragma once

#include <filesystem>
#include <string_view>

namespace Office
{

/// Replaces a file in one step: the new content goes into a private temporary file beside the target, which is
/// flushed to disk and renamed over it, with the target's permissions. Until Commit the target is untouched, and a
/// file that is never committed is removed. An existing target that is read-only or that another program holds open
/// is refused at once. Throws PackageError (Unwritable).
class AtomicFile
{
public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    void Fail(const std::string& what) const;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
    bool m_committed = false;
};

} // namespace Office
