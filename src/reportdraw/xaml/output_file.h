#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

/// A file that is written beside its target and only then put in its place, so that a failed write leaves whatever
/// the target held. Line feeds reach the file as CR LF, as the host's text files have them.
class ReplacingOutputFile
{
public:
    explicit ReplacingOutputFile(const std::filesystem::path& target);
    ~ReplacingOutputFile();
    ReplacingOutputFile(const ReplacingOutputFile&) = delete;
    ReplacingOutputFile& operator=(const ReplacingOutputFile&) = delete;

    void Write(std::string_view text);
    /// Puts the file in place; false when any step failed, and then no new file is left.
    bool Commit();
    bool Good() const { return m_stream.good(); }

private:
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
    bool m_opened = false;
    bool m_committed = false;
};
