// Finding a workbook by its file, and closing one that is open.

#include "include/host/util/file_redirect.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"

using namespace ExcelAutomation;

bool ExcelHelper::GetWorkbook(const CString& path, Excel::_WorkbookPtr& workbook)
{
    try
    {
        const _bstr_t name(path.GetString());
        IMonikerPtr moniker;
        IBindCtxPtr context;
        if (FAILED(CreateFileMoniker(name, &moniker)) || FAILED(CreateBindCtx(0, &context)))
            return false;
        workbook = nullptr;
        // Binding the file's moniker gives the workbook that is open for it, or opens it.
        return SUCCEEDED(moniker->BindToObject(context, nullptr, IidOf<Excel::_Workbook>(), AsOut(&workbook)));
    }
    catch (const _com_error& error)
    {
        Failure()("Could not get the workbook. HRESULT error-- %s", error.ErrorMessage());
        return false;
    }
}

bool ExcelHelper::CloseWorkbookIfOpen(const char* path, Excel::_ApplicationPtr& app)
{
    if (!app)
        return true;
    const Util::TString<char> file =
        Util::ReDirectFile::GetRedirectedFileWithSourceInfo(path != nullptr ? path : "", __FILE__, __LINE__);
    const Xl::Workbooks workbooks = As<Xl::Application>(app).Workbooks();
    // The newest workbook of that name is the one to close; the comparison minds case, as Excel's names do.
    for (int32_t index = workbooks.Count(); index >= 1; --index)
    {
        const Xl::Workbook workbook = workbooks.Item(index);
        if (workbook.FullName() == file.c_str())
        {
            workbook.Close(false);
            return true;
        }
    }
    return true;
}
