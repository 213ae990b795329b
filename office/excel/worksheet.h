/*
 * Declares two COM dispatch objects, one for a worksheet and one for a chart sheet, which hold no
 * sheet data themselves. Each pairs a counted pointer to its workbook with a sheet id, and its
 * Sheet() hands out an Office::Worksheet by reference. Each class also passes itself to the
 * dispatch base and has a static dispatch table typed on itself.
 */
#pragma once

// A worksheet: its name and place, its cells by range, and the collections that belong to it.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace Office
{
// ExcelServer has a class of the same name, so inside that namespace a plain Worksheet means the
// COM object and this one must be written Office::Worksheet.
class Worksheet;
}

namespace ExcelServer
{

class Workbook;

class Worksheet : public Com::DispatchObject<Worksheet, Excel::_Worksheet>
{
public:
    static const Com::DispatchTable<Worksheet>& Table();

    Worksheet(_com_ptr_t<Workbook> workbook, uint32_t sheetId);

    std::string Name();
    void SetName(const std::string& name);
    int32_t Index();
    int32_t Visible();
    void SetVisible(int32_t visibility);
    void Activate();
    void Select(const VARIANT& replace);
    void Copy(const VARIANT& before, const VARIANT& after);
    bool Delete();
    IDispatchPtr Application();
    IDispatchPtr Range(const VARIANT& first, const VARIANT& last);
    IDispatchPtr Cells();
    IDispatchPtr Rows();
    IDispatchPtr Columns();
    IDispatchPtr UsedRange();
    IDispatchPtr Names();
    IDispatchPtr Shapes();
    IDispatchPtr OleObjects(const VARIANT& index);
    IDispatchPtr PageSetup();
    void ShowAllData();

    Office::Worksheet& Sheet();
    const _com_ptr_t<Workbook>& Book() const { return m_workbook; }

private:
    // A counted pointer: the workbook object lives at least as long as this sheet object.
    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
};

/// A chart sheet: a sheet of the workbook that refuses the worksheet interface.
class ChartSheet : public Com::DispatchObject<ChartSheet>
{
public:
    static const Com::DispatchTable<ChartSheet>& Table();

    ChartSheet(_com_ptr_t<Workbook> workbook, uint32_t sheetId);

    std::string Name();
    int32_t Index();
    int32_t Visible();
    void Activate();
    void Select(const VARIANT& replace);
    bool Delete();

private:
    Office::Worksheet& Sheet();

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
};

} // namespace ExcelServer
