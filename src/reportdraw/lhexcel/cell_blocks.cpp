// Row titles of a summary and the texts and figures of a transaction body, gathered in blocks of rows and written
// with one assignment per run of rows. A value that no block can take is written on its own, so none is ever lost.

#include "include/platform/com/automation.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/safearray.h"
#include "include/platform/com/variant_t.h"
#include "include/platform/com/variant_value.h"
#include "src/reportdraw/lhexcel/cell_address.h"
#include "src/reportdraw/lhexcel/cell_values.h"
#include "src/reportdraw/lhexcel/drawer_support.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"
#include "src/reportdraw/lhexcel/row_title_text.h"

#include <algorithm>

namespace
{

/// The level at which the report's own row-title text stands.
constexpr LONG kRowTitleTextLevel = 1;
/// Which block Excel refused as a whole, as the trace names it; the two blanks after "rowtitles" are the trace's.
constexpr const char* kRowTitlesBlock = "rowtitles ";
constexpr const char* kTextBlock = "text";
constexpr const char* kFigureBlock = "figure";

/// Called in the handler of a block that Excel refused as a whole: lets Excel's going away through, and traces any
/// other refusal before the block's cells are written one by one.
void TraceRefusedBlock(const _com_error& error, const char* block)
{
    if (ReportDraw::IsExcelGone(error.Error()))
        throw;
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure)(
        "_CBI_:  LHEXCEL::Exception occured while flushing %s safe array.Error Code = %x", block,
        static_cast<unsigned>(error.Error()));
}

/// The text of a run at its row and column, counted from 0.
const std::string& TextAt(const ReportDraw::BlockRun& run, int32_t row, int32_t across)
{
    const auto at =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(run.columns) + static_cast<std::size_t>(across);
    return *run.values[at];
}

/// A rectangle of values for one assignment of `Value`; it frees itself unless handed over.
class ValueArray
{
public:
    ValueArray(int32_t rows, int32_t columns)
    {
        const SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows), 1}, {static_cast<ULONG>(columns), 1}};
        m_array = SafeArrayCreate(VT_VARIANT, 2, bounds);
        if (!m_array)
            throw _com_error(E_OUTOFMEMORY);
    }
    ValueArray(const ValueArray&) = delete;
    ValueArray& operator=(const ValueArray&) = delete;
    ~ValueArray()
    {
        if (m_array)
            SafeArrayDestroy(m_array);
    }

    // Each value is made once, straight into its element: a block holds thousands of them.
    void Put(int32_t row, int32_t column, const std::string& text)
    {
        Com::SetValue(Element(row, column), std::string_view(text));
    }
    void Put(int32_t row, int32_t column, double figure) { Com::SetValue(Element(row, column), figure); }
    _variant_t Take()
    {
        _variant_t value;
        value.vt = VT_ARRAY | VT_VARIANT;
        value.parray = std::exchange(m_array, nullptr);
        return value;
    }

private:
    /// The element at the row and column counted from 0, emptied for its new value.
    VARIANT& Element(int32_t row, int32_t column)
    {
        const LONG indexes[2] = {row + 1, column + 1};
        void* element = nullptr;
        const HRESULT result = SafeArrayPtrOfIndex(m_array, indexes, &element);
        if (FAILED(result))
            throw _com_error(result);
        auto* slot = static_cast<VARIANT*>(element);
        VariantClear(slot);
        return *slot;
    }

    SAFEARRAY* m_array = nullptr;
};

} // namespace

unsigned char CReportDrawExcel::PrepareSummaryRowTitle(LONG)
{
    // The block of row titles opens with the first title it takes, whether the titles come before the body or
    // with its rows.
    return 1;
}

bool CReportDrawExcel::PutRowTitleToBlock(int32_t column, int32_t row, const std::string& text)
{
    if (!m_worksheet || !m_blocksInUse || m_rowTitleColumns < 1)
        return false;
    // A title past the open block moves the block on: the block goes by the title's own row, so that titles
    // after rows without one still land in the block that covers them.
    if (m_rowTitleBlock.IsOpen() && !m_rowTitleBlock.Covers(row))
        FlushRowTitleBlock();
    if (!m_rowTitleBlock.IsOpen())
    {
        const int32_t index = row - m_firstDataRow;
        if (index < 0 || index > LastIndexOfRange())
            return false;
        m_rowTitleBlock.Open(row, ReportDraw::BlockHeight(index, LastIndexOfRange()), m_rowTitleColumns);
    }
    return m_rowTitleBlock.Put(row, column - 1, text);
}

void CReportDrawExcel::FlushRowTitleBlock()
{
    if (!m_rowTitleBlock.IsOpen())
        return;
    Guarded("Flushing the row titles", [&] {
        if (m_worksheet)
            m_rowTitleBlock.ForEachRun(
                [&](const ReportDraw::BlockRun& run) { WriteBlockRun(1, run, kRowTitlesBlock); });
    });
    m_rowTitleBlock.Close();
}

bool CReportDrawExcel::PutTextToBlock(LONG column, int32_t row, std::string_view text)
{
    if (!OpenBodyBlocks(column, row))
        return false;
    const int32_t across = SheetColumnOf(column) - m_firstDataColumn;
    // The value gathered last for a cell is the one it gets.
    m_figureBlock.Forget(row, across);
    return m_textBlock.Put(row, across, std::string(text));
}

