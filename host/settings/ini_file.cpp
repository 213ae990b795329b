#include "host/settings/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Host
{
namespace
{

constexpr std::string_view kBlanks = " \t\r";
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPermissionBits = S_ISUID | S_ISGID | S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO;

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The name of a "[SECTION]" line, or null for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return Trim(line.substr(1, line.size() - 2));
}

std::optional<std::pair<std::string_view, std::string_view>> KeyAndValue(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return std::pair{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

} // namespace

bool SameWord(std::string_view a, std::string_view b)
{
    constexpr char kToLower = 'a' - 'A';
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + kToLower) : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

IniFile IniFile::Load(const std::filesystem::path& file)
{
    IniFile ini;
    std::ifstream stream(file, std::ios::binary);
    for (std::string line; std::getline(stream, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ini.m_lines.push_back(std::move(line));
    }
    return ini;
}

std::optional<IniFile::Place> IniFile::FindSection(std::string_view section) const
{
    for (std::size_t line = 0; line < m_lines.size(); ++line)
    {
        const std::optional<std::string_view> name = SectionName(m_lines[line]);
        if (!name || !SameWord(*name, section))
            continue;
        std::size_t end = line + 1;
        while (end < m_lines.size() && !SectionName(m_lines[end]))
            ++end;
        return Place{line, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Place& place, std::string_view key) const
{
    for (std::size_t line = place.sectionLine + 1; line < place.end; ++line)
    {
        const auto pair = KeyAndValue(m_lines[line]);
        if (pair && SameWord(pair->first, key))
            return line;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const
{
    const std::optional<Place> place = FindSection(section);
    const std::optional<std::size_t> line = place ? FindKey(*place, key) : std::nullopt;
    if (!line)
        return std::nullopt;
    return std::string(KeyAndValue(m_lines[*line])->second);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    // A value is one line: a line break would start a key of its own.
    std::string oneLine(value);
    for (char& c : oneLine)
        if (c == '\n' || c == '\r')
            c = ' ';
    const std::string entry = std::string(key) + "=" + oneLine;
    std::optional<Place> place = FindSection(section);
    if (!place)
    {
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(entry);
        return;
    }
    if (const std::optional<std::size_t> line = FindKey(*place, key))
        m_lines[*line] = entry;
    else
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(place->end), entry);
}

void IniFile::Remove(std::string_view section, std::string_view key)
{
    const std::optional<Place> place = FindSection(section);
    if (const std::optional<std::size_t> line = place ? FindKey(*place, key) : std::nullopt)
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
}

void IniFile::RemoveSection(std::string_view section)
{
    if (const std::optional<Place> place = FindSection(section))
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(place->sectionLine),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(place->end));
}

bool IniFile::Save(const std::filesystem::path& file) const
{
    std::string pattern = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return false;
    struct stat existing
    {
    };
    fchmod(descriptor, stat(file.c_str(), &existing) == 0 ? existing.st_mode & kPermissionBits : kPrivateFile);
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\n";
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();)
    {
        const ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
        written = wrote > 0 || (wrote < 0 && errno == EINTR);
        done += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
    }
    written = written && fsync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    if (written && std::rename(pattern.c_str(), file.c_str()) == 0)
        return true;
    unlink(pattern.c_str());
    return false;
}

} // namespace Host
