// Inserting and deleting whole columns and rows, and hiding a column.

#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"

using namespace ExcelAutomation;

namespace
{

/// Whether a member answered a boolean True, as Insert and Delete do when they worked.
bool AnsweredTrue(const _variant_t& answer)
{
    // The type is checked before the value, because boolVal has a meaning only in a VT_BOOL
    // variant. An answer of another type counts as a failure.
    return answer.vt == VT_BOOL && answer.boolVal != VARIANT_FALSE;
}

// The first column is 0-based and the range includes its last column: 2 with a count of 3 gives
// "C:E". The count must be at least 1, or the end would fall before the start.
std::string ColumnRange(LONG firstColumn, LONG count)
{
    return ExcelHelper::ColumnIndexToLetters(firstColumn) + ":" +
           ExcelHelper::ColumnIndexToLetters(firstColumn + count - 1);
}

// Insert and Delete share this path and differ only in the member's id. Their optional argument is
// passed as missing, which leaves the choice to Excel.
bool CallOnEntireColumns(const Excel::_WorksheetPtr& sheet, LONG firstColumn, LONG count, DISPID member)
{
    const Xl::Range columns = As<Xl::Worksheet>(sheet).Range(ColumnRange(firstColumn, count)).EntireColumn();
    return AnsweredTrue(Dispatch::Call<_variant_t>(columns.GetInterfacePtr(), member, Dispatch::Missing));
}

} // namespace

bool ExcelHelper::InsertColumns(Excel::_WorksheetPtr sheet, LONG firstColumn, LONG count)
{
    return CallOnEntireColumns(sheet, firstColumn, count, Excel::DispId::kInsert);
}

bool ExcelHelper::DeleteColumns(Excel::_WorksheetPtr sheet, LONG firstColumn, LONG count)
{
    return CallOnEntireColumns(sheet, firstColumn, count, Excel::DispId::kDelete);
}

bool ExcelHelper::InsertRows(Excel::_WorksheetPtr sheet, LONG firstRow, LONG count)
{
    // Rows are 1-based here, unlike the column index of InsertColumns: row 5 with a count of 2
    // gives "5:6".
    const std::string rows = std::to_string(firstRow) + ":" + std::to_string(firstRow + count - 1);
    const Xl::Range entire = As<Xl::Worksheet>(sheet).Range(rows).EntireRow();
    return AnsweredTrue(
        Dispatch::Call<_variant_t>(entire.GetInterfacePtr(), Excel::DispId::kInsert, Dispatch::Missing));
}

bool ExcelHelper::SetColumnHiddenAndWidth(Excel::_WorksheetPtr sheet, const CString& range, LONG width, bool hidden)
{
    const Xl::Range cells = As<Xl::Worksheet>(sheet).Range(std::string(range.GetString()));
    // Hiding applies to the entire columns that the range touches, so a range of a few cells is
    // enough to name them.
    cells.EntireColumn().SetHidden(hidden);
    Dispatch::Put(cells.GetInterfacePtr(), Excel::DispId::kColumnWidth, static_cast<int32_t>(width));
    return true;
}
