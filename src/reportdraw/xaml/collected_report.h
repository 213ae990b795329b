#pragma once

// What the preview and XML drawers keep of a drawn report: its title, the column titles, two-titles texts, row titles
// and data cells, in the order the engine delivers them.

#include "include/host/reports/report_draw.h"

#include <cstdint>
#include <string>
#include <vector>

struct CollectedCell
{
    std::string text;
    std::int32_t column = 0;
    std::int32_t row = 0;
    CellDataType type = kCellText;
};

struct CollectedRowTitle
{
    std::string text;
    std::int32_t level = 0;
    std::int32_t row = 0;
};

struct CollectedReport
{
    std::vector<CollectedCell> cells;
    std::vector<CollectedRowTitle> rowTitles;
    std::vector<std::string> columnTitles;
    std::vector<std::string> twoTitles;
    std::string title;
};

/// The drawer operations that only collect, over one of the drawer interfaces.
template <class Interface>
class CollectingDrawer : public Interface
{
public:
    bool IsExcelDrawer() override { return false; }

    void GetRowRange(LONG, LONG, LONG rowCount, LONG* firstRow) override
    {
        if (firstRow)
            *firstRow = 0;
        this->m_lastRow = rowCount - 1;
    }

    void GetColumnRange(LONG, LONG, LONG last) override
    {
        this->m_firstColumn = 0;
        this->m_lastColumn = last;
    }

    /// Only the title in the middle of the second header line is kept.
    void PutHeaderText(const char* text, int, int, LONG position, LONG line) override
    {
        constexpr LONG kTitlePosition = 2;
        constexpr LONG kTitleLine = 2;
        if (position == kTitlePosition && line == kTitleLine)
            m_collected.title = Text(text);
    }

    void PutRowTitle(const char* text, int, int, LONG level, LONG row) override
    {
        m_collected.rowTitles.push_back({Text(text), level, row});
    }

    void PutColumnTitle(const char* text, int, int, LONG, SHORT) override
    {
        m_collected.columnTitles.push_back(Text(text));
    }

    void PutTwoTitlesText(const char* text, int, int, SHORT) override { m_collected.twoTitles.push_back(Text(text)); }

    void PutDataText(const char* text, LONG column, LONG row) override
    {
        this->PutDataCell(text, kHeaderStyleLeft, 1, kCellText, column, row);
    }

    void PutDataCell(const char* text, SHORT, int, CellDataType type, LONG column, LONG row) override
    {
        m_collected.cells.push_back({Text(text), column, row, type});
    }

    void PutCellMark(SHORT, LONG, LONG) override {}
    void UnderlineCellDouble(LONG, LONG) override {}
    void UnderlineCell(LONG, LONG) override {}
    void BeginBoldItalicCells() override {}
    void EndBoldItalicCells() override {}

protected:
    static std::string Text(const char* text) { return text ? text : ""; }

    CollectedReport m_collected;
};
