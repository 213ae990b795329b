#pragma once

// The open workbooks of an application: adding, opening, counting and finding them.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace ExcelServer
{

class Application;
class Workbook;

/// A new workbook of the application with that many empty sheets, active.
_com_ptr_t<Workbook> AddWorkbook(const _com_ptr_t<Application>& application, int32_t sheets);

class Workbooks : public Com::DispatchObject<Workbooks, Excel::Workbooks>
{
public:
    static const Com::DispatchTable<Workbooks>& Table();

    explicit Workbooks(_com_ptr_t<Application> application);

    /// A new workbook, or one made from a template file.
    IDispatchPtr Add(const VARIANT& templateFile);
    IDispatchPtr Open(const std::string& file, const VARIANT& updateLinks, const VARIANT& readOnly,
                      const VARIANT& format, const VARIANT& password, const VARIANT& writePassword,
                      const VARIANT& ignoreReadOnly, const VARIANT& origin, const VARIANT& delimiter,
                      const VARIANT& editable, const VARIANT& notify, const VARIANT& converter,
                      const VARIANT& addToMru);
    int32_t Count() const;
    /// By position from 1, or by name ignoring case.
    IDispatchPtr Item(const VARIANT& index);

private:
    _com_ptr_t<Application> m_application;
};

} // namespace ExcelServer
