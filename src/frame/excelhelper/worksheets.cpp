// Finding, copying and deleting sheets.

#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"

using namespace ExcelAutomation;

namespace
{

/// The sheet of that name as a worksheet; empty for a chart sheet. Raises for a name the workbook lacks.
Excel::_WorksheetPtr SheetNamed(const Excel::_WorkbookPtr& workbook, const CString& name)
{
    return As<Xl::Workbook>(workbook).Sheets().Item(std::string(name.GetString())).As<Excel::_Worksheet>();
}

/// Turns Excel's alerts off while it lives, and always puts them back as they were.
class QuietAlerts
{
public:
    explicit QuietAlerts(const Excel::_ApplicationPtr& app) : m_app(As<Xl::Application>(app))
    {
        m_saved = m_app.DisplayAlerts();
        m_app.SetDisplayAlerts(false);
    }
    ~QuietAlerts()
    {
        try
        {
            m_app.SetDisplayAlerts(m_saved);
        }
        catch (const _com_error& error)
        {
            Failure()("Could not restore DisplayAlerts. HRESULT error-- %s", error.ErrorMessage());
        }
    }
    QuietAlerts(const QuietAlerts&) = delete;
    QuietAlerts& operator=(const QuietAlerts&) = delete;

private:
    Xl::Application m_app;
    bool m_saved = true;
};

} // namespace

bool ExcelHelper::GetWorksheet(Excel::_WorkbookPtr& workbook, const CString& name, Excel::_WorksheetPtr& sheet)
{
    try
    {
        sheet = SheetNamed(workbook, name);
        return true;
    }
    catch (const _com_error& error)
    {
        Failure()("Could not get the worksheet. HRESULT error-- %s", error.ErrorMessage());
        return false;
    }
}

bool ExcelHelper::GetSheetByName(Excel::_WorkbookPtr workbook, const CString& name, Excel::_WorksheetPtr& sheet)
{
    if (!workbook || name.IsEmpty())
        return false;
    try
    {
        sheet = SheetNamed(workbook, name);
        return true;
    }
    catch (const _com_error&)
    {
        // A sheet of that name is simply not there; the callers make it.
        return false;
    }
}

bool ExcelHelper::CopyWorksheet(Excel::_WorksheetPtr source, Excel::_WorkbookPtr target, Excel::_WorksheetPtr before,
                                Excel::_WorksheetPtr& copy)
{
    const Xl::Worksheet sheet = As<Xl::Worksheet>(source);
    sheet.CopyBefore(As<Xl::Worksheet>(before));
    copy = SheetNamed(target, CString(sheet.Name().c_str()));
    return true;
}

bool ExcelHelper::CopySheetToWorkbook(Excel::_WorkbookPtr workbook, Excel::_WorksheetPtr sheet,
                                      Excel::_WorksheetPtr& copy)
{
    if (!workbook || !sheet)
        return false;
    bool copied = false;
    try
    {
        const Xl::Worksheet source = As<Xl::Worksheet>(sheet);
        source.CopyBefore(source);
        copied = true;
        const Xl::Workbook book = As<Xl::Workbook>(workbook);
        copy = book.ActiveSheet().As<Excel::_Worksheet>();
        if (VersionNumber(Xl::Application(book.Application()).Version()) < kSelfSelectingVersion)
            source.Select();
    }
    catch (const _com_error&)
    {
        // The copy may already stand; the caller learns from the result whether it was made.
    }
    return copied;
}

bool ExcelHelper::DeleteWorksheet(Excel::_ApplicationPtr app, Excel::_WorksheetPtr sheet)
{
    if (!app || !sheet)
        return false;
    try
    {
        const QuietAlerts quiet(app);
        return As<Xl::Worksheet>(sheet).Delete();
    }
    catch (const _com_error& error)
    {
        Failure()("Could not delete the worksheet. HRESULT error-- %s", error.ErrorMessage());
        return false;
    }
}
