#pragma once

// The custom document properties of a workbook, and one property.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace ExcelServer
{

class Workbook;

class DocumentProperties : public Com::DispatchObject<DocumentProperties, Excel::DocumentProperties>
{
public:
    static const Com::DispatchTable<DocumentProperties>& Table();

    explicit DocumentProperties(_com_ptr_t<Workbook> workbook);

    int32_t Count();
    /// By name ignoring case, or by position from 1.
    IDispatchPtr Item(const VARIANT& index);

private:
    _com_ptr_t<Workbook> m_workbook;
};

class DocumentProperty : public Com::DispatchObject<DocumentProperty, Excel::DocumentProperty>
{
public:
    static const Com::DispatchTable<DocumentProperty>& Table();

    DocumentProperty(_com_ptr_t<Workbook> workbook, std::string name);

    std::string Name();
    _variant_t Value();
    void SetValue(const VARIANT& value);

private:
    _com_ptr_t<Workbook> m_workbook;
    std::string m_name;
};

} // namespace ExcelServer
