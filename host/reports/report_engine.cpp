#include "host/reports/report_engine.h"

#include "host/reports/axis_keys.h"
#include "include/host/reports/excel_export.h"
#include "include/host/reports/report_draw.h"
#include "include/platform/windows/fonts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace Host::Reports
{
namespace
{

/// The header lines: company, title, period in the centre group.
constexpr LONG kCentre = 2;
constexpr LONG kCompanyLine = 1;
constexpr LONG kTitleLine = 2;
constexpr LONG kPeriodLine = 3;
constexpr LONG kHeaderLines = 3;
/// The column titles stand on the first line of the column header, or below the line of texts over their groups.
constexpr SHORT kGroupLine = 0;
constexpr SHORT kColumnTitleLine = 0;
constexpr SHORT kColumnTitleLineBelowGroups = 1;
constexpr SHORT kGroupLines = 1;
/// The font section of a total's row in a transaction body; the drawer knows the others by the row's kind.
constexpr SHORT kTotalFont = 3;
/// The engine's rows are all of one height.
constexpr SHORT kRowHeight = 0;
constexpr SHORT kCellStyle = 2090;
/// The page footer: the page number as "Page 2 of 5", centred.
constexpr SHORT kPageOfPages = 0;
constexpr unsigned char kShowPageNumber = 1;
constexpr SHORT kFooterCentre = 3;
/// Summary rows move the working window on, and so can be cancelled there.
constexpr unsigned char kShowProgress = 1;

CellDataType TypeOf(const ReportColumn& column)
{
    switch (column.kind)
    {
    case ColumnKind::Amount:
        return kCellAmount;
    case ColumnKind::Percent:
        return kCellPercent;
    case ColumnKind::Date:
        return kCellDate;
    case ColumnKind::Text:
        break;
    }
    return kCellText;
}

/// The cells that a total or a change is made of, as the drawer reads them; alive while the cell is drawn.
class Formula
{
public:
    bool Empty() const { return m_components.empty(); }

    void Add(std::int32_t column, std::size_t row, FormulaOperator op, std::uint8_t signGroup)
    {
        m_components.push_back({column, static_cast<std::int32_t>(row), nullptr, op, signGroup});
    }

    /// Components in one column merge into ranges; in one row, side by side.
    ReportCellFormulaType* Describe(bool vertical, bool pair = false)
    {
        for (std::size_t index = 0; index + 1 < m_components.size(); ++index)
            m_components[index].next = &m_components[index + 1];
        m_description.componentCount = static_cast<std::int32_t>(m_components.size());
        m_description.first = m_components.data();
        m_description.vertical = vertical ? 1 : 0;
        m_description.horizontal = vertical ? 0 : 1;
        m_description.signGroup = kAddGroup;
        m_description.pair = pair ? 1 : 0;
        return &m_description;
    }

    static constexpr std::uint8_t kAddGroup = 0;
    static constexpr std::uint8_t kTakeOffGroup = 1;

private:
    std::vector<FormulaComponentType> m_components;
    ReportCellFormulaType m_description;
};

class Engine
{
public:
    Engine(DrawnReport& report, CReportDraw& drawer) : m_report(report), m_table(report.Table()), m_drawer(drawer) {}

    DrawResult Draw(void* prefs)
    {
        m_drawer.SetReport(&m_report);
        m_drawer.StoreFonts(ReportFonts());
        // The workbook drawer's sheets hold the header too when the options put it there; read before the drawer
        // owns the options.
        m_headerOnSheet = m_drawer.IsExcelDrawer() && prefs &&
                          (static_cast<const ExcelExportOptions*>(prefs)->flags & kExcelHeaderOnScreen) != 0;
        if (prefs)
            m_drawer.SetPrefs(prefs);
        m_drawer.InitializeReport();
        // Only the workbook drawer places the group texts over their columns; the preview and the XML drawers show
        // the column titles alone.
        m_drawsGroups = m_drawer.IsExcelDrawer() && !m_table.groups.empty();
        ULONG sheetRows = 0;
        m_drawer.GetMaxTotalNumOfDataRows(&sheetRows);
        if (!SetLimits())
            return DrawResult::TooLarge;
        const int ranges = RangeCount(sheetRows);
        m_drawer.SetRowRangeLimit(ranges);
        for (int range = 1; range <= ranges; ++range)
            if (const DrawResult result = DrawRange(range); result != DrawResult::Drawn)
                return result;
        return DrawResult::Drawn;
    }

private:
    ULONG DataColumns() const { return static_cast<ULONG>(m_table.columns.size()); }
    ULONG Rows() const { return static_cast<ULONG>(m_table.rows.size()); }
    bool IsTransactions() const { return m_report.Request().kind == ReportKind::TransactionDetail; }

    bool SetLimits()
    {
        m_drawer.SetFirstDataColumn(static_cast<ULONG>(m_report.RowTitleColumns()));
        const bool fits = m_drawer.SetTotalNumOfDataColumns(DataColumns()) != 0;
        m_drawer.DataColumnsExceedLimitMessage(DataColumns());
        if (!fits || !m_drawer.ValidateTotalNumOfDataRows(Rows()))
            return false;
        m_drawer.SetHasCashFlowReport(0);
        return true;
    }

    /// A sheet holds its rows below the header and the column titles. A drawer without sheets takes them all at once.
    int RangeCount(ULONG sheetRows) const
    {
        if (sheetRows == 0)
            return 1;
        // The rows above a sheet's first data row, as the drawer lays them out.
        const ULONG above = (m_headerOnSheet ? kHeaderLines : 0) + static_cast<ULONG>(ColumnTitleLine() + 1);
        const ULONG perSheet = sheetRows > above ? sheetRows - above : 1;
        return static_cast<int>(std::max<ULONG>(1, (Rows() + perSheet - 1) / perSheet));
    }

    DrawResult DrawRange(int range)
    {
        // The working window counts the whole report's rows, a step for every second row.
        m_drawer.InitializeMainReport(static_cast<LONG>(Rows()));
        const bool sheetMade = range == 1 ? (m_drawer.InitializeHeader(), MakeSheet(range))
                                          : (MakeSheet(range) && (m_drawer.InitializeHeader(), true));
        if (!sheetMade)
            return DrawResult::Failed;
        m_drawer.SetNextRowRange();
        DrawHeader();
        DrawColumnTitles();
        m_drawer.InitializeRowTitles();
        LONG first = 0;
        m_drawer.GetRowRange(0, 0, static_cast<LONG>(Rows()), &first);
        m_drawer.GetColumnRange(0, static_cast<LONG>(DataColumns()), static_cast<LONG>(DataColumns()));
        const LONG last = std::min(m_drawer.LastRow(), static_cast<LONG>(Rows()) - 1);
        DrawRowTitles(first, last);
        const bool completed = IsTransactions() ? DrawTransactionBody(first, last) : DrawSummaryBody(first, last);
        m_drawer.FinishMainReport();
        return completed ? DrawResult::Drawn : DrawResult::Stopped;
    }

    /// Only the workbook drawer makes sheets; the others draw anywhere.
    bool MakeSheet(int range) { return m_drawer.CreateAndSetActiveWorksheet(range) != 0 || !m_drawer.IsExcelDrawer(); }

    void DrawHeader()
    {
        m_drawer.PutHeaderText(m_table.company.c_str(), kHeaderStyleCentre, 0, kCentre, kCompanyLine);
        m_drawer.PutHeaderText(m_table.title.c_str(), kHeaderStyleCentre, 0, kCentre, kTitleLine);
        m_drawer.PutHeaderText(m_table.period.c_str(), kHeaderStyleCentre, 0, kCentre, kPeriodLine);
        m_drawer.FinishHeader();
        // Each printed page is numbered, "Page 2 of 5", at the foot of its centre; there is no footer text.
        std::array<char, 1> noText{};
        m_drawer.SetFooterFormat(noText.data(), kPageOfPages, kShowPageNumber, 0, kFooterCentre);
    }

    SHORT ColumnTitleLine() const { return m_drawsGroups ? kColumnTitleLineBelowGroups : kColumnTitleLine; }

    void DrawColumnTitles()
    {
        m_drawer.InitializeColumnTitles();
        for (std::size_t index = 0; index < m_table.columns.size(); ++index)
        {
            m_drawer.SetReportData(&m_report.DataRecord(index));
            m_drawer.PutColumnTitle(m_table.columns[index].title.c_str(), 0, 0, static_cast<LONG>(index + 1),
                                    ColumnTitleLine());
        }
        m_drawer.FinishColumnTitles(static_cast<SHORT>(ColumnTitleLine() + 1));
        if (m_drawsGroups)
            DrawGroups();
    }

    /// The line over the column titles: each group's text, underlined and centred across its columns. The drawer
    /// steps from group to group by the report's columns; columns before a group are stepped over without a text.
    void DrawGroups()
    {
        m_drawer.InitializeTwoTitles();
        std::size_t next = 0;
        for (const ColumnGroup& group : m_table.groups)
        {
            if (group.first > next)
                StepOver(group.first - next);
            const SHORT span = static_cast<SHORT>(group.count);
            m_drawer.BeforeTwoTitlesText(span);
            // The text takes its identity from its first column, one of the report's own that no title shares.
            m_drawer.SetReportData(&m_report.DataRecord(group.first));
            m_drawer.PutTwoTitlesText(group.title.c_str(), 0, 0, kGroupLine);
            m_drawer.UnderlineTwoTitles(kGroupLine);
            m_drawer.AfterTwoTitlesColumn(span);
            next = group.first + group.count;
        }
        m_drawer.FinishTwoTitles(kGroupLines);
    }

    void StepOver(std::size_t columns)
    {
        const SHORT step = static_cast<SHORT>(columns);
        m_drawer.BeforeTwoTitlesText(step);
        m_drawer.AfterTwoTitlesColumn(step);
    }

    void DrawRowTitles(LONG first, LONG last)
    {
        for (LONG row = first; row <= last; ++row)
        {
            const ReportRow& title = m_table.rows[static_cast<std::size_t>(row)];
            m_drawer.SetRowData(&m_report.RowRecord(static_cast<std::size_t>(row)));
            if (!title.title.empty())
                m_drawer.PutRowTitle(title.title.c_str(), 0, 0, std::max(title.level - 1, 0), row);
        }
        m_drawer.FinishRowTitles(last);
    }

    bool DrawSummaryBody(LONG first, LONG last)
    {
        m_drawer.InitializeSummaryBody();
        for (LONG row = first; row <= last; ++row)
        {
            m_drawer.PrepareSummaryRowTitle(row);
            if (m_drawer.PrepareSummaryRow(row, kRowHeight))
                DrawCells(row);
            if (KindOf(row) == RowKind::Grand)
                m_drawer.FormatGrandTotalRow(row);
            UnderlineTotal(row, first);
            if (!m_drawer.AfterSummaryRow(row, kShowProgress))
                return false;
        }
        m_drawer.FinishSummaryBody(last);
        return true;
    }

    bool DrawTransactionBody(LONG first, LONG last)
    {
        m_drawer.InitializeTransBody();
        for (LONG row = first; row <= last; ++row)
        {
            const bool drawn = m_drawer.PrepareTransRow(row, 0, kRowHeight) != 0;
            if (KindOf(row) == RowKind::Detail)
                m_drawer.PrepareTransLineRow(row, 0, -1);
            else if (KindOf(row) == RowKind::Heading)
                m_drawer.PrepareBegBalTransRow(row);
            else
                m_drawer.PrepareEndBalTransRow(row, kTotalFont);
            if (drawn)
                DrawCells(row);
            UnderlineTotal(row, first);
            if (!m_drawer.AfterTxRow(row, row))
                return false;
        }
        m_drawer.FinishTransBody(last);
        return true;
    }

    RowKind KindOf(LONG row) const { return m_table.rows[static_cast<std::size_t>(row)].kind; }

    /// A total stands under a line across its amounts; the grand total also has two lines under it.
    void UnderlineTotal(LONG row, LONG first)
    {
        const RowKind kind = KindOf(row);
        if (kind != RowKind::Total && kind != RowKind::Grand)
            return;
        const ReportRow& cells = m_table.rows[static_cast<std::size_t>(row)];
        for (std::size_t index = 0; index < cells.cells.size(); ++index)
        {
            if (std::holds_alternative<std::monostate>(cells.cells[index]) ||
                m_table.columns[index].kind != ColumnKind::Amount)
                continue;
            const LONG column = static_cast<LONG>(index + 1);
            if (row > first)
                m_drawer.UnderlineCell(column, row - 1);
            if (kind == RowKind::Grand)
                m_drawer.UnderlineCellDouble(column, row);
        }
    }

    void DrawCells(LONG row)
    {
        const ReportRow& cells = m_table.rows[static_cast<std::size_t>(row)];
        m_drawer.SetRowData(&m_report.RowRecord(static_cast<std::size_t>(row)));
        for (std::size_t index = 0; index < cells.cells.size(); ++index)
        {
            if (std::holds_alternative<std::monostate>(cells.cells[index]))
                continue;
            m_drawer.SetReportData(&m_report.DataRecord(index));
            DrawCell(static_cast<std::size_t>(row), index);
            m_drawer.AfterColumnInRow(static_cast<LONG>(index + 1));
        }
    }

    void DrawCell(std::size_t row, std::size_t column)
    {
        const CellValue& value = m_table.rows[row].cells[column];
        std::string text = ShownText(value);
        const CellDataType type = TypeOf(m_table.columns[column]);
        const LONG sheetColumn = static_cast<LONG>(column + 1);
        Formula formula;
        bool vertical = true, pair = false;
        if (m_drawer.NeedsFormula())
            std::tie(vertical, pair) = Describe(formula, row, column);
        if (formula.Empty())
            m_drawer.PutDataCell(text.c_str(), kCellStyle, 0, type, sheetColumn, static_cast<LONG>(row));
        else
            m_drawer.PutFormulaCell(formula.Describe(vertical, pair), text.data(), 0, kCellStyle, type, sheetColumn,
                                    static_cast<LONG>(row));
    }

    /// A change or percentage compares two columns of its row; a total adds up the rows that it is made of.
    std::pair<bool, bool> Describe(Formula& formula, std::size_t row, std::size_t column) const
    {
        const AxisKey key = m_table.columns[column].key;
        const std::int32_t dataColumn = static_cast<std::int32_t>(column + 1);
        if (key == kChangeColumnKey)
        {
            formula.Add(dataColumn - 2, row, kFormulaDifference, Formula::kAddGroup);
            formula.Add(dataColumn - 1, row, kFormulaDifference, Formula::kAddGroup);
            return {false, false};
        }
        if (key == kPercentColumnKey)
        {
            formula.Add(dataColumn - 3, row, kFormulaRelativeChange, Formula::kAddGroup);
            formula.Add(dataColumn - 2, row, kFormulaRelativeChange, Formula::kAddGroup);
            return {false, true};
        }
        const ReportRow& total = m_table.rows[row];
        const bool isBalance = key == kDetailColumnKey + kDetailBalanceColumn;
        if (isBalance && total.kind != RowKind::Detail)
        {
            formula.Add(dataColumn - 2, row, kFormulaDifference, Formula::kAddGroup);
            formula.Add(dataColumn - 1, row, kFormulaDifference, Formula::kAddGroup);
            return {false, false};
        }
        if (isBalance || m_table.columns[column].kind != ColumnKind::Amount)
            return {true, false};
        for (const RowPart& part : total.parts)
            formula.Add(dataColumn, part.row, kFormulaSum, part.sign > 0 ? Formula::kAddGroup : Formula::kTakeOffGroup);
        return {true, false};
    }

    /// The report's fonts: plain lines and titles, bold totals and column titles, a larger company name and title.
    static std::array<ReportFontSection, kReportFontSections> ReportFonts()
    {
        struct Row
        {
            int section;
            LONG height;
            LONG weight;
        };
        constexpr LONG kPlain = 400;
        constexpr LONG kBold = 700;
        constexpr Row kSections[] = {
            {0, -10, kBold},  {1, -10, kPlain}, {2, -10, kPlain}, {3, -10, kBold},  {4, -14, kBold},  {5, -12, kBold},
            {6, -10, kPlain}, {7, -8, kPlain},  {8, -8, kPlain},  {9, -10, kPlain}, {10, -8, kPlain}, {11, -8, kPlain},
        };
        constexpr std::uint8_t kCharWidth = 7;
        std::array<ReportFontSection, kReportFontSections> fonts{};
        for (const Row& row : kSections)
        {
            ReportFontSection& font = fonts[static_cast<std::size_t>(row.section)];
            std::snprintf(font.font.lfFaceName, sizeof font.font.lfFaceName, "%s", "Arial");
            font.font.lfHeight = row.height;
            font.font.lfWeight = row.weight;
            font.charWidth = kCharWidth;
        }
        return fonts;
    }

    DrawnReport& m_report;
    const ReportTable& m_table;
    CReportDraw& m_drawer;
    bool m_headerOnSheet = false;
    bool m_drawsGroups = false;
};

} // namespace

DrawResult DrawReport(DrawnReport& report, CReportDraw& drawer, void* prefs)
{
    return Engine(report, drawer).Draw(prefs);
}

} // namespace Host::Reports
