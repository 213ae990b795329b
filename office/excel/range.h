#pragma once

// A range of cells of one sheet: one or more rectangular areas, seen as cells, as rows or as columns.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"
#include "office/workbook/cell_reference.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Office
{
class Worksheet;
}

namespace ExcelServer
{

class Workbook;

/// What Count and Item go by.
enum class RangeSpan
{
    Cells,
    Rows,
    Columns,
};

class Range : public Com::DispatchObject<Range, Excel::Range>
{
public:
    static const Com::DispatchTable<Range>& Table();

    Range(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::vector<Office::CellRange> areas,
          RangeSpan span = RangeSpan::Cells);

    // Values and formulas (range_values.cpp).
    _variant_t Value(const VARIANT& dataType);
    void SetValue(const VARIANT& dataType, const VARIANT& value);
    _variant_t Value2();
    void SetValue2(const VARIANT& value);
    _variant_t Text();
    _variant_t Formula();
    void SetFormula(const VARIANT& formula);
    _variant_t FormulaR1C1();
    void SetFormulaR1C1(const VARIANT& formula);
    _variant_t HasFormula();

    // Shape (range.cpp).
    IDispatchPtr Item(const VARIANT& row, const VARIANT& column);
    int32_t Row();
    int32_t Column();
    IDispatchPtr Rows();
    IDispatchPtr Columns();
    IDispatchPtr Cells();
    int32_t Count();
    std::string Address(const VARIANT& rowAbsolute, const VARIANT& columnAbsolute, const VARIANT& style,
                        const VARIANT& external, const VARIANT& relativeTo);
    IDispatchPtr EntireRow();
    IDispatchPtr EntireColumn();
    IDispatchPtr MergeArea();
    IDispatchPtr Application();
    IDispatchPtr Worksheet();
    void Select();

    // Formats (range_formats.cpp).
    _variant_t NumberFormat();
    void SetNumberFormat(const std::string& format);
    IDispatchPtr Font();
    IDispatchPtr Interior();
    IDispatchPtr Borders();
    _variant_t HorizontalAlignment();
    void SetHorizontalAlignment(int32_t alignment);
    _variant_t VerticalAlignment();
    void SetVerticalAlignment(int32_t alignment);
    _variant_t WrapText();
    void SetWrapText(bool wrap);
    void Clear();
    void ClearContents();
    void ClearFormats();

    // Rows and columns (range_structure.cpp).
    _variant_t Insert(const VARIANT& shift, const VARIANT& copyOrigin);
    _variant_t Delete(const VARIANT& shift);
    _variant_t Hidden();
    void SetHidden(bool hidden);
    _variant_t ColumnWidth();
    void SetColumnWidth(double width);
    /// The width of the range's first area in points.
    double Width();
    _variant_t RowHeight();
    void SetRowHeight(double height);
    void SetUseStandardWidth(bool standard);
    void SetUseStandardHeight(bool standard);
    void AutoFit();
    /// Puts a filter on the range, or takes the sheet's filter away when it has one.
    _variant_t AutoFilter(const VARIANT& field, const VARIANT& criteria, const VARIANT& op, const VARIANT& criteria2,
                          const VARIANT& visibleDropDown);
    /// Groups the rows that sums add up under the rows of their sums.
    void AutoOutline();
    void ClearOutline();

    // Searching (range_find.cpp).
    IDispatchPtr Find(const VARIANT& what, const VARIANT& after, const VARIANT& lookIn, const VARIANT& lookAt,
                      const VARIANT& order, const VARIANT& direction, const VARIANT& matchCase,
                      const VARIANT& matchByte, const VARIANT& searchFormat);
    IDispatchPtr FindNext(const VARIANT& after);

    // Notes (range_comments.cpp).
    IDispatchPtr AddComment(const VARIANT& text);
    IDispatchPtr Comment();
    void ClearNotes();

    // For the objects of the range's formats.
    Office::Worksheet& Sheet();
    Workbook& Book() { return *m_workbook; }
    const std::vector<Office::CellRange>& Areas() const { return m_areas; }
    /// Every cell of the areas, row by row, with its position within its area from 0.
    void ForEachCell(const std::function<void(Office::CellAddress)>& visit) const;
    /// The distinct styles that the cells of the range show, without visiting every empty cell of whole rows and
    /// columns; `visit` answers false to stop.
    void ForEachStyle(const std::function<bool(uint32_t style)>& visit);
    /// Changes the style of every cell, through the sheet's layered formats.
    void ChangeStyle(const std::function<uint32_t(uint32_t)>& change);
    /// Raises when the sheet is protected.
    void CheckWritable();

private:
    IDispatchPtr Make(std::vector<Office::CellRange> areas, RangeSpan span = RangeSpan::Cells);
    const Office::CellRange& First() const { return m_areas.front(); }
    /// AutoFilter for one field of the sheet's filter: its arrow shown or hidden.
    _variant_t FilterField(const VARIANT& field, const VARIANT& criteria, const VARIANT& criteria2,
                           const VARIANT& visibleDropDown);
    void WriteText(Office::CellAddress cell, std::string_view text, bool r1c1);
    /// Writes one value; a text is made in `text`, which a block's values share.
    void WriteVariant(Office::CellAddress cell, const VARIANT& value, bool r1c1, std::string& text);
    void WriteAll(const VARIANT& value, bool r1c1);
    _variant_t ReadAll(const std::function<_variant_t(Office::CellAddress)>& read);
    _variant_t FormulaOf(Office::CellAddress cell, bool r1c1);
    _variant_t SharedFormulaText(Office::CellAddress cell, int32_t group, bool r1c1);

    IDispatchPtr Next(Office::CellAddress after);
    bool Matches(const struct CellSearch& search, Office::CellAddress cell);

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    std::vector<Office::CellRange> m_areas;
    RangeSpan m_span;
};

/// The range that a text names on a sheet: "B3", "$B$3:C9", "=Sheet1!B3", "D:D", "12:12", "A1,B5", a defined name.
/// Raises for a text that names no range of that sheet.
std::vector<Office::CellRange> ParseRangeText(Workbook& workbook, Office::Worksheet& sheet, std::string_view text);

/// The areas as the address of a range: "$B$3:$C$9", "$D:$D", "$12:$12", joined by commas.
std::string RangeAddress(const std::vector<Office::CellRange>& areas, bool rowAbsolute, bool columnAbsolute);

} // namespace ExcelServer
