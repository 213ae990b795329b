/*
 * Splits comma-separated text into records and fields, quotes single fields for writing, and reads
 * whole files. The reader converts its text to UTF-8 once, then each call to Next moves one
 * position through it, counting lines as it goes. Unterminated means something only after the last
 * record has been read.
 */
#include "host/cli/csv/csv_reader.h"

#include "host/cli/csv/windows_1252.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Host::Cli
{
namespace
{

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

CsvReader::CsvReader(std::string text) : m_text(ToUtf8(std::move(text)))
{
    if (m_text.starts_with(kByteOrderMark))
        m_at = kByteOrderMark.size();
}

// Scans one character at a time; quotes switch the quoted state and are dropped. The record a,"b
// ""c, d""" gives the two fields a and b "c, d". An empty line gives one empty field, not an end.
bool CsvReader::Next(std::vector<std::string>& fields)
{
    fields.clear();
    if (m_at >= m_text.size())
        return false;
    // Taken before the scan, because line breaks inside quotes move m_line on.
    m_recordLine = m_line;
    std::string field;
    bool quoted = false;
    for (; m_at < m_text.size(); ++m_at)
    {
        const char c = m_text[m_at];
        if (quoted)
        {
            if (c == '"' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '"')
            {
                field += '"';
                ++m_at;
            }
            else if (c == '"')
                quoted = false;
            else
            {
                m_line += c == '\n';
                field += c;
            }
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == ',')
            fields.push_back(std::exchange(field, {}));
        else if (c == '\n' || c == '\r')
        {
            // CR LF, LF and a lone CR each end a record.
            m_at += (c == '\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n') ? 2 : 1;
            ++m_line;
            fields.push_back(std::move(field));
            return true;
        }
        else
            field += c;
    }
    // Reached only when the text ends without a line break after the last field; that field still
    // counts.
    m_unterminated = quoted;
    fields.push_back(std::move(field));
    return true;
}

std::string CsvField(std::string_view text)
{
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                             (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!needsQuotes)
        return std::string(text);
    std::string quoted = "\"";
    // Inner quotes are doubled, so 5", red becomes "5"", red".
    for (const char c : text)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ReadWholeFile(const std::string& path)
{
    // Binary mode leaves line ends and bytes as they are in the file.
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read \"" + path + "\": " + std::strerror(errno) + ".");
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

} // namespace Host::Cli
