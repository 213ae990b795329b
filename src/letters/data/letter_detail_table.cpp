#include "src/letters/data/letter_detail_table.h"

namespace
{

constexpr char kHeaderMark = static_cast<char>(0xC6);
constexpr char kEndMark = static_cast<char>(0xE6);
constexpr const char* kHeaderMarker = "\xC6\xC6\xC6";
constexpr const char* kEndMarker = "\xE6\xE6\xE6\n";
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationBits = 0x80;

bool IsSeparator(char byte)
{
    return byte == '\t' || byte == '\r' || byte == '\n';
}

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuationBits;
}

} // namespace

LetterDetailTable::LetterDetailTable(const std::vector<std::string>& titles) : m_text(kHeaderMarker)
{
    AppendCells(titles);
}

void LetterDetailTable::AddRow(const std::vector<std::string>& cells)
{
    m_text += '\n';
    AppendCells(cells);
}

std::string LetterDetailTable::Text() const
{
    return m_text + kEndMarker;
}

std::string LetterDetailTable::Cell(const std::string& text)
{
    std::string cell = text;
    for (std::size_t i = 0; i < cell.size(); ++i)
    {
        const char byte = cell[i];
        // In UTF-8 a marker byte always leads a character, so a continuation byte follows it. A marker byte
        // without one could join its neighbours into a marker.
        const bool strayMark =
            (byte == kHeaderMark || byte == kEndMark) && (i + 1 == cell.size() || !IsContinuation(cell[i + 1]));
        if (IsSeparator(byte) || strayMark)
            cell[i] = ' ';
    }
    return cell;
}

void LetterDetailTable::AppendCells(const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        if (i != 0)
            m_text += '\t';
        m_text += Cell(cells[i]);
    }
}
