/*
 * Turns the text source of a message table into the bytes to embed. CompileMessageTable lets
 * TableParser read the whole source line by line into entries, with quoted parts unescaped and
 * joined, and then writes them out in source order. A fault throws a SourceError that names the
 * line being read, so a partial table is never returned.
 */
#include "tools/resource_compiler/message_table.h"

#include "tools/resource_compiler/resource.h"

#include <charconv>
#include <optional>
#include <set>
#include <string>

namespace ResourceCompiler
{
namespace
{

// Ends the table, so it can't serve as an id: 65534 is the largest that Begin accepts.
constexpr unsigned kEndMarker = 0xFFFF;
constexpr int kHexBase = 16;

struct Entry
{
    unsigned id;
    std::string text;
};

class TableParser
{
public:
    TableParser(std::string_view source, const std::filesystem::path& file) : m_source(source), m_file(file) {}

    // Works once per parser, since the entries are moved out and the read position stays at the
    // end.
    std::vector<Entry> Parse()
    {
        while (NextLine())
        {
            std::string_view line = Trimmed(m_line);
            if (line.empty() || line.front() == '#')
                continue;
            if (line.front() == '"')
                Continue(line);
            else
                Begin(line);
        }
        return std::move(m_entries);
    }

private:
    // Stops when m_at is past the end, not at it, so "a\n" yields "a" and then an empty line,
    // which Parse skips.
    bool NextLine()
    {
        if (m_at > m_source.size())
            return false;
        std::size_t end = m_source.find('\n', m_at);
        if (end == std::string_view::npos)
            end = m_source.size();
        m_line = m_source.substr(m_at, end - m_at);
        if (!m_line.empty() && m_line.back() == '\r')
            m_line.remove_suffix(1);
        m_at = end + 1;
        ++m_lineNumber;
        return true;
    }

    void Begin(std::string_view line)
    {
        unsigned id = 0;
        // from_chars takes no minus sign for an unsigned value, so -1 sets error, as do a missing
        // number and one too large for the type.
        auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), id);
        if (error != std::errc() || id >= kEndMarker)
            Fail("an entry begins with a text id from 0 to 65534");
        if (!m_ids.insert(id).second)
            Fail("text id " + std::to_string(id) + " is given twice");
        std::string_view rest = Trimmed(line.substr(static_cast<std::size_t>(stop - line.data())));
        m_entries.push_back({id, Quoted(rest)});
    }

    void Continue(std::string_view line)
    {
        if (m_entries.empty())
            Fail("a continued text needs an entry before it");
        m_entries.back().text += Quoted(line);
    }

    /// The text of one quoted string that makes up the whole of `part`.
    std::string Quoted(std::string_view part)
    {
        if (part.size() < 2 || part.front() != '"' || part.back() != '"')
            Fail("a text stands in double quotes");
        std::string text;
        std::string_view inner = part.substr(1, part.size() - 2);
        for (std::size_t i = 0; i < inner.size(); ++i)
        {
            char character = inner[i];
            if (character == '"')
                Fail("a quote inside a text is written \\\"");
            if (character != '\\')
            {
                text += character;
                continue;
            }
            if (++i == inner.size())
                Fail("a text ends in a lone backslash");
            text += Escaped(inner, i);
        }
        // Checked after unescaping, so that \x00 is caught as well as a raw NUL; either would end
        // the text early in the table.
        if (text.find('\0') != std::string::npos)
            Fail("a text can't hold a NUL");
        return text;
    }

    // Expects i on the character behind the backslash and leaves it on the last one used, since
    // the loop in Quoted then steps past it.
    char Escaped(std::string_view inner, std::size_t& i)
    {
        switch (inner[i])
        {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case '"':
            return '"';
        case '\\':
            return '\\';
        case 'x': {
            unsigned value = 0;
            const char* digits = inner.data() + i + 1;
            auto [stop, error] =
                std::from_chars(digits, digits + std::min<std::size_t>(2, inner.size() - i - 1), value, kHexBase);
            // A single digit, as in \x4 at the end of a text, parses without error but leaves stop
            // one short.
            if (error != std::errc() || stop != digits + 2)
                Fail("\\x takes two hexadecimal digits");
            i += 2;
            return static_cast<char>(value);
        }
        default:
            Fail(std::string("unknown escape \\") + inner[i]);
        }
    }

    static std::string_view Trimmed(std::string_view text)
    {
        std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return {};
        std::size_t last = text.find_last_not_of(" \t");
        return text.substr(first, last - first + 1);
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw SourceError(m_file.string() + ":" + std::to_string(m_lineNumber) + ": " + what);
    }

    std::string_view m_source;
    // Held by reference, like the characters behind m_source, so both must outlive the parser.
    const std::filesystem::path& m_file;
    std::size_t m_at = 0;
    std::string_view m_line;
    int m_lineNumber = 0;
    std::vector<Entry> m_entries;
    std::set<unsigned> m_ids;
};

// Low byte first: 0x1234 is stored as 34 12.
void PutWord(std::vector<unsigned char>& bytes, unsigned word)
{
    bytes.push_back(static_cast<unsigned char>(word & 0xFF));
    bytes.push_back(static_cast<unsigned char>(word >> 8));
}

} // namespace

std::vector<unsigned char> CompileMessageTable(std::string_view source, const std::filesystem::path& file)
{
    std::vector<unsigned char> bytes;
    for (const Entry& entry : TableParser(source, file).Parse())
    {
        PutWord(bytes, entry.id);
        bytes.insert(bytes.end(), entry.text.begin(), entry.text.end());
        bytes.push_back(0);
        // Keeps the next id on an even offset: an id, "ab" and the NUL make 5 bytes and get a
        // sixth, while "abc" makes 6 and needs none.
        if (bytes.size() % 2 != 0)
            bytes.push_back(0);
    }
    PutWord(bytes, kEndMarker);
    PutWord(bytes, kEndMarker);
    return bytes;
}

} // namespace ResourceCompiler
