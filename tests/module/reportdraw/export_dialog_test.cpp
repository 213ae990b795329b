// The "Send Report to Excel" and "Advanced Excel Options" dialogs, driven as a user drives them, and the check of the
// workbook that the user names.

#include "attached_module.h"
#include "host/forms/model/front_end.h"
#include "host/forms/model/object.h"
#include "host/forms/model/window.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/interfaces.h"
#include "include/platform/excel/workbook.h"
#include "include/platform/windows/modules.h"
#include "office/excel/excel_registration.h"
#include "platform/com/server_faults.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/export_dialog/export_dialog.h"
#include "src/reportdraw/export_options.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace
{

/// Runs each window through what the test says for its form, and answers messages with OK, keeping their texts.
class DialogUser final : public Forms::FrontEnd
{
public:
    // The step is looked up by form id and runs while the window is open, in place of a user. A
    // window that its step leaves open, or that has no step, is closed here, so the caller's modal
    // run comes to an end.
    void RunModal(Forms::Window& window) override
    {
        titles.push_back(window.Title());
        const auto step = steps.find(window.FormId());
        if (step != steps.end())
            step->second(window);
        if (!window.IsClosed())
            window.Close();
    }
    SHORT Ask(Forms::MessageRequest& message) override
    {
        messages.push_back(message.text);
        return 1;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return chosenFile; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }

    std::map<SHORT, std::function<void(Forms::Window&)>> steps;
    std::vector<std::string> titles;
    std::vector<std::string> messages;
    std::optional<std::string> chosenFile;
};

Forms::Object& Object(Forms::Window& window, SHORT id)
{
    Forms::Object* found = window.Find(id);
    EXPECT_NE(found, nullptr) << id;
    return *found;
}

/// False when the form refused the click.
bool Click(Forms::Window& window, SHORT id)
{
    // The caller decides whether a refusal matters: several steps expect false, others ignore the
    // answer.
    return window.Click(Object(window, id));
}

class ExportDialog : public testing::Test
{
protected:
    ExportDialog()
    {
        EXPECT_TRUE(ExcelReport::AttachModule());
        // The user's settings, with the workbook last used for each report, stay in the test's folder.
        setenv("LEDGERHAWK_SETTINGS", m_folder.Path().c_str(), 1);
        CoInitialize(nullptr);
        Forms::SetFrontEnd(&m_user);
    }
    ~ExportDialog() override
    {
        // Faults are set for the whole process, so they are cleared first, before the server goes
        // and before the next test starts. The registration is reset by hand because as a member
        // it would otherwise outlive CoUninitialize.
        Com::Faults::ClearAll();
        m_registration.reset();
        Forms::SetFrontEnd(nullptr);
        CoUninitialize();
        unsetenv("LEDGERHAWK_SETTINGS");
    }

    /// A workbook of the user's with these sheets, plus the sheets that an export adds by itself.
    std::string Workbook(const std::string& name, const std::vector<std::string>& sheets)
    {
        const std::string file = m_folder / name;
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        EXPECT_NE(holder, nullptr);
        const Xl::Workbook workbook{IDispatchPtr(holder->Workbook())};
        // The new workbook's own sheet takes the first name. Item counts from 1, so in the loop
        // below sheet i is the one named last, and the names stand in the order given.
        workbook.ActiveSheet().SetName(sheets.front());
        for (std::size_t i = 1; i < sheets.size(); ++i)
            workbook.Worksheets().AddAfter(workbook.Worksheets().Item(static_cast<int32_t>(i))).SetName(sheets[i]);
        // Each of these goes in directly after the first sheet, so they stand between the user's
        // sheets: with "Summary" and "Data", the latter ends up fifth. A list that did not leave
        // them out would show it at another place.
        for (const char* own : {"Ledgerhawk Desktop Export Tips", "P&L_Log", "P&L_Original"})
            workbook.Worksheets().AddAfter(workbook.Worksheets().Item(1)).SetName(own);
        workbook.Save();
        // The workbook is closed before its holder is released, so that the dialog under test
        // finds the file on disk and not open.
        workbook.Close(false);
        ReleaseExcelWorkbook(holder);
        return file;
    }

    DialogUser m_user;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration = OfficeServers::RegisterExcel();
    Testing::ScratchFolder m_folder;
};

TEST_F(ExportDialog, AWorkbookPathIsAcceptedOnlyForAnExistingWorkbookThatFits)
{
    // The files are empty: what is checked is the name, the extension and that the file exists,
    // not what is in it.
    m_folder.Write("book.XLS", "");
    m_folder.Write("report.xlsx", "");
    m_folder.Write("macros.xlsm", "");
    const std::string folder = m_folder.Path().string() + "/";
    // A name that only the appended extension would push past the field.
    const std::string longName = std::string(kExcelPathChars - 1 - folder.size() - 2, 'n');
    // The path without its extension has kExcelPathChars - 3 characters and fits the buffer. With
    // the four of ".XLS" it would have kExcelPathChars + 1, so it is refused although the file
    // exists.
    m_folder.Write(longName + ".XLS", "");
    // A refused path has to come back as it was given; of the accepted ones, just the name without
    // an extension is changed.
    struct Case
    {
        std::string given;
        bool accepted;
        std::string after;
    };
    for (const Case& path :
         {Case{folder + "book", true, folder + "book.XLS"}, Case{folder + "report.xlsx", true, folder + "report.xlsx"},
          Case{folder + "macros.xlsm", false, folder + "macros.xlsm"},
          Case{folder + "missing.xlsx", false, folder + "missing.xlsx"}, Case{folder, false, folder},
          Case{folder + longName, false, folder + longName}})
    {
        // The buffer is zeroed and the length checked to be below its size, so the copied path
        // stays terminated without copying the terminator.
        char buffer[kExcelPathChars] = {};
        ASSERT_LT(path.given.size(), sizeof(buffer));
        std::memcpy(buffer, path.given.c_str(), path.given.size());
        EXPECT_EQ(ReportDraw::ValidateAndAppendExcelFile(buffer), path.accepted) << path.given;
        EXPECT_EQ(std::string(buffer), path.after);
    }
}

TEST_F(ExportDialog, ReplacingASheetOffersTheUsersSheetsAndExportsTheChoice)
{
    const std::string book = Workbook("book.xlsx", {"Summary", "Data"});
    m_user.steps[1894] = [&](Forms::Window& window) {
        Click(window, 1802);
        // "How it works" stays beside the update choice, whichever worksheet choice is made.
        const RECT update = Object(window, 1842).Rect(), link = Object(window, 1834).Rect();
        EXPECT_EQ(link.left, update.right + 5);
        EXPECT_EQ(link.top, update.top);
        EXPECT_TRUE(Object(window, 1803).Usable());
        EXPECT_FALSE(Object(window, 1825).Visible());
        EXPECT_TRUE(window.SetText(Object(window, 1803), book));
        // The workbook is named but no sheet is chosen yet, so the click is refused with one
        // message and the form stays open for the rest of the step.
        EXPECT_FALSE(Click(window, 51));
        // A failed ASSERT leaves just this lambda. RunModal then closes the window, and the checks
        // after the dialog still run.
        ASSERT_EQ(m_user.messages.size(), 1u);
        EXPECT_EQ(m_user.messages[0], "Please specify an Excel worksheet.");
        ASSERT_NE(Object(window, 1844).List(), nullptr);
        // Item 2 is "Data", though it is the fifth sheet of the workbook: the export's own three
        // sheets are not offered.
        EXPECT_TRUE(window.ChooseItem(Object(window, 1844), 2));
        Click(window, 51);
    };
    std::unique_ptr<ExcelExportOptions> options(RunSendReportToExcelDialog(true, 0, kExcelExportKeepStoredMode, 7));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->mode, kExcelExportReplaceWorksheet);
    EXPECT_STREQ(options->path, book.c_str());
    EXPECT_STREQ(options->worksheetName, "Data");
    // The mask takes both flags, so this says at once that the existing-worksheet flag is set and
    // the update flag is not.
    EXPECT_EQ(options->flags & (kExcelExistingWorksheet | kExcelUpdateWorksheet), kExcelExistingWorksheet);
    EXPECT_EQ(m_user.titles.front(), "Send Report to Excel");
}

