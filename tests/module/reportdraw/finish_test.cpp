// The end of an export as the host calls it: the tips sheet, the alert sheet and the backup's warning row from the
// installation's template, saving, the working window and its cancel, and the usage event of a wide report.

#include "attached_module.h"
#include "hand_report.h"
#include "host/forms/model/front_end.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/workbook.h"
#include "include/platform/windows/modules.h"
#include "office/excel/excel_registration.h"
#include "office/excel/server_settings.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"
#include "src/reportdraw/lhexcel/template_sheets.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using ExcelReport::HandReport;

/// Answers every message, keeps what it was asked, and cancels the working window at its n-th poll when told to.
class FinishFrontEnd final : public Forms::FrontEnd
{
public:
    // Nothing is shown, so a modal window returns at once and a test can't hang waiting for a
    // user.
    void RunModal(Forms::Window&) override {}
    SHORT Ask(Forms::MessageRequest& message) override
    {
        messages.push_back(message.text);
        return 1;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
    void ProgressOpened(const Forms::ProgressState& state) override
    {
        ++opened;
        titles.push_back(state.title);
        totals.push_back(state.total);
    }
    // The finish opens a second window, "Writing formats and formulas", whose steps would
    // overwrite the drawing's count, so only the sending window's progress is kept.
    void ProgressChanged(const Forms::ProgressState& state) override
    {
        if (state.title == "Sending Report to Excel")
            done = state.done;
    }
    void ProgressClosed() override { ++closed; }
    // With cancelAtPoll at 0 the test short-circuits and polls isn't even counted, so a cancel set
    // later counts from that moment. Once the n-th poll is reached, each later poll answers true
    // as well, as long as cancelAtPoll stays set.
    bool Pump() override { return cancelAtPoll > 0 && ++polls >= cancelAtPoll; }

    std::vector<std::string> messages;
    std::vector<std::string> titles;
    // Filled together with titles, one entry for each window opened, so the same index in both
    // describes the same window.
    std::vector<LONG> totals;
    LONG done = 0;
    int opened = 0;
    int closed = 0;
    int polls = 0;
    int cancelAtPoll = 0;
};

// The third row has no figures of its own, unlike the two lines above it. Its index, 2, is what
// the cancel test passes to AfterSummaryRow, so keep the order of the rows.
HandReport SmallReport()
{
    HandReport report;
    report.rows = {{"Sales", 0, {"100.00", "200.00"}, {}, {}, true},
                   {"Fees", 0, {"5.00", "7.50"}, {}, {}, true},
                   {"Total", 0, {}, {0, 1}, {0, 0}, true}};
    return report;
}

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that can't
// be opened gives an empty string rather than an error.
std::string Bytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class Finish : public testing::Test
{
protected:
    // The members are built before this body runs, so Excel is already registered when the module
    // is attached and COM is started.
    Finish()
    {
        EXPECT_TRUE(ExcelReport::AttachModule());
        CoInitialize(nullptr);
        Forms::SetFrontEnd(&m_frontEnd);
    }
    ~Finish() override
    {
        // Reset by hand because members are destroyed only after this body, which would drop the
        // registration after CoUninitialize. The front end is a member too, so the global pointer
        // to it has to be cleared here.
        m_registration.reset();
        Forms::SetFrontEnd(nullptr);
        CoUninitialize();
    }

    /// Draws into the workbook of the path as the host does, and leaves the drawer to the test until it is ended.
    CReportDrawExcel* Draw(const HandReport& report, const std::string& file, std::uint32_t flags)
    {
        // Asked before anything is created, since the answer decides the whole path: a missing
        // file gets a new workbook and a holder, while an existing one gets a null holder and the
        // kExcelExistingWorkbook flag.
        const bool exists = std::filesystem::exists(file);
        m_holder = exists ? nullptr : CreateNewExcelFile(file.c_str(), nullptr);
        auto options = std::make_unique<ExcelExportOptions>();
        options->flags = flags | (exists ? kExcelExistingWorkbook : 0u);
        options->mode = kExcelExportNewWorksheet;
        // std::string::copy writes no terminator. At most size - 1 characters are copied, so the
        // last byte stays as make_unique left it, and the path relies on the buffer having been
        // zeroed there. A longer path is cut without a message.
        file.copy(options->path, sizeof(options->path) - 1);
        CReportDraw* drawer = nullptr;
        EXPECT_EQ(ExportExcelReport(options.get(), m_holder, nullptr, &m_host, &drawer), S_OK);
        if (drawer == nullptr)
            return nullptr;
        // The unique_ptr gives the options up only here. On the early return above it still owns
        // and frees them.
        drawer->SetPrefs(options.release());
        ExcelReport::DrawReport(*drawer, report);
        return static_cast<CReportDrawExcel*>(drawer);
    }

    /// Draws, adds the tips sheet and saves; answers whether it saved.
    bool Export(const HandReport& report, const std::string& file, std::uint32_t flags)
    {
        // A null drawer has already been reported by the expectation in Draw, so callers only see
        // false.
        CReportDrawExcel* drawer = Draw(report, file, flags);
        if (drawer == nullptr)
            return false;
        // Called whatever the flags are: without kExcelIncludeGuideSheet it still has to answer
        // S_OK, and the workbook then has no tips sheet.
        EXPECT_EQ(drawer->ExportInstructionSheet(), S_OK);
        // True for a workbook that existed before, false for one made by Draw. It must be worked
        // out before End, which sets m_holder to null.
        const bool saved = drawer->SaveExcelFile(m_holder == nullptr);
        End(drawer);
        return saved;
    }

    // The drawer is ended before the workbook it drew into is released. The holder is null for an
    // existing workbook and is passed on all the same. Clearing it lets one test export several
    // times.
    void End(CReportDraw* drawer)
    {
        ExportExcelReportEnd(drawer);
        ReleaseExcelWorkbook(m_holder);
        m_holder = nullptr;
    }

    // The script runs at top level after the workbook is loaded as book, so its lines must start
    // without indentation. What it prints comes back as text, including the newline that ends each
    // print.
    std::string Read(const std::string& file, const std::string& script)
    {
        return Testing::RunPython("import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1])\n" + script,
                                  {file});
    }

    FinishFrontEnd m_frontEnd;
    CReport m_host;
    // Set only between Draw and End, and only for a workbook that Draw created.
    ExcelWorkbookHolder* m_holder = nullptr;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration = OfficeServers::RegisterExcel();
    Testing::ScratchFolder m_folder;
};

TEST_F(Finish, TheTipsSheetComesFirstOnceAndTheReportStaysActive)
{
    const std::string file = m_folder / "tips.xlsx";
    ASSERT_TRUE(Export(SmallReport(), file, kExcelIncludeGuideSheet));
    // The file now exists, so this run takes the existing-workbook path. Three sheets are
    // expected: the tips and two reports. A fourth would mean the tips were added twice.
    ASSERT_TRUE(Export(SmallReport(), file, kExcelIncludeGuideSheet));
    // The second report's sheet stands in front of the first, and is the active one.
    EXPECT_EQ(Read(file, "names = book.sheetnames\n"
                         "print(names[0], len(names), names[-1], book.active.title == names[1])\n"
                         "tips = book.worksheets[0]\n"
                         "print(tips['A1'].value, tips['A1'].font.b)\n"
                         "print(any('All rows' in str(c.value) for c in tips['A']))"),
              "Ledgerhawk Desktop Export Tips 3 Sheet1 True\n"
              "Ledgerhawk Desktop Export Tips True\n"
              "True\n");

    const std::string without = m_folder / "without.xlsx";
    ASSERT_TRUE(Export(SmallReport(), without, 0));
    EXPECT_EQ(Read(without, "print(book.sheetnames)"), "['Sheet1']\n");
    EXPECT_TRUE(m_frontEnd.messages.empty());
}

TEST_F(Finish, TheAlertSheetStandsHiddenOnceInFrontOfTheTarget)
{
    const std::string file = m_folder / "alert.xlsx";
    CReportDrawExcel* drawer = Draw(SmallReport(), file, 0);
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(drawer->CopyAlertSheet());
    // The second call also reports success but must not add another sheet, as the list read back
    // below shows.
    EXPECT_TRUE(drawer->CopyAlertSheet());
    EXPECT_TRUE(drawer->SaveExcelFile(false));
    End(drawer);
    EXPECT_EQ(Read(file, "print([(s.title, s.sheet_state) for s in book.worksheets])"),
              "[('Alert', 'hidden'), ('Sheet1', 'visible')]\n");
}

TEST_F(Finish, TheBackupSheetGetsAYellowWarningRowAboveItsContent)
{
    const std::string file = m_folder / "backup.xlsx";
    CReportDrawExcel* drawer = Draw(SmallReport(), file, kExcelHeaderOnScreen);
    ASSERT_NE(drawer, nullptr);
    ExcelWorkbookHolder* holder = m_holder;
    const Xl::Worksheet sheet = Xl::Workbook(IDispatchPtr(holder->Workbook())).ActiveSheet();
    // The row is inserted, not written over: the company name that headed the sheet in A1 is read
    // back from A2.
    ReportDraw::WriteOriginalSheetWarning(sheet);
    // An empty worksheet must be accepted and leave the book alone.
    ReportDraw::WriteOriginalSheetWarning(Xl::Worksheet());
    EXPECT_TRUE(drawer->SaveExcelFile(false));
    End(drawer);
    EXPECT_EQ(Read(file, "s = book.worksheets[0]\n"
                         "print(s['A1'].value)\n"
                         "print(s['A1'].font.b, s['A1'].fill.fgColor.rgb)\n"
                         "print(s['A2'].value)"),
              "If you make any changes to this worksheet, you will lose them the next time you update.\n"
              "True FFFFFF00\n"
              "Acme Bookkeeping\n");
}

TEST_F(Finish, ACancelStopsTheDrawingAndNothingIsSaved)
{
    const std::string file = m_folder / "book.xlsx";
    ASSERT_TRUE(Export(SmallReport(), file, 0));
    const std::string before = Bytes(file);
    EXPECT_EQ(m_frontEnd.opened, m_frontEnd.closed);

    // Set after the first export, during which no polls were counted, so the very first poll of
    // the second drawing cancels it.
    m_frontEnd.cancelAtPoll = 1;
    CReportDrawExcel* drawer = Draw(SmallReport(), file, 0);
    // A cancel doesn't cost the drawer: it is still handed back, marked as failed, and has to be
    // ended like any other.
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(drawer->Failed());
    EXPECT_EQ(drawer->AfterSummaryRow(2, 0), 0);
    EXPECT_FALSE(drawer->SaveExcelFile(true));
    End(drawer);
    EXPECT_EQ(Bytes(file), before);
    // The finish of the first export writes its formats, formulas and names in a window of its own; the cancelled
    // one, which opens the user's workbook, first says that Excel is starting, and never gets as far as the finish.
    EXPECT_EQ(m_frontEnd.titles, (std::vector<std::string>{"Sending Report to Excel", "Writing formats and formulas",
                                                           "Sending Report to Excel", "Sending Report to Excel"}));
    // Two windows for each of the two exports, so the cancelled ones are closed too.
    EXPECT_EQ(m_frontEnd.closed, 4);
    EXPECT_TRUE(m_frontEnd.messages.empty());
}

TEST_F(Finish, TheWorkingWindowFillsOnceOverAllSheets)
{
    HandReport report;
    for (int row = 0; row < 30; ++row)
        report.rows.push_back({"Line " + std::to_string(row), 0, {"1.00"}, {}, {}, true});
    const std::int32_t sheetRows = ExcelServer::Settings().sheetRows;
    // Thirty rows at eleven a sheet fill two sheets and put eight rows on the third.
    ExcelServer::Settings().sheetRows = 15; // three sheets of eleven rows below the header
    const bool saved = Export(report, m_folder / "long.xlsx", 0);
    // The settings are shared by the whole process, so they are restored before the first
    // assertion that could leave the test.
    ExcelServer::Settings().sheetRows = sheetRows;
    ASSERT_TRUE(saved);
    ASSERT_FALSE(m_frontEnd.totals.empty());
    EXPECT_EQ(m_frontEnd.titles.front(), "Sending Report to Excel");
    // A step for every second row of the whole report, and each of them taken.
    EXPECT_EQ(m_frontEnd.totals.front(), 15);
    EXPECT_EQ(m_frontEnd.done, 15);
    EXPECT_EQ(std::count(m_frontEnd.titles.begin(), m_frontEnd.titles.end(), "Sending Report to Excel"), 1);
}

TEST_F(Finish, ColumnsThatDontFitWithSpacersLoseTheSpacersAndTheUserIsToldTheCounts)
{
    struct Case
    {
        ULONG dataColumns;
        const char* told; ///< the start of the message, or "" for none
        bool spacing;
    };
    // The workbook's sheets have 16,384 columns; with 2 row-title columns a spacer after each data column but the
    // last needs 2 + 2n - 1 of them.
    const Case cases[] = {
        {8191, "", true},
        {8192,
         "Excel allows 256 columns in a worksheet.\nThis report has 8194 columns (2 row title columns + 8192 "
         "data columns)\nLedgerhawk temporarily changed",
         false},
        {16383,
         "Excel allows 256 columns in a worksheet.\nThis report has 16385 columns (2 row title columns + 16383 "
         "data columns)\nUse \"Customize\"",
         true},
    };
    for (const Case& test : cases)
    {
        const std::string file = m_folder / ("wide" + std::to_string(test.dataColumns) + ".xlsx");
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        ASSERT_NE(holder, nullptr);
        auto options = std::make_unique<ExcelExportOptions>();
        options->flags = kExcelSpaceBetweenColumns;
        CReportDraw* drawer = nullptr;
        ASSERT_EQ(ExportExcelReport(options.get(), holder, nullptr, &m_host, &drawer), S_OK);
        drawer->SetPrefs(options.release());
        ULONG rows = 0;
        drawer->GetMaxTotalNumOfDataRows(&rows);
        // Makes the first two columns row titles, the 2 that the messages count.
        drawer->SetFirstDataColumn(2);
        m_frontEnd.messages.clear();
        drawer->DataColumnsExceedLimitMessage(test.dataColumns);
        if (*test.told == '\0')
            EXPECT_TRUE(m_frontEnd.messages.empty()) << test.dataColumns;
        else
        {
            ASSERT_EQ(m_frontEnd.messages.size(), 1u) << test.dataColumns;
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test and the rest of the message is left open.
            EXPECT_EQ(m_frontEnd.messages[0].rfind(test.told, 0), 0u) << "[" << m_frontEnd.messages[0] << "]";
        }
        const auto* excel = static_cast<CReportDrawExcel*>(drawer);
        EXPECT_EQ((excel->Options()->flags & kExcelSpaceBetweenColumns) != 0, test.spacing) << test.dataColumns;
        ExportExcelReportEnd(drawer);
        ReleaseExcelWorkbook(holder);
    }
}

TEST_F(Finish, AReportWiderThanTheOldLimitIsRecorded)
{
    struct Case
    {
        int dataColumns;
        bool recorded;
    };
    // The row-title column counts too: 255 + 1 = 256 just meets the old limit and isn't recorded,
    // while 300 + 1 = 301 is.
    for (const Case& wide : {Case{255, false}, Case{300, true}})
    {
        HandReport report;
        report.columns.clear();
        std::vector<std::string> figures;
        for (int column = 0; column < wide.dataColumns; ++column)
        {
            report.columns.push_back("C" + std::to_string(column));
            figures.push_back("1.00");
        }
        report.rows = {{"Only", 0, figures, {}, {}, true}};
        // A new sink for each width, so the count below covers this export alone.
        const Testing::RecordingTraceSink trace;
        ASSERT_TRUE(Export(report, m_folder / ("wide" + std::to_string(wide.dataColumns) + ".xlsx"), 0));
        const std::string event = "242: Feature=ExcelExportEnhanced, Columns exceeding old limit(256), Columns = " +
                                  std::to_string(wide.dataColumns + 1);
        EXPECT_EQ(std::ranges::count_if(trace.Lines(),
                                        [&](const std::string& line) { return line.find(event) != std::string::npos; }),
                  wide.recorded ? 1 : 0)
            << wide.dataColumns;
    }
}

} // namespace
