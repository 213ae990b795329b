/*
 * Lists the visible worksheets of a workbook file by opening it in an Excel started just for that.
 * GetExcelSheetNames drives the work: it shows a progress message, gets a new instance, opens the
 * file and reads the names into a list that the caller owns. Two guard objects undo these steps on
 * each way out, closing the workbook, quitting Excel and taking the message down.
 * GetNewInstanceExcelApplication can also be used alone, and then quitting the Excel it returns is
 * up to its caller.
 */
#include "src/frame/excelhelper/excel_instances.h"

#include "include/host/forms/progress.h"
#include "include/host/util/file_redirect.h"
#include "include/platform/excel/constants.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/intgutil/office_apps.h"
#include "src/frame/intgutil/office_messages.h"
#include "src/frame/module_instance.h"

#include <memory>

using namespace ExcelAutomation;

namespace
{

constexpr SHORT kStartingExcelCaption = 2;
// The host's progress message for this wait: its title entry, flag and layout values.
constexpr int kProgressTitle = 9;
constexpr int kProgressFlag = 1;
constexpr int kProgressReserved = -1;
constexpr int kProgressTextFollows = -2;
constexpr int kProgressEnd = -1;

/// "Starting Microsoft Excel. Please wait..." while it lives.
class StartingExcelMessage
{
public:
    StartingExcelMessage() : m_message(OpenStartingExcelMessage(kProgressCaptionTable)) {}
    ~StartingExcelMessage() { DestroyProgressMessage(m_message); }
    StartingExcelMessage(const StartingExcelMessage&) = delete;
    StartingExcelMessage& operator=(const StartingExcelMessage&) = delete;

private:
    ProgressMsgTag* m_message = nullptr;
};

/// Closes the workbook without saving and quits the Excel that was started for it, also after a failure, so that no
/// hidden Excel is left holding the user's file.
class OwnExcel
{
public:
    explicit OwnExcel(Excel::_ApplicationPtr app) : m_app(std::move(app)) {}
    ~OwnExcel()
    {
        // Close and Quit have separate handlers so that a failed Close doesn't keep Excel from
        // being told to quit. The errors are logged here because an exception leaving a destructor
        // would end the program.
        try
        {
            // Empty when the file was never opened or when Close has already run.
            if (m_workbook)
                m_workbook.Close(false);
        }
        catch (const _com_error& error)
        {
            Failure()("Could not close the workbook. HRESULT error-- %s", error.ErrorMessage());
        }
        try
        {
            As<Xl::Application>(m_app).Quit();
        }
        catch (const _com_error& error)
        {
            Failure()("Could not quit Excel. HRESULT error-- %s", error.ErrorMessage());
        }
    }
    OwnExcel(const OwnExcel&) = delete;
    OwnExcel& operator=(const OwnExcel&) = delete;

    Xl::Application Application() const { return As<Xl::Application>(m_app); }
    // Hands over the workbook to be closed; until this is called, the destructor only quits Excel.
    void Opened(Xl::Workbook workbook) { m_workbook = std::move(workbook); }
    /// Closes the workbook now, reporting a failure to the caller.
    void Close()
    {
        // The member is emptied before the call, so if closing raises an error the destructor
        // doesn't try to close the same workbook again.
        Xl::Workbook workbook = std::move(m_workbook);
        m_workbook = Xl::Workbook();
        workbook.Close(false);
    }

private:
    Excel::_ApplicationPtr m_app;
    Xl::Workbook m_workbook;
};

// Adds the names in the order of the collection, whose index starts at 1.
void ReadVisibleWorksheets(const Xl::Workbook& workbook, SheetNameList& list)
{
    const Xl::Sheets sheets = workbook.Worksheets();
    const int32_t count = sheets.Count();
    for (int32_t index = 1; index <= count; ++index)
    {
        const Xl::Worksheet sheet = sheets.Item(index);
        // An entry without the worksheet interface is passed over before its visibility or name is
        // asked for.
        if (!sheet.As<Excel::_Worksheet>())
            continue;
        // Compared with the one visible value rather than tested for non-zero, because Excel has
        // two hidden states and the very hidden one is not zero.
        if (sheet.Visible() == Excel::xlSheetVisible)
            list.names.emplace_back(sheet.Name().c_str());
    }
}

} // namespace

