#pragma once

// The window of a workbook: how its active sheet is shown (gridlines, split and frozen panes), as the sheet's view
// keeps it in the file.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"
#include "office/workbook/sheet_settings.h"

namespace ExcelServer
{

class Workbook;

class Window : public Com::DispatchObject<Window, Excel::Window>
{
public:
    static const Com::DispatchTable<Window>& Table();

    explicit Window(_com_ptr_t<Workbook> workbook);

    bool DisplayGridlines();
    void SetDisplayGridlines(bool show);
    bool Split();
    void SetSplit(bool split);
    int32_t SplitColumn();
    void SetSplitColumn(int32_t columns);
    int32_t SplitRow();
    void SetSplitRow(int32_t rows);
    bool FreezePanes();
    void SetFreezePanes(bool freeze);

private:
    Office::Panes Read();
    void Write(const Office::Panes& panes);

    _com_ptr_t<Workbook> m_workbook;
};

} // namespace ExcelServer