TEST_F(ExportDialog, ExportIsRefusedUntilTheWorkbookIsNamedAndExists)
{
    std::vector<std::string> shown;
    m_user.steps[1894] = [&](Forms::Window& window) {
        Click(window, 1895);
        EXPECT_TRUE(Object(window, 1825).Usable());
        EXPECT_FALSE(Click(window, 51));
        EXPECT_TRUE(window.SetText(Object(window, 1825), m_folder / "missing.xlsx"));
        EXPECT_FALSE(Click(window, 51));
        // The messages are copied before the form is cancelled, so the comparison below covers the
        // two refusals and nothing that closing might add.
        shown = m_user.messages;
        EXPECT_FALSE(window.IsClosed());
        Click(window, 52);
    };
    EXPECT_EQ(RunSendReportToExcelDialog(true, 0, kExcelExportNewWorksheet, 7), nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"You have to specify the Excel data file.",
                                               "The specified file could not be found or is not a valid Excel file. "
                                               "Correct the pathname to the file or select a different file."}));
}

TEST_F(ExportDialog, AListOfTransactionsIsTitledPlainlyAndKeepsTheUsersFormatChoices)
{
    m_user.steps[1894] = [&](Forms::Window& window) {
        EXPECT_EQ(window.Title(), "Export");
        Click(window, 51);
    };
    // The second argument, 1 here and 0 in the other tests, is what makes the title "Export" and
    // takes the three format flags out of the result.
    std::unique_ptr<ExcelExportOptions> options(RunSendReportToExcelDialog(true, 1, kExcelExportNewWorksheet, 3));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->flags & (kExcelSpaceBetweenColumns | kExcelKeepRowHeights | kExcelAutoOutline), 0u);
    EXPECT_NE(options->flags & kExcelIncludeGuideSheet, 0u);
    EXPECT_EQ(options->path[0], '\0');
    // The stored words were not changed by the export of the list.
    std::unique_ptr<ExcelExportOptions> later(RunSendReportToExcelDialog(false, 0, kExcelExportNewWorksheet, 3));
    // With false as first argument no form may come up: the step above is still set, and its title
    // check would fail for a report of kind 0, whose title is "Send Report to Excel".
    EXPECT_NE(later->flags & (kExcelSpaceBetweenColumns | kExcelKeepRowHeights), 0u);
}

