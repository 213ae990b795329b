#pragma once

// The defined names of a sheet, and one name.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace Office
{
struct DefinedName;
}

namespace ExcelServer
{

class Workbook;

class Names : public Com::DispatchObject<Names, Excel::Names>
{
public:
    static const Com::DispatchTable<Names>& Table();

    Names(_com_ptr_t<Workbook> workbook, uint32_t sheetId);

    int32_t Count();
    /// By position from 1, alphabetical, hidden names too; or by name ignoring case.
    IDispatchPtr Item(const VARIANT& index, const VARIANT& indexLocal, const VARIANT& refersTo);
    /// Adds the name, or gives the one of that name on this sheet the new reference.
    IDispatchPtr Add(const VARIANT& name, const VARIANT& refersTo, const VARIANT& visible, const VARIANT& macroType,
                     const VARIANT& shortcutKey, const VARIANT& category, const VARIANT& nameLocal,
                     const VARIANT& refersToLocal, const VARIANT& categoryLocal, const VARIANT& refersToR1C1,
                     const VARIANT& refersToR1C1Local);

private:
    IDispatchPtr NameObject(const std::string& name);

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
};

class Name : public Com::DispatchObject<Name, Excel::Name>
{
public:
    static const Com::DispatchTable<Name>& Table();

    Name(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name);

    /// Qualified by its sheet: "Sheet1!Total", "'My sheet'!Total".
    std::string QualifiedName();
    /// The reference or constant as a formula: "=Sheet1!$B$3", "=TRUE", "=5", "=\"text\"".
    std::string RefersTo();
    bool Visible();
    void SetVisible(bool visible);
    void Delete();

private:
    const Office::DefinedName& Defined();

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    std::string m_name;
};

} // namespace ExcelServer