bool CReportDrawExcel::PutFigureToBlock(LONG column, int32_t row, std::string_view text, CellDataType type)
{
    const auto figure = ReportDraw::CellNumber(std::string(text), type);
    if (!figure || !OpenBodyBlocks(column, row))
        return false;
    const int32_t across = SheetColumnOf(column) - m_firstDataColumn;
    m_textBlock.Forget(row, across);
    return m_figureBlock.Put(row, across, *figure);
}

bool CReportDrawExcel::OpenBodyBlocks(LONG column, int32_t row)
{
    if (!m_worksheet || !m_blocksInUse || !m_textBlocksMade || column < 1 || column > m_dataColumns)
        return false;
    if (m_textBlock.IsOpen() && !m_textBlock.Covers(row))
        FlushTextBlocks();
    if (m_textBlock.IsOpen())
        return true;
    const int32_t index = row - m_firstDataRow;
    if (index < 0 || index > LastIndexOfRange())
        return false;
    // The blocks span the sheet's columns from the first data column to the last, so that a column that is spaced
    // or kept where an update found it is written where it stands. Both cover the same rows, and go together.
    const int32_t height = ReportDraw::BlockHeight(index, LastIndexOfRange());
    const int32_t columns = std::max(LastDataColumn() - m_firstDataColumn + 1, m_dataColumns);
    m_textBlock.Open(row, height, columns);
    m_figureBlock.Open(row, height, columns);
    return true;
}

void CReportDrawExcel::FlushTextBlocks()
{
    if (!m_textBlock.IsOpen())
        return;
    Guarded("Flushing the texts", [&] {
        if (m_worksheet)
            m_textBlock.ForEachRun(
                [&](const ReportDraw::BlockRun& run) { WriteBlockRun(m_firstDataColumn, run, kTextBlock); });
    });
    Guarded("Flushing the figures", [&] {
        if (m_worksheet)
            m_figureBlock.ForEachRun([&](const ReportDraw::FigureRun& run) { WriteFigureRun(run); });
    });
    m_textBlock.Close();
    m_figureBlock.Close();
}

void CReportDrawExcel::WriteFigureRun(const ReportDraw::FigureRun& run)
{
    const int32_t column = m_firstDataColumn + run.firstColumn;
    try
    {
        ValueArray figures(run.rows, run.columns);
        for (int32_t row = 0; row < run.rows; ++row)
            figures.Put(row, 0, *run.values[static_cast<std::size_t>(row)]);
        m_worksheet.Range(ReportDraw::RangeText(column, run.firstRow, column, run.firstRow + run.rows - 1))
            .SetValue2(figures.Take());
    }
    catch (const _com_error& error)
    {
        TraceRefusedBlock(error, kFigureBlock);
        for (int32_t row = 0; row < run.rows; ++row)
            WriteFigure(column, run.firstRow + row, *run.values[static_cast<std::size_t>(row)]);
    }
}

void CReportDrawExcel::WriteBlockRun(int32_t firstSheetColumn, const ReportDraw::BlockRun& run, const char* block)
{
    const int32_t column = firstSheetColumn + run.firstColumn;
    try
    {
        WriteBlockRunAtOnce(column, run);
    }
    catch (const _com_error& error)
    {
        // The block as a whole was refused; each of its texts is written on its own, so that none is lost.
        TraceRefusedBlock(error, block);
        // Each text is copied first: writing a cell forgets what the block gathered for it.
        for (int32_t row = 0; row < run.rows; ++row)
            for (int32_t across = 0; across < run.columns; ++across)
            {
                const std::string text = TextAt(run, row, across);
                WriteText(column + across, run.firstRow + row, text);
            }
    }
}

void CReportDrawExcel::WriteBlockRunAtOnce(int32_t column, const ReportDraw::BlockRun& run)
{
    ValueArray texts(run.rows, run.columns);
    for (int32_t row = 0; row < run.rows; ++row)
        for (int32_t across = 0; across < run.columns; ++across)
            texts.Put(row, across, TextAt(run, row, across));
    const std::string range =
        ReportDraw::RangeText(column, run.firstRow, column + run.columns - 1, run.firstRow + run.rows - 1);
    const Xl::Range cells = m_worksheet.Range(range);
    // The texts' cells are text, so that what the host printed stays as it stands.
    cells.SetNumberFormat("@");
    cells.SetValue(texts.Take());
}

void CReportDrawExcel::ForgetBlockedText(int32_t column, int32_t row)
{
    if (column < m_firstDataColumn)
        m_rowTitleBlock.Forget(row, column - 1);
    else
    {
        m_textBlock.Forget(row, column - m_firstDataColumn);
        m_figureBlock.Forget(row, column - m_firstDataColumn);
    }
}

void CReportDrawExcel::FinishRowTitles()
{
    FlushRowTitleBlock();
}

void CReportDrawExcel::FinishRowTitles(LONG row)
{
    // A report whose definition carries a row-title text of its own shows it from the given row on, a line a row.
    const ReportDefTag* definition = m_report ? m_report->definition : nullptr;
    if (definition && definition->rowTitleText)
    {
        const std::vector<std::string> lines = ReportDraw::RowTitleLines(definition->rowTitleText());
        for (std::size_t line = 0; line < lines.size(); ++line)
            PutRowTitle(lines[line].c_str(), 0, 0, kRowTitleTextLevel, row + static_cast<LONG>(line));
    }
    FinishRowTitles();
}
