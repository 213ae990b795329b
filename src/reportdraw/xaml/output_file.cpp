#include "src/reportdraw/xaml/output_file.h"

#include "include/platform/windows/files.h"

#include <random>
#include <string>
#include <system_error>

namespace
{

std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    std::random_device random;
    const std::string suffix = ".tmp" + std::to_string(random()) + std::to_string(random());
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

} // namespace

ReplacingOutputFile::ReplacingOutputFile(const std::filesystem::path& target)
    : m_target(target), m_temporary(TemporaryBeside(target))
{
    if (target.empty() || std::filesystem::exists(m_temporary))
    {
        m_stream.setstate(std::ios::failbit);
        return;
    }
    m_stream.open(m_temporary, std::ios::binary | std::ios::out);
    m_opened = m_stream.is_open();
    std::error_code ignored;
    std::filesystem::permissions(m_temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
}

ReplacingOutputFile::~ReplacingOutputFile()
{
    if (!m_committed)
        Discard();
}

void ReplacingOutputFile::Write(std::string_view text)
{
    for (std::size_t start = 0; m_stream.good() && start < text.size();)
    {
        const std::size_t feed = text.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        m_stream.write(text.data() + start, static_cast<std::streamsize>(end - start));
        if (feed != std::string_view::npos)
            m_stream.write("\r\n", 2);
        start = end + 1;
    }
}

bool ReplacingOutputFile::Commit()
{
    if (!m_stream.is_open())
        return false;
    m_stream.flush();
    m_stream.close();
    if (m_stream.fail())
        return Discard(), false;
    std::error_code error;
    const std::filesystem::perms perms =
        std::filesystem::exists(m_target)
            ? std::filesystem::status(m_target).permissions()
            : std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    std::filesystem::permissions(m_temporary, perms, error);
    // The system refuses to replace a read-only file or one that another program has open; the target stays.
    if (!MoveFileEx(m_temporary.string().c_str(), m_target.string().c_str(), MOVEFILE_REPLACE_EXISTING))
        return Discard(), false;
    m_committed = true;
    return true;
}

void ReplacingOutputFile::Discard()
{
    if (m_stream.is_open())
        m_stream.close();
    std::error_code ignored;
    if (m_opened)
        std::filesystem::remove(m_temporary, ignored);
    m_committed = true;
}
