/*
 * Exposes a list of rectangular areas to COM clients as a range, and works out its shape,
 * position, address and styles. A range holds no cell data: it keeps the workbook, a sheet id and
 * its areas, and gets the sheet through Sheet() when a method runs. Methods that yield another
 * range build a new object through Make, and the span given there decides how Count and Item read
 * the same areas. ChangeStyle asks CheckWritable before it touches anything, and reports the
 * change to the sheet and the workbook once every area is done.
 */
#include "office/excel/range.h"

#include "include/platform/excel/constants.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/application.h"
#include "office/excel/server_error.h"
#include "office/excel/server_settings.h"
#include "office/excel/workbook.h"
#include "office/excel/worksheet.h"

#include <limits>
#include <set>

namespace ExcelServer
{

namespace
{

/// A range of more cells than this is looked at through its rows, columns and stored cells, not cell by cell.
constexpr int64_t kMostCellsToVisit = 65'536;

// Reads an optional argument of a call: one that the caller left out gives the fallback, and one
// that is present is converted to bool.
bool ArgumentOr(const VARIANT& value, bool fallback)
{
    return IsMissing(value) ? fallback : Com::ValueAs<bool>(value);
}

} // namespace

const Com::DispatchTable<Range>& Range::Table()
{
    using R = Range;
    namespace Id = Excel::DispId;
    // Built on the first call and shared by the Range objects after that. NumberFormat and
    // NumberFormatLocal are bound to the same getter and setter, so both names read and write one
    // value.
    static const Com::DispatchTable<R> table{
        ServerClass(),
        Com::Property<&R::Value, &R::SetValue>(Id::kValue, "Value"),
        Com::Property<&R::Value2, &R::SetValue2>(Id::kValue2, "Value2"),
        Com::Getter<&R::Text>(Id::kText, "Text"),
        Com::Property<&R::Formula, &R::SetFormula>(Id::kFormula, "Formula"),
        Com::Property<&R::FormulaR1C1, &R::SetFormulaR1C1>(Id::kFormulaR1C1, "FormulaR1C1"),
        Com::Getter<&R::HasFormula>(Id::kHasFormula, "HasFormula"),
        Com::Getter<&R::Item>(Id::kItem, "Item"),
        Com::Getter<&R::Row>(Id::kRow, "Row"),
        Com::Getter<&R::Column>(Id::kColumn, "Column"),
        Com::Getter<&R::Rows>(Id::kRows, "Rows"),
        Com::Getter<&R::Columns>(Id::kColumns, "Columns"),
        Com::Getter<&R::Cells>(Id::kCells, "Cells"),
        Com::Getter<&R::Count>(Id::kCount, "Count"),
        Com::Getter<&R::Address>(Id::kAddress, "Address"),
        Com::Getter<&R::EntireRow>(Id::kEntireRow, "EntireRow"),
        Com::Getter<&R::EntireColumn>(Id::kEntireColumn, "EntireColumn"),
        Com::Getter<&R::MergeArea>(Id::kMergeArea, "MergeArea"),
        Com::Getter<&R::Application>(Id::kApplication, "Application"),
        Com::Getter<&R::Worksheet>(Id::kParent, "Parent"),
        Com::Method<&R::Select>(Id::kSelect, "Select"),
        Com::Property<&R::NumberFormat, &R::SetNumberFormat>(Id::kNumberFormat, "NumberFormat"),
        Com::Property<&R::NumberFormat, &R::SetNumberFormat>(Id::kNumberFormatLocal, "NumberFormatLocal"),
        Com::Getter<&R::Font>(Id::kFont, "Font"),
        Com::Getter<&R::Interior>(Id::kInterior, "Interior"),
        Com::Getter<&R::Borders>(Id::kBorders, "Borders"),
        Com::Property<&R::HorizontalAlignment, &R::SetHorizontalAlignment>(Id::kHorizontalAlignment,
                                                                           "HorizontalAlignment"),
        Com::Property<&R::VerticalAlignment, &R::SetVerticalAlignment>(Id::kVerticalAlignment, "VerticalAlignment"),
        Com::Property<&R::WrapText, &R::SetWrapText>(Id::kWrapText, "WrapText"),
        Com::Method<&R::Clear>(Id::kClear, "Clear"),
        Com::Method<&R::ClearContents>(Id::kClearContents, "ClearContents"),
        Com::Method<&R::ClearFormats>(Id::kClearFormats, "ClearFormats"),
        Com::Method<&R::Insert>(Id::kInsert, "Insert"),
        Com::Method<&R::Delete>(Id::kDelete, "Delete"),
        Com::Property<&R::Hidden, &R::SetHidden>(Id::kHidden, "Hidden"),
        Com::Property<&R::ColumnWidth, &R::SetColumnWidth>(Id::kColumnWidth, "ColumnWidth"),
        Com::Getter<&R::Width>(Id::kWidth, "Width"),
        Com::Property<&R::RowHeight, &R::SetRowHeight>(Id::kRowHeight, "RowHeight"),
        Com::Setter<&R::SetUseStandardWidth>(Id::kUseStandardWidth, "UseStandardWidth"),
        Com::Setter<&R::SetUseStandardHeight>(Id::kUseStandardHeight, "UseStandardHeight"),
        Com::Method<&R::AutoFit>(Id::kAutoFit, "AutoFit"),
        Com::Method<&R::AutoFilter>(Id::kAutoFilter, "AutoFilter"),
        Com::Method<&R::AutoOutline>(Id::kAutoOutline, "AutoOutline"),
        Com::Method<&R::ClearOutline>(Id::kClearOutline, "ClearOutline"),
        Com::Method<&R::Find>(Id::kFind, "Find"),
        Com::Method<&R::FindNext>(Id::kFindNext, "FindNext"),
        Com::Method<&R::AddComment>(Id::kAddComment, "AddComment"),
        Com::Getter<&R::Comment>(Id::kComment, "Comment"),
        Com::Method<&R::ClearNotes>(Id::kClearNotes, "ClearNotes"),
    };
    return table;
}

// The areas must not be empty, because First() takes the front one without a test.
Range::Range(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::vector<Office::CellRange> areas, RangeSpan span)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_areas(std::move(areas)), m_span(span)
{
}

// Looks the sheet up by id on every call, so a Range keeps no reference to a sheet between calls.
Office::Worksheet& Range::Sheet()
{
    return m_workbook->SheetById(m_sheetId);
}

// The new range shares this one's workbook and sheet id. The pointer that Com::Make returns is a
// temporary; IDispatchPtr takes its own reference before the expression ends, which keeps the
// object alive.
IDispatchPtr Range::Make(std::vector<Office::CellRange> areas, RangeSpan span)
{
    return IDispatchPtr(
        static_cast<Excel::Range*>(Com::Make<Range>(m_workbook, m_sheetId, std::move(areas), span).GetInterfacePtr()));
}

// Rows and columns count from 1, and both ends of an area are included: A1:B2 gives A1, B1, A2,
// B2. A cell that lies in two areas is visited twice.
void Range::ForEachCell(const std::function<void(Office::CellAddress)>& visit) const
{
    for (const Office::CellRange& area : m_areas)
        for (int32_t row = area.first.row; row <= area.last.row; ++row)
            for (int32_t column = area.first.column; column <= area.last.column; ++column)
                visit({row, column});
}

// Small areas are read cell by cell. For large ones the styles are gathered from the layers that a
// cell can take its style from, so the cost follows what the sheet stores and not the size of the
// area.
void Range::ForEachStyle(const std::function<bool(uint32_t)>& visit)
{
    Office::Worksheet& sheet = Sheet();
    // One cell, as most property reads of an update ask, has one style and nothing to tell apart.
    if (m_areas.size() == 1 && m_areas.front().CellCount() == 1)
    {
        // The answer of `visit` is not needed here, as there is no second style to stop before.
        visit(sheet.StyleAt(m_areas.front().first));
        return;
    }
    std::set<uint32_t> seen;
    // Gives true to go on. A style seen before is not passed to `visit` again; false comes back
    // only when `visit` turns down a new style.
    const auto offer = [&](uint32_t style) { return !seen.insert(style).second || visit(style); };
    for (const Office::CellRange& area : m_areas)
    {
        // The limit itself still counts as small: 256 rows by 256 columns make 65,536 cells and
        // are visited one by one.
        if (area.CellCount() <= kMostCellsToVisit)
        {
            for (int32_t row = area.first.row; row <= area.last.row; ++row)
                for (int32_t column = area.first.column; column <= area.last.column; ++column)
                    if (!offer(sheet.StyleAt({row, column})))
                        return;
            continue;
        }
        // A large area shows its first cell's style, its columns', its rows' and its stored cells' styles.
        if (!offer(sheet.StyleAt(area.first)))
            return;
        // Two column runs overlap when each starts no later than the other ends. For an area over
        // columns 3 to 5, a span of 5 to 9 is offered, as 9 >= 3 and 5 <= 5.
        for (const Office::ColumnSpan& span : sheet.Columns().Spans())
            if (span.last >= area.first.column && span.first <= area.last.column && !offer(span.style))
                return;
        // The break below leaves just the loop over one row's cells; this flag carries the stop to
        // the loop over the rows and out of the method.
        bool stopped = false;
        // The rows are ordered by number, so lower_bound goes straight to the first stored row at
        // or below the area's top, and rows that are not stored cost nothing.
        for (auto it = sheet.Cells().Rows().lower_bound(area.first.row);
             !stopped && it != sheet.Cells().Rows().end() && it->first <= area.last.row; ++it)
        {
            // A row's style counts only when the row is marked as having a format of its own.
            if (it->second.format.customFormat && !offer(it->second.format.style))
                return;
            for (const Office::Cell& cell : it->second.cells)
                if (cell.column >= area.first.column && cell.column <= area.last.column && !offer(cell.style))
                {
                    stopped = true;
                    break;
                }
        }
        if (stopped)
            return;
    }
}

// `change` maps an old style to its new one and is handed to the sheet for each area in turn.
void Range::ChangeStyle(const std::function<uint32_t(uint32_t)>& change)
{
    // Comes before the loop, so a protected sheet is refused with no area changed.
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    for (const Office::CellRange& area : m_areas)
    {
        // The model takes whole columns as running to its last row; a sheet kept shorter still means all of them.
        Office::CellRange whole = area;
        // With sheetRows at 65,536, an area over rows 1 to 65,536 is widened to kMaxRows, while
        // one over rows 2 to 65,536 stays as it is. Without this the model would see a long block
        // of cells instead of whole columns.
        if (whole.first.row == 1 && whole.last.row == Settings().sheetRows)
            whole.last.row = Office::kMaxRows;
        sheet.ChangeStyle(whole, change);
    }
    sheet.MarkChanged();
    m_workbook->Changed();
}

// Looks for the sheet's protection among its elements and raises when it is switched on. A sheet
// without such an element can be written.
void Range::CheckWritable()
{
    // Read where it stands: every write asks.
    for (const Office::SheetElement& element : Sheet().Elements())
    {
        if (element.name != "sheetProtection")
            continue;
        // The element alone does not protect the sheet: its `sheet` attribute has to be 1 or true.
        // The first element of that name decides, and later ones are not looked at.
        if (element.xml.find("sheet=\"1\"") != std::string::npos ||
            element.xml.find("sheet=\"true\"") != std::string::npos)
            Refuse("The cell or chart that you are trying to change is on a protected sheet.");
        return;
    }
}

// Works from the first area alone. With both arguments they are a row and a column counted from 1
// at its top left cell; with one, the index goes by the span.
IDispatchPtr Range::Item(const VARIANT& row, const VARIANT& column)
{
    Sheet();
    const Office::CellRange& first = First();
    const int32_t columns = first.last.column - first.first.column + 1;
    int32_t rowOffset = 0;
    int32_t columnOffset = 0;
    if (!IsMissing(column))
    {
        rowOffset = Com::ValueAs<int32_t>(row) - 1;
        columnOffset = Com::ValueAs<int32_t>(column) - 1;
    }
    else
    {
        // A single index counts from 1, so 0 and below are refused before the division, which
        // would otherwise give negative offsets.
        const int32_t index = Com::ValueAs<int32_t>(row) - 1;
        if (index < 0)
            Refuse("The index is out of range");
        // Over rows, index 2 of B2:D4 is B3:D3: the area's own columns, one row further down.
        if (m_span == RangeSpan::Rows)
            return Make(
                {{{first.first.row + index, first.first.column}, {first.first.row + index, first.last.column}}});
        if (m_span == RangeSpan::Columns)
            return Make(
                {{{first.first.row, first.first.column + index}, {first.last.row, first.first.column + index}}});
        // Over cells, the index runs along each row and then down. In B2:D4, three columns wide,
        // index 5 becomes 4, which gives row offset 1 and column offset 1, so C3. Index 10 gives
        // row offset 3 and lands on B5, below the area.
        rowOffset = index / columns;
        columnOffset = index % columns;
    }
    const Office::CellAddress cell{first.first.row + rowOffset, first.first.column + columnOffset};
    // The result may lie outside the range but not outside the sheet. Offsets can be negative when
    // both arguments are given, so the lower bounds are tested too.
    if (cell.row < 1 || cell.row > Settings().sheetRows || cell.column < 1 || cell.column > Office::kMaxColumns)
        Refuse("The index is out of range");
    return Make({Office::CellRange::Of(cell)});
}

// Gives the top row of the first area, whatever the other areas are.
int32_t Range::Row()
{
    Sheet();
    return First().first.row;
}

int32_t Range::Column()
{
    Sheet();
    return First().first.column;
}

IDispatchPtr Range::Rows()
{
    Sheet();
    return Make(m_areas, RangeSpan::Rows);
}

IDispatchPtr Range::Columns()
{
    Sheet();
    return Make(m_areas, RangeSpan::Columns);
}

IDispatchPtr Range::Cells()
{
    Sheet();
    return Make(m_areas, RangeSpan::Cells);
}

// Adds up the areas by the span: A1:C4 counts 12 as cells, 4 as rows and 3 as columns. Areas that
// overlap are each counted in full.
int32_t Range::Count()
{
    Sheet();
    // Summed in 64 bits, so that the test below sees the true total. Whole columns of a long sheet
    // can pass 2,147,483,647 cells, and the cast would then give a wrong number instead of an
    // overflow error.
    int64_t count = 0;
    for (const Office::CellRange& area : m_areas)
        count += m_span == RangeSpan::Rows      ? area.last.row - area.first.row + 1
                 : m_span == RangeSpan::Columns ? area.last.column - area.first.column + 1
                                                : area.CellCount();
    if (count > std::numeric_limits<int32_t>::max())
        throw _com_error(DISP_E_OVERFLOW);
    return static_cast<int32_t>(count);
}

// Both parts are absolute unless the caller says otherwise. The two unnamed arguments have no
// effect on the result.
std::string Range::Address(const VARIANT& rowAbsolute, const VARIANT& columnAbsolute, const VARIANT&,
                           const VARIANT& external, const VARIANT&)
{
    Office::Worksheet& sheet = Sheet();
    std::string address = RangeAddress(m_areas, ArgumentOr(rowAbsolute, true), ArgumentOr(columnAbsolute, true));
    // For B3 on Sheet1 of a workbook named Book1.xlsx this gives [Book1.xlsx]Sheet1!$B$3.
    if (ArgumentOr(external, false))
        address = "[" + m_workbook->Name() + "]" + sheet.Name() + "!" + address;
    return address;
}

// B3:C5 becomes rows 3 to 5 over the full width. The Rows span makes Count answer 3 here, not the
// number of cells.
IDispatchPtr Range::EntireRow()
{
    Sheet();
    std::vector<Office::CellRange> rows;
    for (const Office::CellRange& area : m_areas)
        rows.push_back({{area.first.row, 1}, {area.last.row, Office::kMaxColumns}});
    return Make(std::move(rows), RangeSpan::Rows);
}

IDispatchPtr Range::EntireColumn()
{
    Sheet();
    std::vector<Office::CellRange> columns;
    // Ends at the sheet's own last row and not at kMaxRows, because ChangeStyle and RangeAddress
    // know whole columns by that row.
    for (const Office::CellRange& area : m_areas)
        columns.push_back({{1, area.first.column}, {Settings().sheetRows, area.last.column}});
    return Make(std::move(columns), RangeSpan::Columns);
}

// Asks about the top left cell of the first area; the other cells play no part.
IDispatchPtr Range::MergeArea()
{
    Office::Worksheet& sheet = Sheet();
    return Make({sheet.MergeAreaOf(First().first)});
}

IDispatchPtr Range::Application()
{
    Sheet();
    return IDispatchPtr(static_cast<Excel::_Application*>(&m_workbook->App()));
}

IDispatchPtr Range::Worksheet()
{
    Sheet();
    // The qualified name is needed: inside this class a bare Worksheet means this method. Each
    // call makes a new object for the same sheet id.
    return IDispatchPtr(
        static_cast<Excel::_Worksheet*>(Com::Make<ExcelServer::Worksheet>(m_workbook, m_sheetId).GetInterfacePtr()));
}

void Range::Select()
{
    Office::Worksheet& sheet = Sheet();
    m_workbook->Model().SetActiveSheet(*m_workbook->Model().IndexOf(sheet));
}

} // namespace ExcelServer
