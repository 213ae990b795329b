#pragma once

// The shapes of a sheet's drawing: text boxes, pictures, charts and the rest.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace ExcelServer
{

class Workbook;

class Shapes : public Com::DispatchObject<Shapes, Excel::Shapes>
{
public:
    static const Com::DispatchTable<Shapes>& Table();

    Shapes(_com_ptr_t<Workbook> workbook, uint32_t sheetId);

    int32_t Count();
    /// By position from 1, or by name ignoring case.
    IDispatchPtr Item(const VARIANT& index);

private:
    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
};

class Shape : public Com::DispatchObject<Shape, Excel::Shape>
{
public:
    static const Com::DispatchTable<Shape>& Table();

    Shape(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name);

    std::string Name();
    void Delete();

private:
    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    std::string m_name;
};

} // namespace ExcelServer
