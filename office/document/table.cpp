#include "office/document/table.h"

#include "office/document/wordml.h"

#include <algorithm>
#include <array>

namespace Office
{
namespace
{

using namespace WordMl;

constexpr char kParagraphBreak = '\r';
constexpr const char* kBorderThickness = "4"; // eighths of a point
constexpr std::array kBorderSides{"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};

void AddBorders(pugi::xml_node properties)
{
    pugi::xml_node borders = properties.append_child("w:tblBorders");
    for (const char* side : kBorderSides)
    {
        pugi::xml_node border = borders.append_child(side);
        border.append_attribute("w:val") = "single";
        border.append_attribute("w:sz") = kBorderThickness;
        border.append_attribute("w:space") = "0";
        border.append_attribute("w:color") = "auto";
    }
}

void AddEmptyCell(pugi::xml_node row, int32_t widthTwips)
{
    pugi::xml_node cell = row.append_child(kCell);
    pugi::xml_node width = cell.append_child("w:tcPr").append_child("w:tcW");
    width.append_attribute("w:w") = widthTwips;
    width.append_attribute("w:type") = "dxa";
    cell.append_child(kParagraph);
}

size_t CountChildren(pugi::xml_node parent, const char* name)
{
    size_t count = 0;
    for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name))
        ++count;
    return count;
}

pugi::xml_node NthChild(pugi::xml_node parent, const char* name, size_t index)
{
    pugi::xml_node child = parent.child(name);
    for (; child && index > 0; --index)
        child = child.next_sibling(name);
    return child;
}

void EmptyCell(pugi::xml_node cell)
{
    for (pugi::xml_node child = cell.first_child(); child;)
    {
        pugi::xml_node next = child.next_sibling();
        if (std::string_view(child.name()) != "w:tcPr")
            cell.remove_child(child);
        child = next;
    }
}

pugi::xml_node LastParagraph(pugi::xml_node cell)
{
    pugi::xml_node paragraph = cell.last_child();
    while (paragraph && std::string_view(paragraph.name()) != kParagraph)
        paragraph = paragraph.previous_sibling();
    return paragraph ? paragraph : cell.append_child(kParagraph);
}

} // namespace

WordTable WordTable::Insert(pugi::xml_node parent, pugi::xml_node before, size_t rows, size_t columns, bool bordered,
                            int32_t widthTwips)
{
    columns = std::max<size_t>(columns, 1);
    rows = std::max<size_t>(rows, 1);
    const auto columnWidth = static_cast<int32_t>(widthTwips / static_cast<int32_t>(columns));
    pugi::xml_node table = before ? parent.insert_child_before(kTable, before) : parent.append_child(kTable);
    pugi::xml_node properties = table.append_child(kTableProperties);
    pugi::xml_node width = properties.append_child("w:tblW");
    width.append_attribute("w:w") = "0";
    width.append_attribute("w:type") = "auto";
    if (bordered)
        AddBorders(properties);
    pugi::xml_node grid = table.append_child(kTableGrid);
    for (size_t column = 0; column < columns; ++column)
        grid.append_child("w:gridCol").append_attribute("w:w") = columnWidth;
    for (size_t row = 0; row < rows; ++row)
    {
        pugi::xml_node rowNode = table.append_child(kRow);
        for (size_t column = 0; column < columns; ++column)
            AddEmptyCell(rowNode, columnWidth);
    }
    return WordTable(table);
}

size_t WordTable::RowCount() const
{
    return CountChildren(m_table, kRow);
}

size_t WordTable::ColumnCount() const
{
    return CountChildren(m_table.child(kTableGrid), "w:gridCol");
}

pugi::xml_node WordTable::Row(size_t row) const
{
    return NthChild(m_table, kRow, row);
}

pugi::xml_node WordTable::Cell(size_t row, size_t column) const
{
    return NthChild(Row(row), kCell, column);
}

pugi::xml_node WordTable::AppendRow()
{
    pugi::xml_node last = m_table.last_child();
    while (last && std::string_view(last.name()) != kRow)
        last = last.previous_sibling();
    if (!last)
    {
        pugi::xml_node row = m_table.append_child(kRow);
        for (size_t column = 0; column < std::max<size_t>(ColumnCount(), 1); ++column)
            AddEmptyCell(row, kDefaultTextWidthTwips / static_cast<int32_t>(std::max<size_t>(ColumnCount(), 1)));
        return row;
    }
    pugi::xml_node row = m_table.insert_copy_after(last, last);
    for (pugi::xml_node cell = row.child(kCell); cell; cell = cell.next_sibling(kCell))
    {
        EmptyCell(cell);
        cell.append_child(kParagraph);
    }
    return row;
}

void WordTable::DeleteRow(pugi::xml_node row)
{
    m_table.remove_child(row);
}

pugi::xml_node NextCell(pugi::xml_node cell)
{
    if (pugi::xml_node next = cell.next_sibling(kCell))
        return next;
    for (pugi::xml_node row = cell.parent().next_sibling(kRow); row; row = row.next_sibling(kRow))
        if (pugi::xml_node first = row.child(kCell))
            return first;
    return {};
}

std::string CellText(pugi::xml_node cell)
{
    std::string text;
    bool first = true;
    for (pugi::xml_node paragraph = cell.child(kParagraph); paragraph; paragraph = paragraph.next_sibling(kParagraph))
    {
        if (!first)
            text += kParagraphBreak;
        first = false;
        text += ParagraphText(paragraph);
    }
    return text;
}

void SetCellText(pugi::xml_node cell, std::string_view text, pugi::xml_node runProperties)
{
    EmptyCell(cell);
    cell.append_child(kParagraph);
    AppendCellText(cell, text, runProperties);
}

void AppendCellText(pugi::xml_node cell, std::string_view text, pugi::xml_node runProperties)
{
    pugi::xml_node paragraph = LastParagraph(cell);
    size_t start = 0;
    for (size_t end = text.find(kParagraphBreak); end != std::string_view::npos;
         start = end + 1, end = text.find(kParagraphBreak, start))
    {
        if (end > start)
            InsertRun(paragraph, {}, runProperties, text.substr(start, end - start));
        pugi::xml_node next = cell.insert_child_after(kParagraph, paragraph);
        if (pugi::xml_node properties = paragraph.child(kParagraphProperties))
            next.append_copy(properties);
        paragraph = next;
    }
    if (start < text.size())
        InsertRun(paragraph, {}, runProperties, text.substr(start));
}

} // namespace Office
