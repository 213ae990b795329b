#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Host::Cli
{

/// Comma-separated text: fields may be quoted, a quoted field may hold commas, doubled quotes and line breaks.
/// Text that is not valid UTF-8 is read as Windows-1252; a byte-order mark is dropped.
class CsvReader
{
public:
    explicit CsvReader(std::string text);

    /// Reads the next record into `fields`; false at the end. LineNumber() is then the line where it began.
    bool Next(std::vector<std::string>& fields);
    std::size_t LineNumber() const { return m_recordLine; }
    /// Set when a quoted field runs to the end of the text.
    bool Unterminated() const { return m_unterminated; }

private:
    std::string m_text;
    std::size_t m_at = 0;
    std::size_t m_line = 1;
    std::size_t m_recordLine = 0;
    bool m_unterminated = false;
};

/// Quotes a field when it needs it: a comma, a quote, a line break or blanks at its ends.
std::string CsvField(std::string_view text);

/// Reads a whole file; throws a std::runtime_error that names it when it can't.
std::string ReadWholeFile(const std::string& path);

} // namespace Host::Cli