TEST_F(ExportDialog, WithoutExcelOnlyTheCommaSeparatedFileCanBeChosen)
{
    // Excel has to be absent before the dialog opens, since the form's choices are checked as soon
    // as the step begins.
    Com::Faults::MakeAbsent(Excel::kApplicationClass);
    m_user.steps[1894] = [&](Forms::Window& window) {
        for (SHORT radio : {1806, 1802, 1842})
            EXPECT_FALSE(Object(window, radio).Usable()) << radio;
        EXPECT_TRUE(Object(window, 1841).Usable());
        Click(window, 51);
    };
    std::unique_ptr<ExcelExportOptions> options(RunSendReportToExcelDialog(true, 0, kExcelExportNewWorksheet, 3));
    ASSERT_NE(options, nullptr);
    // The call asked for a new worksheet and the step clicked no choice, yet the result is the
    // comma separated file: the form moved to the one choice left.
    EXPECT_EQ(GetExcelExportMode(options.get()), kExcelExportCsvFile);
}

TEST_F(ExportDialog, AdvancedOptionsLockWhatTheModeCantChangeAndKeepItsValues)
{
    // Ids under locked must be unusable and ids under free usable when the form opens in the given
    // mode.
    struct Case
    {
        std::uint32_t mode;
        std::vector<SHORT> locked;
        std::vector<SHORT> free;
    };
    for (const Case& mode : {Case{kExcelExportUpdateWorksheet, {1811, 1813, 1812, 1814}, {1815, 1819, 1845, 1822}},
                             Case{kExcelExportCsvFile, {1811, 1815, 1819, 1845, 1855, 1820, 1821, 1822}, {}},
                             Case{kExcelExportNewWorksheet, {}, {1811, 1813, 1812, 1814, 1819}}})
    {
        ExcelExportPrefs prefs;
        ReportDraw::InitExcelExportPrefs(&prefs);
        prefs.mode = mode.mode;
        m_user.steps[1810] = [&](Forms::Window& window) {
            for (SHORT id : mode.locked)
                EXPECT_FALSE(Object(window, id).Usable()) << id;
            for (SHORT id : mode.free)
                EXPECT_TRUE(Object(window, id).Usable()) << id;
            if (mode.mode == kExcelExportUpdateWorksheet)
            {
                // The locked box shows 0 in this mode, but that is display only: after the form is
                // accepted keepFonts and keepRowHeights are still 1, so they serve again in a mode
                // that allows them.
                EXPECT_EQ(Object(window, 1811).Number(), 0);
            }
            // The filter is switched on where the form allows it. In the comma separated mode the
            // box is locked, so autoFilter stays 0 there and becomes 1 in the two other modes.
            if (Object(window, 1819).Usable())
                Click(window, 1819);
            Click(window, 51);
        };
        EXPECT_TRUE(ReportDraw::RunAdvancedExcelOptionsDialog(prefs));
        EXPECT_EQ(prefs.keepFonts, 1) << mode.mode;
        EXPECT_EQ(prefs.keepRowHeights, 1) << mode.mode;
        EXPECT_EQ(prefs.autoFilter, mode.mode == kExcelExportCsvFile ? 0 : 1) << mode.mode;
    }
}

TEST_F(ExportDialog, CancellingTheAdvancedOptionsChangesNothing)
{
    ExcelExportPrefs prefs;
    ReportDraw::InitExcelExportPrefs(&prefs);
    const ExcelExportPrefs before = prefs;
    m_user.steps[1810] = [&](Forms::Window& window) {
        Click(window, 1811);
        Click(window, 52);
    };
    EXPECT_FALSE(ReportDraw::RunAdvancedExcelOptionsDialog(prefs));
    // The whole record is compared, so a field added later is covered too.
    EXPECT_EQ(std::memcmp(&prefs, &before, sizeof(prefs)), 0);
}

} // namespace
