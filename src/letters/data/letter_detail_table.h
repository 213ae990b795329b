#pragma once

// The detail-table text that the add-in template's macros turn into Word tables after a merge: a header line that
// starts with three 0xC6 bytes, one LF before each row, cells separated by TAB, and three 0xE6 bytes and an LF at
// the end.

#include <string>
#include <vector>

class LetterDetailTable
{
public:
    explicit LetterDetailTable(const std::vector<std::string>& titles);
    void AddRow(const std::vector<std::string>& cells);
    /// The finished text, with its end marker.
    std::string Text() const;

    /// A cell as it may stand in the table: TAB, CR and LF become blanks, so a cell can't add cells or rows, and no
    /// run of its bytes reads as a marker.
    static std::string Cell(const std::string& text);

private:
    void AppendCells(const std::vector<std::string>& cells);
    std::string m_text;
};
