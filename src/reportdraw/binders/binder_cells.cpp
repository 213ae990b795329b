/*
 * Thin helpers that turn sheet positions and Excel's variants into plain values for the binders,
 * and pass formatting and widths on to ExcelHelper.
 */
#include "src/reportdraw/binders/binder_cells.h"

#include "include/platform/com/variant_t.h"
#include "include/platform/com/variant_value.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/lhexcel/cell_address.h"

namespace ReportDraw::Binders
{

// For example, 8.5 becomes 8 and 9.5 becomes 10.
int32_t WholeWidth(const _variant_t& width)
{
    return Com::ValueAs<int32_t>(width);
}

// This is the text as shown, not the value: a number in too narrow a column reads as "####", so
// read it before widths change.
std::string DisplayedText(const Xl::Range& cell)
{
    const _variant_t text = cell.Text();
    // Several cells of differing text answer Null; such a cell counts as empty.
    if (text.vt == VT_NULL || text.vt == VT_EMPTY)
        return {};
    return Com::ValueAs<std::string>(text);
}

LHExcelFormatInfo FormatOf(const Xl::Range& cell)
{
    LHExcelFormatInfo format;
    ExcelHelper::GetFormat(cell.As<Excel::Range>(), format);
    return format;
}

void ApplyFormatAt(const Xl::Worksheet& sheet, const std::string& address, LHExcelFormatInfo format)
{
    ExcelHelper::ApplyFormat(sheet.As<Excel::_Worksheet>(), CString(std::string_view(address)), format);
}

void ClearCellArea(const Xl::Worksheet& sheet, int32_t column, int32_t row)
{
    // Excel refuses to clear part of a merged area, so the whole area is taken; for an unmerged
    // cell that is the cell itself.
    sheet.Range(CellText(column, row)).MergeArea().Clear();
}

void SetColumnWidth(const Xl::Worksheet& sheet, int32_t column, int32_t width, bool hidden)
{
    ExcelHelper::SetColumnHiddenAndWidth(sheet.As<Excel::_Worksheet>(), ExcelHelper::FormatRangeAddress(column), width,
                                         hidden);
}

} // namespace ReportDraw::Binders