// Never attaches to a running Excel, unlike ExcelHelper::GetExcelApplication. `app` is set only
// when the answer is true, and a message is shown for each failure handled here.
bool GetNewInstanceExcelApplication(Excel::_ApplicationPtr& app)
{
    app = nullptr;
    IDispatch* started = nullptr;
    const HRESULT created = CreateMsoApp(kExcelProgId, &started);
    if (FAILED(created))
    {
        if (created == CO_E_CLASSSTRING)
            MSOfficeAppNotInstalled(MSIntgAppExcel);
        else
        {
            MSIntgError(OfficeMessage::kNotEnoughMemory);
            Failure()("Office Integration Error: GetNewInstanceExcelApplication HRESULT#: %x",
                      static_cast<unsigned>(created));
        }
        return false;
    }
    try
    {
        app = Excel::_ApplicationPtr(started);
        // The smart pointer holds its own reference by now, so the one from CreateMsoApp is given
        // back.
        started->Release();
        if (ExcelHelper::CheckApplicationVersion(app))
            return true;
        MSIntgError(OfficeMessage::kIncompatibleExcelVersion);
        // This instance was started here and is of no use to the caller, so it is told to quit
        // before the pointer is dropped.
        As<Xl::Application>(app).Quit();
    }
    catch (const _com_error& error)
    {
        if (error.Error() == RPC_E_CALL_REJECTED)
            MSIntgError(OfficeMessage::kExcelBusy);
        else if (error.Error() == RPC_E_SERVERFAULT)
            MSIntgError(OfficeMessage::kConnectionFailed);
        else
        {
            Failure()("Office Integration Error: GetNewInstanceExcelApplication Com Error#: %x",
                      static_cast<unsigned>(error.Error()));
            MSIntgError(OfficeMessage::kCouldNotOpen);
        }
    }
    // Reached after a version that is too old as well as after a caught error.
    app = nullptr;
    return false;
}

ProgressMsgTag* OpenStartingExcelMessage(SHORT number)
{
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kProgressCaptionTable, kStartingExcelCaption);
    // The arguments after the layout values form an open-ended list: kProgressTextFollows comes
    // right before the text, and kProgressEnd closes the list.
    return ProgressMessage(GetModuleInstance(), nullptr, 0, 0, number, kProgressTitle, kProgressFlag, kProgressReserved,
                           kProgressReserved, kProgressTextFollows, text.c_str(), kProgressEnd);
}

// `names` must be null or point to a list made with new, because it is deleted here. If the start
// or the opening fails it stays untouched. If reading or closing fails later, the answer is false
// but `names` already holds the new list, perhaps partly filled, and the caller still has to
// delete it.
bool GetExcelSheetNames(SheetNameList*& names, const char* path)
{
    // Declared first and so destroyed last: the message stays up until OwnExcel has closed the
    // workbook and told Excel to quit.
    const StartingExcelMessage progress;
    Excel::_ApplicationPtr app;
    if (!GetNewInstanceExcelApplication(app))
        return false;
    // Created only once an instance exists, since its destructor quits whatever application it was
    // given.
    OwnExcel excel(app);
    try
    {
        const Util::TString<char> file = Util::ReDirectFile::GetRedirectedFileWithSourceInfo(path, __FILE__, __LINE__);
        excel.Application().Workbooks().Open(file.c_str());
        // The workbook just opened is the active one in this fresh instance, and registering it at
        // once lets the destructor close it if a later step fails.
        excel.Opened(excel.Application().ActiveWorkbook());
        excel.Application().SetVisible(false);

        // The list is handed to the caller, who owns it; the one it held before is replaced even when the new one
        // stays empty.
        delete names;
        names = new SheetNameList();
        ReadVisibleWorksheets(excel.Application().ActiveWorkbook(), *names);
        // Closed explicitly rather than left to the destructor, which would only log a failure;
        // here it reaches the handler and makes the answer false.
        excel.Close();
        return true;
    }
    catch (const _com_error& error)
    {
        Failure()("Could not read the worksheets of the workbook. HRESULT error-- %s", error.ErrorMessage());
        return false;
    }
}
