#pragma once

// The sheets of a workbook (all of them, or only the worksheets): counting, finding and adding them.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

namespace Office
{
class Worksheet;
}

namespace ExcelServer
{

class Workbook;

/// The automation object of a sheet: a worksheet, or a chart sheet, which has no worksheet interface.
IDispatchPtr SheetObject(const _com_ptr_t<Workbook>& workbook, Office::Worksheet& sheet);

class Sheets : public Com::DispatchObject<Sheets, Excel::Sheets>
{
public:
    static const Com::DispatchTable<Sheets>& Table();

    Sheets(_com_ptr_t<Workbook> workbook, bool worksheetsOnly);

    int32_t Count();
    /// By position from 1, or by name ignoring case; DISP_E_BADINDEX when there is none.
    IDispatchPtr Item(const VARIANT& index);
    /// A new worksheet before `before`, after `after`, or else before the active sheet; it becomes active.
    IDispatchPtr Add(const VARIANT& before, const VARIANT& after, const VARIANT& count, const VARIANT& type);

private:
    std::vector<size_t> Members();

    _com_ptr_t<Workbook> m_workbook;
    bool m_worksheetsOnly;
};

} // namespace ExcelServer
