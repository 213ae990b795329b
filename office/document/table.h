#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Office
{

/// Widths in twentieths of a point, as the parts store them.
inline constexpr int32_t kDefaultTextWidthTwips = 9360;

/// A w:tbl element: rows of cells, each cell one or more paragraphs.
class WordTable
{
public:
    explicit WordTable(pugi::xml_node table) : m_table(table) {}

    /// A new table of empty cells before `before` (at the end of `parent` when null), its columns sharing the width.
    static WordTable Insert(pugi::xml_node parent, pugi::xml_node before, size_t rows, size_t columns, bool bordered,
                            int32_t widthTwips = kDefaultTextWidthTwips);

    pugi::xml_node Node() const { return m_table; }
    size_t RowCount() const;
    size_t ColumnCount() const;
    /// The row or cell by its number from 0; null when there is none.
    pugi::xml_node Row(size_t row) const;
    pugi::xml_node Cell(size_t row, size_t column) const;

    /// Appends a row shaped like the last one, with empty cells, and returns it.
    pugi::xml_node AppendRow();
    void DeleteRow(pugi::xml_node row);

private:
    pugi::xml_node m_table;
};

/// The cell after this one: to its right, else the first of the next row; null after the table's last cell.
pugi::xml_node NextCell(pugi::xml_node cell);

/// A cell's text: its paragraphs joined by CR, line breaks as LF, tabs as TAB, so that all three survive a round trip
/// through SetCellText.
std::string CellText(pugi::xml_node cell);

/// Replaces the cell's content with the text; a CR starts a new paragraph. The runs take a copy of the properties.
void SetCellText(pugi::xml_node cell, std::string_view text, pugi::xml_node runProperties = {});
/// Adds the text at the end of the cell's last paragraph, as typing at the cell's end does.
void AppendCellText(pugi::xml_node cell, std::string_view text, pugi::xml_node runProperties = {});

} // namespace Office
