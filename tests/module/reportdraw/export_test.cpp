// A report drawn into a real workbook, saved, and read back by independent readers: the totals must be formulas
// whose results are the host's figures, on one sheet and across the sheets of a long report.

#include "attached_module.h"
#include "hand_report.h"
#include "host/company/company.h"
#include "host/forms/model/front_end.h"
#include "host/settings/session.h"
#include "include/host/core/notify.h"
#include "include/host/module/functions_interface.h"
#include "include/host/settings/preferences.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/interfaces.h"
#include "include/platform/excel/workbook.h"
#include "office/excel/excel_registration.h"
#include "office/excel/server_settings.h"
#include "platform/com/server_faults.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace
{

using ExcelReport::HandReport;
using ExcelReport::HandRow;

/// Answers every message and keeps what it was asked.
class AnsweringFrontEnd final : public Forms::FrontEnd
{
public:
    // No window is driven in these tests; a form that came up would return at once, without a
    // choice.
    void RunModal(Forms::Window&) override {}
    SHORT Ask(Forms::MessageRequest& message) override
    {
        // Text and number go into two lists at the same index, so a test can pick messages by
        // number and then read their texts. The answer is 1 unless a test changes m_answer; 2
        // declines a replace.
        m_messages.push_back(message.text);
        m_numbers.push_back(message.number);
        return m_answer;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
    void ProgressOpened(const Forms::ProgressState& state) override
    {
        // The entry holds the text, or the title where there is no text, so the two kinds of
        // progress window can be told apart in one list. The title is kept apart as well, for the
        // window whose text hides it.
        m_progress.push_back("open " + (state.text.empty() ? state.title : state.text));
        m_progressTitles.push_back(state.title);
    }
    void ProgressClosed() override { m_progress.push_back("closed"); }

    std::vector<std::string> m_messages;
    std::vector<LONG> m_numbers;
    std::vector<std::string> m_progress;
    std::vector<std::string> m_progressTitles;
    SHORT m_answer = 1;
};

// The index lists in the total rows count report rows from 0, and the list after them holds a sign
// for each, 0 to add and 1 to subtract. "Net Income" is row 3 less row 7: for January 1,500.50 -
// 480.00 = 1,020.50. With the header and titles on the sheet, report row n stands in sheet row n +
// 5. Inserting a row here shifts those indexes and the cell addresses that the tests expect.
HandReport ProfitAndLoss()
{
    HandReport report;
    report.rows = {
        {"Income", 0, {}, {}, {}, true},
        {"Sales", 1, {"1,200.00", "950.25"}, {}, {}, true},
        {"Consulting", 1, {"300.50", "0.00"}, {}, {}, true},
        {"Total Income", 0, {}, {1, 2}, {0, 0}, true},
        {"Expense", 0, {}, {}, {}, true},
        {"Rent", 1, {"500.00", "500.00"}, {}, {}, true},
        {"Refunds", 1, {"-20.00", "12.10"}, {}, {}, true},
        {"Total Expense", 0, {}, {5, 6}, {0, 0}, true},
        {"Net Income", 0, {}, {3, 7}, {0, 1}, true},
    };
    return report;
}

// Each test gets its own scratch folder and a server registered anew. What is shared by the whole
// process, the front end, the faults and the server's rows per sheet, is put back by the
// destructor.
class ExportTest : public testing::Test
{
protected:
    ExportTest()
    {
        EXPECT_TRUE(ExcelReport::AttachModule());
        CoInitialize(nullptr);
        Forms::SetFrontEnd(&m_frontEnd);
    }
    ~ExportTest() override
    {
        Com::Faults::ClearAll();
        // The rows per sheet belong to the server and not to the test. Without this a test that
        // sets 10 would make the reports of later tests break into pages.
        ExcelServer::Settings().sheetRows = m_sheetRows;
        m_registration.reset();
        Forms::SetFrontEnd(nullptr);
        CoUninitialize();
    }

    /// The options of one export, which the host hands to the start and then to the drawer, which keeps them.
    static std::unique_ptr<ExcelExportOptions> Options(std::uint32_t flags,
                                                       ExcelExportMode mode = kExcelExportNewWorksheet,
                                                       const std::string& path = {})
    {
        auto options = std::make_unique<ExcelExportOptions>();
        options->flags = flags;
        options->mode = mode;
        // std::string::copy writes no terminator. Leaving out the last character of the field
        // keeps the zero of the value-initialised record there, however long the path is.
        path.copy(options->path, sizeof(options->path) - 1);
        return options;
    }

    /// Exports as the host does for a new file: make the file, let `draw` draw into it, save. Answers whether it saved.
    bool ExportDrawn(const std::string& file, const std::function<void(CReportDraw&)>& draw, std::uint32_t flags = 0)
    {
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        if (!holder)
            return false;
        CReportDraw* drawer = nullptr;
        auto options = Options(flags);
        // The start only borrows the options. They pass to the drawer with SetPrefs below, so on a
        // failed start the unique_ptr still owns and frees them.
        const HRESULT started = ExportExcelReport(options.get(), holder, nullptr, &m_host, &drawer);
        bool saved = false;
        if (SUCCEEDED(started) && drawer)
        {
            // Released here and not earlier: from this call on the drawer keeps the options, and a
            // second owner would free them twice.
            drawer->SetPrefs(options.release());
            draw(*drawer);
            // False goes with a workbook whose holder the caller made and releases; the exports
            // that open or make the workbook themselves save with true.
            saved = drawer->SaveExcelFile(false);
        }
        // The drawer is ended before the holder is released, because it draws into the holder's
        // workbook. The call is made without a drawer too, so a failed start takes the same way
        // out.
        ExportExcelReportEnd(drawer);
        ReleaseExcelWorkbook(holder);
        return saved;
    }

    /// Exports a hand-made report with its instruction sheet into a new file. Answers whether it saved.
    bool Export(const HandReport& report, const std::string& file, std::uint32_t flags)
    {
        // The drawing is passed in as a function, so this and the transaction tests share the same
        // start, save and end.
        return ExportDrawn(
            file,
            [&](CReportDraw& drawer) {
                ExcelReport::DrawReport(drawer, report);
                drawer.ExportInstructionSheet();
            },
            flags);
    }

    /// Exports into the workbook that the options name, as a new sheet of it or in place of the sheet named.
    /// Answers whether it saved.
    bool ExportInto(const HandReport& report, const std::string& file, std::uint32_t flags,
                    const std::string& replacing = {})
    {
        CReportDraw* drawer = nullptr;
        CReport host;
        // A name in `replacing` turns the export from a new sheet into a replacement: it adds the
        // existing-worksheet flag, changes the mode and fills the name field. The three have to
        // agree, so they all follow from the same string.
        const std::uint32_t into = flags | kExcelExistingWorkbook | (replacing.empty() ? 0u : kExcelExistingWorksheet);
        auto options = Options(into, replacing.empty() ? kExcelExportNewWorksheet : kExcelExportReplaceWorksheet, file);
        replacing.copy(options->worksheetName, sizeof(options->worksheetName) - 1);
        // No holder is given, so the start opens the workbook from the path in the options. The
        // sheet is named in the options as well and not in the third argument, which other tests
        // use.
        const HRESULT started = ExportExcelReport(options.get(), nullptr, nullptr, &host, &drawer);
        bool saved = false;
        // Both checks are needed: a declined replacement also answers S_OK, but leaves the pointer
        // as it was, here null.
        if (started == S_OK && drawer)
        {
            drawer->SetPrefs(options.release());
            ExcelReport::DrawReport(*drawer, report);
            saved = drawer->SaveExcelFile(true);
        }
        ExportExcelReportEnd(drawer);
        return saved;
    }

    // The file as raw bytes, for the tests that demand that a refused or failed export leaves it
    // unchanged to the last byte.
    static std::string Bytes(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    /// A workbook of the user's, saved with one figure on its only sheet.
    std::string UsersWorkbook(const std::string& name)
    {
        const std::string file = m_folder / name;
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        EXPECT_NE(holder, nullptr);
        const Xl::Workbook workbook{IDispatchPtr(holder->Workbook())};
        // The 42 in A1 marks the user's own sheet, so a test can tell it from the sheet that an
        // export adds.
        workbook.ActiveSheet().Range("A1").SetValue(42.0);
        workbook.Save();
        workbook.Close(false);
        ReleaseExcelWorkbook(holder);
        return file;
    }

    /// What openpyxl prints of the file: formulas as written, or their values, which must be the same as saved and
    /// as LibreOffice calculates them itself.
    std::string Read(const std::string& file, const std::string& script, bool values = false)
    {
        // With data_only openpyxl gives the results stored in the file, without it the formulas as
        // text. openpyxl calculates nothing itself, so a stored result that is wrong or absent
        // shows up.
        const auto run = [&](const std::string& target) {
            return Testing::RunPython(std::string("import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1]") +
                                          (values ? ", data_only=True" : "") + ")\n" + script,
                                      {target});
        };
        const std::string saved = run(file);
        if (!values)
            return saved;
        // The recalculated copy goes into a folder of its own, so the file under test is not
        // overwritten and can be read again afterwards.
        const std::string calculated =
            run(Testing::RecalculateWithLibreOffice(file, m_folder.Path() / "calculated").string());
        EXPECT_EQ(saved, calculated) << "the saved results differ from LibreOffice's own";
        return calculated;
    }

    // Puts the header on the sheet in rows 1 to 3 and the titles in row 4, so the report's rows
    // begin in row 5; the addresses in tests with these flags rest on that.
    static constexpr std::uint32_t kHeaderOnSheet = kExcelHeaderOnScreen | kExcelKeepFonts | kExcelAutoFitColumns;
    /// The host's one-time question before a sheet is replaced.
    static constexpr LONG kReplaceQuestion = 2200;

    AnsweringFrontEnd m_frontEnd;
    CReport m_host;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration = OfficeServers::RegisterExcel();
    Testing::ScratchFolder m_folder;
    // Taken when the fixture is built, before the test body can change the setting; the destructor
    // puts it back.
    std::int32_t m_sheetRows = ExcelServer::Settings().sheetRows;
};

TEST_F(ExportTest, TotalsAreFormulasWhoseResultsAreTheHostsFigures)
{
    const std::string file = m_folder / "pl.xlsx";
    ASSERT_TRUE(Export(ProfitAndLoss(), file, kHeaderOnSheet));

    // Fifteen rows are read although the report ends in row 13: the two empty ones show that
    // nothing is written below it.
    const char* cells = "sheet = book.worksheets[0]\n"
                        "for row in sheet.iter_rows(min_row=1, max_row=15):\n"
                        "    print('|'.join('' if c.value is None else str(c.value) for c in row[:3]))\n";
    EXPECT_EQ(Read(file, cells), "Acme Bookkeeping||\n"
                                 "Profit & Loss||\n"
                                 "January through February 2026||\n"
                                 "|Jan|Feb\n"
                                 "Income||\n"
                                 "Sales|1200|950.25\n"
                                 "Consulting|300.5|0\n"
                                 "Total Income|=ROUND(SUM(B6:B7),5)|=ROUND(SUM(C6:C7),5)\n"
                                 "Expense||\n"
                                 "Rent|500|500\n"
                                 "Refunds|-20|12.1\n"
                                 "Total Expense|=ROUND(SUM(B10:B11),5)|=ROUND(SUM(C10:C11),5)\n"
                                 "Net Income|=ROUND(B8-B12,5)|=ROUND(C8-C12,5)\n"
                                 "||\n"
                                 "||\n");
    // Sheet rows 8, 12 and 13 are the report rows 3, 7 and 8 of the loop below, each four header
    // and title rows and one for counting from 0 further down.
    const char* totals = "sheet = book.worksheets[0]\n"
                         "for row in (8, 12, 13):\n"
                         "    print(*('%.2f' % sheet.cell(row, column).value for column in (2, 3)))\n";
    const HandReport report = ProfitAndLoss();
    std::string expected;
    for (size_t row : {3u, 7u, 8u})
        expected += ExcelReport::HostTotal(report, report.rows[row], 0) + " " +
                    ExcelReport::HostTotal(report, report.rows[row], 1) + "\n";
    // The host's figures have thousands separators and Python's do not: "1,500.50" has to become
    // "1500.50" before the two are compared.
    std::erase(expected, ',');
    EXPECT_EQ(Read(file, totals, true), expected);
    EXPECT_EQ(Read(file, "print(book.worksheets[0]['B6'].number_format)"), "#,##0.00;-#,##0.00\n");
    // A plain export asks and reports nothing, so any message here is a fault in the export.
    EXPECT_TRUE(m_frontEnd.m_messages.empty());
}

TEST_F(ExportTest, TextsStayLiteralWhateverTheyLookLike)
{
    HandReport report = ProfitAndLoss();
    // Read as a number this title would come back as 123. The quotes that repr prints show that it
    // is still text with its zeros.
    report.rows[1].title = "00123";
    report.rows[2].title = "=1+1";
    const std::string file = m_folder / "texts.xlsx";
    ASSERT_TRUE(Export(report, file, kHeaderOnSheet));
    EXPECT_EQ(Read(file, "s = book.worksheets[0]\nprint(repr(s['A6'].value), repr(s['A7'].value))"),
              "'00123' '=1+1'\n");
}

TEST_F(ExportTest, ALongReportSpansSheetsAndItsTotalsReachAcrossThem)
{
    // Ten rows a sheet leave nine for the report below the title row. The 20 accounts and the
    // total therefore fall into pages of 9, 9 and 3 rows, with the total in row 4 of the third.
    ExcelServer::Settings().sheetRows = 10;
    HandReport report;
    // With the header in the page header, the titles stand in row 1 and the report's rows begin in
    // row 2 of each sheet.
    report.headerOnSheet = false;
    report.columns = {"Amount"};
    std::vector<LONG> all;
    for (int i = 0; i < 20; ++i)
    {
        report.rows.push_back({"Account " + std::to_string(i), 0, {std::to_string(i * 10 + 1) + ".25"}, {}, {}, true});
        all.push_back(i);
    }
    report.rows.push_back({"Total", 0, {}, all, std::vector<std::uint8_t>(all.size(), 0), true});
    const std::string file = m_folder / "long.xlsx";
    ASSERT_TRUE(Export(report, file, 0));

    // A later page is placed before the earlier one, so the last page comes first. The tests on
    // long reports address the pages by name, not by position.
    EXPECT_EQ(Read(file, "print(book.sheetnames)"), "['LH_Data_Page3', 'LH_Data_Page2', 'LH_Data_Page1']\n");
    // Each sheet prints the header of the report, once.
    EXPECT_EQ(Read(file, "for s in book.worksheets: print(repr(s.oddHeader.center.text))"),
              "'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n"
              "'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n"
              "'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n");
    const char* total = "print(book['LH_Data_Page3']['B4'].value)";
    // One range for each page: rows 2 to 10 of the two full ones and rows 2 and 3 of the last,
    // where accounts 18 and 19 stand above the total. A formula that stopped at its own sheet
    // would miss 18 of the 20 accounts.
    EXPECT_EQ(Read(file, total), "=ROUND(SUM(LH_Data_Page1!B2:B10,LH_Data_Page2!B2:B10,LH_Data_Page3!B2:B3),5)\n");
    // The sum of i * 10 + 1.25 for i from 0 to 19 is 1900 + 25, so the host prints 1,925.00.
    std::string expected = ExcelReport::HostTotal(report, report.rows.back(), 0) + "\n";
    std::erase(expected, ',');
    EXPECT_EQ(Read(file, "print('%.2f' % book['LH_Data_Page3']['B4'].value)", true), expected);
}

TEST_F(ExportTest, SpacedColumnsStandApartOnEverySheetAndTheirTotalsReachAcrossTheSheets)
{
    // The pages are the same as in the test before, 9, 9 and 3 rows, but three data columns now
    // need five sheet columns, B to F.
    ExcelServer::Settings().sheetRows = 10;
    HandReport report;
    report.headerOnSheet = false;
    report.columns = {"Jan", "Feb", "Mar"};
    std::vector<LONG> all;
    for (int i = 0; i < 20; ++i)
    {
        report.rows.push_back(
            {"Account " + std::to_string(i),
             0,
             {std::to_string(i) + ".25", std::to_string(i * 3) + ".50", std::to_string(100 - i) + ".00"},
             {},
             {},
             true});
        all.push_back(i);
    }
    report.rows.push_back({"Total", 0, {}, all, std::vector<std::uint8_t>(all.size(), 0), true});
    const std::string file = m_folder / "spaced.xlsx";
    ASSERT_TRUE(Export(report, file, kExcelSpaceBetweenColumns | kExcelAutoFitColumns | kExcelAutoFilter));

    // Each sheet has its titles in B, D and F, and the narrow columns between them stay narrow and empty.
    const char* layout = "for s in book.worksheets:\n"
                         "    print(s.title, s['B1'].value, s['D1'].value, s['F1'].value,\n"
                         "          [round(s.column_dimensions[c].width, 2) for c in 'CE'],\n"
                         "          all(s[c + str(r)].value is None for c in 'CEG' for r in range(1, 12)),\n"
                         "          [f.colId for f in s.auto_filter.filterColumn if f.hiddenButton])\n"
                         "print(book['LH_Data_Page3']['F4'].value)\n";
    // In the filter a column is counted from 0 at B, so 1 and 3 are the spacing columns C and E:
    // their buttons are hidden, those of B, D and F are not. The last line shows that the formula
    // follows the data to column F and not to D, where it would stand without spacing.
    EXPECT_EQ(Read(file, layout), "LH_Data_Page3 Jan Feb Mar [2.21, 2.21] True [1, 3]\n"
                                  "LH_Data_Page2 Jan Feb Mar [2.21, 2.21] True [1, 3]\n"
                                  "LH_Data_Page1 Jan Feb Mar [2.21, 2.21] True [1, 3]\n"
                                  "=ROUND(SUM(LH_Data_Page1!F2:F10,LH_Data_Page2!F2:F10,LH_Data_Page3!F2:F3),5)\n");
    // Built with a space after each figure, because the script prints with a space for its end and
    // no line break. The three totals are 195.00, 580.00 and 1810.00.
    std::string expected;
    for (size_t column = 0; column < report.columns.size(); ++column)
        expected += ExcelReport::HostTotal(report, report.rows.back(), column) + " ";
    std::erase(expected, ',');
    EXPECT_EQ(Read(file, "print(*('%.2f' % book['LH_Data_Page3'][c + '4'].value for c in 'BDF'), end=' ')", true),
              expected);

    // A report of one data column has nothing to space.
    report.columns = {"Amount"};
    // At most one figure is kept for each row. The minimum matters for the total row, which has no
    // figures: a plain resize to 1 would give it an empty one.
    for (HandRow& row : report.rows)
        row.figures.resize(std::min<size_t>(row.figures.size(), 1));
    const std::string single = m_folder / "single.xlsx";
    ASSERT_TRUE(Export(report, single, kExcelSpaceBetweenColumns));
    // The spacing columns are 2.21 wide, so a customised width below 3 on any sheet would be one
    // of them. With a single data column the flag has to leave none.
    EXPECT_EQ(Read(single, "print(sorted(c for s in book.worksheets for c, d in s.column_dimensions.items()\n"
                           "             if d.customWidth and d.width < 3))"),
              "[]\n");
}

TEST_F(ExportTest, AReportReplacedOnItsFirstDataPageTakesItsLaterPagesAgain)
{
    ExcelServer::Settings().sheetRows = 10;
    // Builds a report of `count` accounts whose figures run up from `base`, and a total. The base
    // tells the two exports of this test apart, as their row titles are alike.
    const auto accounts = [](int count, int base) {
        HandReport report;
        report.headerOnSheet = false;
        report.columns = {"Amount"};
        std::vector<LONG> all;
        for (int i = 0; i < count; ++i)
        {
            report.rows.push_back(
                {"Account " + std::to_string(i), 0, {std::to_string(base + i) + ".00"}, {}, {}, true});
            all.push_back(i);
        }
        report.rows.push_back({"Total", 0, {}, all, std::vector<std::uint8_t>(all.size(), 0), true});
        return report;
    };
    const std::string file = m_folder / "pages.xlsx";
    // 21 rows on pages of nine: the first export fills three pages, so the second one finds pages
    // that it needs and one that it doesn't.
    ASSERT_TRUE(Export(accounts(20, 100), file, 0));

    // 13 rows need two pages. Accounts 9 to 11 stand in rows 2 to 4 of the second, and the total
    // in row 5.
    const HandReport again = accounts(12, 500);
    CReportDraw* drawer = nullptr;
    CReport host;
    auto options = Options(kExcelExistingWorksheet, kExcelExportReplaceWorksheet, file);
    std::string sheet = "LH_Data_Page1";
    // Here the sheet is named by the third argument, not in the options. The replace question is
    // answered with the front end's default of 1, which confirms it.
    ASSERT_EQ(ExportExcelReport(options.get(), nullptr, sheet.data(), &host, &drawer), S_OK);
    ASSERT_NE(drawer, nullptr);
    drawer->SetPrefs(options.release());
    ExcelReport::DrawReport(*drawer, again);
    EXPECT_TRUE(drawer->SaveExcelFile(true));
    ExportExcelReportEnd(drawer);

    // The second page is the earlier report's, emptied and drawn again; its third page is left as it was.
    EXPECT_EQ(Read(file, "print(book.sheetnames)\n"
                         "print(book['LH_Data_Page2']['A2'].value, book['LH_Data_Page2']['A6'].value)\n"
                         "print(book['LH_Data_Page2']['B5'].value)"),
              "['LH_Data_Page3', 'LH_Data_Page2', 'LH_Data_Page1']\n"
              "Account 9 None\n"
              "=ROUND(SUM(LH_Data_Page1!B2:B10,LH_Data_Page2!B2:B4),5)\n");
    // 500 to 511 add up to 6066; figures left from the first export would change that.
    std::string expected = ExcelReport::HostTotal(again, again.rows.back(), 0) + "\n";
    std::erase(expected, ',');
    EXPECT_EQ(Read(file, "print('%.2f' % book['LH_Data_Page2']['B5'].value)", true), expected);
}

TEST_F(ExportTest, ExcelDyingHalfWayShowsOneMessageAndSavesNothing)
{
    // Each of the answers that mean that the Excel process has gone.
    constexpr HRESULT kObjectRequired = static_cast<HRESULT>(0x800A01A8);
    // Each answer gets a round of its own with a new file, since a drawer that has met a dead
    // Excel can't serve for the next one.
    for (const HRESULT answer : {RPC_S_SERVER_UNAVAILABLE, RPC_S_CALL_FAILED, RPC_S_CALL_FAILED_DNE, kObjectRequired})
    {
        const std::string file = m_folder / "dying.xlsx";
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        ASSERT_NE(holder, nullptr);
        // Taken after the file was made and before the drawing starts: the file exists all along,
        // but has to stay the one that was made here.
        const std::string original = Bytes(file);
        m_frontEnd.m_messages.clear();
        CReportDraw* drawer = nullptr;
        CReport host;
        auto options = Options(kHeaderOnSheet);
        ASSERT_EQ(ExportExcelReport(options.get(), holder, nullptr, &host, &drawer), S_OK);
        drawer->SetPrefs(options.release());
        // The fault is set after the start has answered S_OK, and on both the application and the
        // workbook, so it strikes in the drawing or the save whichever object is called.
        Com::Faults::MakeDead(Excel::kApplicationClass, 30, answer);
        Com::Faults::MakeDead(Excel::kWorkbookClass, 30, answer);
        ExcelReport::DrawReport(*drawer, ProfitAndLoss());
        EXPECT_FALSE(drawer->SaveExcelFile(false)) << answer;
        ExportExcelReportEnd(drawer);
        ReleaseExcelWorkbook(holder);
        // Cleared before the checks and the next round, which has to make a new workbook with an
        // Excel that answers.
        Com::Faults::ClearAll();

        // The drawing and the save both run on after the loss, so a message for each failed call
        // would make this list longer than one.
        EXPECT_EQ(m_frontEnd.m_messages,
                  std::vector<std::string>{"Ledgerhawk cannot export to the Excel file because the Excel program was "
                                           "terminated outside of Ledgerhawk. Try exporting again."})
            << answer;
        EXPECT_EQ(Bytes(file), original) << answer;
    }
}

TEST_F(ExportTest, AWorkbookMadeForTheReportHasItsOneSheetAndExcelIsHiddenWhileItIsDrawn)
{
    Excel::_ApplicationPtr running;
    ASSERT_TRUE(ExcelHelper::GetExcelApplication(running));
    const Xl::Application excel{IDispatchPtr(running)};
    // Three sheets in a new workbook is the user's own setting. The export has to end up with one
    // sheet without leaving that setting changed, which the check after the export shows.
    excel.SetSheetsInNewWorkbook(3);
    // The user's Excel, shown, which the export attaches to.
    excel.SetVisible(true);
    const std::string file = m_folder / "made.xlsx";
    CReportDraw* drawer = nullptr;
    CReport host;
    auto options = Options(0, kExcelExportNewWorksheet, file);
    // Neither a holder nor a flag for an existing workbook is given, so the start makes the
    // workbook at this path itself.
    ASSERT_EQ(ExportExcelReport(options.get(), nullptr, nullptr, &host, &drawer), S_OK);
    drawer->SetPrefs(options.release());
    ExcelReport::DrawReport(*drawer, ProfitAndLoss());
    EXPECT_FALSE(excel.Visible()) << "Excel is hidden while the report is drawn";
    // The save brings Excel back into view; the check right after it, before the drawer is ended,
    // shows that this doesn't wait for the end.
    EXPECT_TRUE(drawer->SaveExcelFile(true));
    EXPECT_TRUE(excel.Visible());
    ExportExcelReportEnd(drawer);

    // With no header on the sheet the titles are in row 1 and "Income" in row 2, which puts
    // "Sales" in A3.
    EXPECT_EQ(Read(file, "print(book.sheetnames, book.worksheets[0]['A3'].value)"), "['Sheet1'] Sales\n");
    EXPECT_EQ(excel.SheetsInNewWorkbook(), 3);
    // The test started this Excel and made it visible, so it also has to end it.
    excel.Quit();
}

TEST_F(ExportTest, ANewSheetInTheUsersWorkbookLeavesItsOtherSheets)
{
    const std::string file = UsersWorkbook("book.xlsx");
    ASSERT_TRUE(ExportInto(ProfitAndLoss(), file, kHeaderOnSheet));
    // The new sheet is placed first, so the report is worksheets[0] and the user's sheet, with its
    // 42, has moved to the end.
    EXPECT_EQ(Read(file, "print(len(book.sheetnames), book.worksheets[-1]['A1'].value)\n"
                         "print(book.worksheets[0]['B8'].value)"),
              "2 42\n=ROUND(SUM(B6:B7),5)\n");
    EXPECT_TRUE(m_frontEnd.m_messages.empty());
}

TEST_F(ExportTest, TargetsThatCantBeWrittenGiveOneMessageAndStayAsTheyWere)
{
    struct Target
    {
        // Each round builds its file anew through `make`, so no target depends on what an earlier
        // export did. An empty `replacing` makes ExportInto add a sheet instead of replacing one.
        const char* what;
        std::function<std::string()> make;
        /// The sheet to replace; none for a new sheet.
        std::string replacing;
        /// The one message, with "%1" for the file's path.
        std::string message;
    };
    const auto damaged = [&] { return m_folder.Write("damaged.xlsx", "PK\x03\x04 not a workbook at all"); };
    // The same damaged file gives two different messages: the wording depends on whether a sheet
    // is to be added or replaced, and just the second names the file.
    const Target targets[] = {
        {"a damaged workbook", damaged, {}, "Excel could not open the data file."},
        {"a damaged workbook replaced", damaged, "Sheet1", "Excel could not open the specified file %1."},
        // The user's own sheet is neither emptied nor renamed for a sheet that isn't there.
        {"a sheet that isn't there", [&] { return UsersWorkbook("book.xlsx"); }, "Missing",
         "Excel could not open the specified worksheet Missing in %1."},
    };
    for (const Target& target : targets)
    {
        const std::string file = target.make();
        const std::string before = Bytes(file);
        // The files in the folder are counted after the target was made, so that a temporary or
        // half-made file left behind by the failed export shows up as one too many.
        const auto files = std::distance(std::filesystem::directory_iterator(m_folder.Path()), {});
        m_frontEnd.m_messages.clear();
        m_frontEnd.m_numbers.clear();
        EXPECT_FALSE(ExportInto(ProfitAndLoss(), file, kHeaderOnSheet, target.replacing)) << target.what;
        // The question before a replacement is not an error message, and it may come in some
        // rounds and not in others. It is filtered out by its number before the messages are
        // counted.
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < m_frontEnd.m_messages.size(); ++i)
            if (m_frontEnd.m_numbers[i] != kReplaceQuestion)
                shown.push_back(m_frontEnd.m_messages[i]);
        std::string message = target.message;
        // The path is known only once the target is made, so it is put in here. A message without
        // "%1" is compared as it stands.
        if (const auto at = message.find("%1"); at != std::string::npos)
            message.replace(at, 2, file);
        EXPECT_EQ(shown, std::vector<std::string>{message}) << target.what;
        EXPECT_EQ(Bytes(file), before) << target.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), files) << target.what;
    }
    // Nothing of the failed exports stays open: the user's workbook takes a new sheet.
    EXPECT_TRUE(ExportInto(ProfitAndLoss(), m_folder / "book.xlsx", kHeaderOnSheet));
}

TEST_F(ExportTest, ATargetOpenWithUnsavedChangesIsRefused)
{
    const std::string file = UsersWorkbook("open.xlsx");
    const std::string before = Bytes(file);
    IDispatchPtr application;
    ASSERT_EQ(application.CreateInstance(Excel::kApplicationProgId, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
    // The workbook is opened in an Excel that the test holds, as if the user had it open, and the
    // value in A2 is left unsaved.
    const Xl::Workbook open = Xl::Application(application).Workbooks().Open(file);
    open.ActiveSheet().Range("A2").SetValue(7.0);

    CReportDraw* drawer = nullptr;
    CReport host;
    // No drawer will take these options over, so a temporary is enough: it lives until the call
    // has returned and is freed then.
    EXPECT_EQ(ExportExcelReport(Options(kExcelExistingWorkbook, kExcelExportNewWorksheet, file).get(), nullptr, nullptr,
                                &host, &drawer),
              kExcelWorkbookOpen);
    EXPECT_EQ(drawer, nullptr);
    EXPECT_EQ(m_frontEnd.m_messages.size(), 1u);
    // The 7 was never saved, so A2 is empty in the file. An export that saved the open workbook on
    // its way would have put it there.
    EXPECT_EQ(Read(file, "print(book.worksheets[0]['A2'].value)"), "None\n");
    EXPECT_EQ(Bytes(file), before);
    open.Close(false);
}

TEST_F(ExportTest, ATargetOpenInAnExcelThatRefusesACallIsLeftAsItWas)
{
    const std::string file = UsersWorkbook("held.xlsx");
    const std::string before = Bytes(file);
    IDispatchPtr application;
    ASSERT_EQ(application.CreateInstance(Excel::kApplicationProgId, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
    // Opened but not changed, unlike in the test before, so a start that meets no refusal can go
    // through. That is how the loop below ends.
    const Xl::Workbook open = Xl::Application(application).Workbooks().Open(file);
    // Excel refuses one call after another (a dialog of its own is up), from reaching the file to closing it: each
    // refusal gives one message and no drawer; the last ones, of the close itself, say that the file is open.
    HRESULT last = S_OK;
    // The refused call moves on by one each round. The loop ends when the start succeeds, that is
    // when `call` lies beyond the calls it makes, so each of them has been refused once without
    // the test knowing their number.
    for (unsigned call = 1;; ++call)
    {
        // Stops the test if the start never succeeds; without it the loop would have no end.
        ASSERT_LT(call, 100u);
        Com::Faults::MakeBusy(Excel::kApplicationClass, call);
        m_frontEnd.m_messages.clear();
        CReportDraw* drawer = nullptr;
        CReport host;
        const HRESULT result = ExportExcelReport(Options(kExcelExistingWorkbook, kExcelExportNewWorksheet, file).get(),
                                                 nullptr, nullptr, &host, &drawer);
        // Cleared before the result is looked at, so that ending the drawer and the next round run
        // against an Excel that answers.
        Com::Faults::ClearAll();
        if (SUCCEEDED(result))
        {
            // The successful start is ended without drawing or saving, which is why the file can
            // still be compared byte for byte at the end.
            ExportExcelReportEnd(drawer);
            break;
        }
        EXPECT_EQ(drawer, nullptr) << call;
        EXPECT_EQ(m_frontEnd.m_messages.size(), 1u) << call;
        last = result;
    }
    // The result of the last failing round, thus of the latest call that can be refused.
    EXPECT_EQ(last, kExcelWorkbookOpen);
    EXPECT_EQ(Bytes(file), before);
}

TEST_F(ExportTest, AnExcelTooOldIsNamedOnceAndTheExportStillGoesAsFarAsItCan)
{
    // Excel is not one the module supports: asked whether it is there, the answer is no; an export is told so once,
    // and goes on with it as far as that Excel lets it.
    const std::string file = UsersWorkbook("old.xlsx");
    Com::Faults::MakeOld(Excel::kApplicationClass, "7.0");
    EXPECT_FALSE(IsExcelAvailable());
    EXPECT_EQ(m_frontEnd.m_messages.size(), 1u);
    // Emptied between the two halves, so that the count after the export is the export's own and
    // not the sum of both.
    m_frontEnd.m_messages.clear();
    // The old Excel brings a message but no refusal: the export has to save, and the total below
    // has to be a formula as usual.
    EXPECT_TRUE(ExportInto(ProfitAndLoss(), file, kHeaderOnSheet));
    Com::Faults::ClearAll();
    EXPECT_EQ(m_frontEnd.m_messages.size(), 1u);
    EXPECT_EQ(Read(file, "print(book.worksheets[0]['B8'].value)"), "=ROUND(SUM(B6:B7),5)\n");
}

TEST_F(ExportTest, ReplacingASheetIsConfirmedAndALargeReportAnnounced)
{
    const std::string file = UsersWorkbook("book.xlsx");
    const std::string before = Bytes(file);
    struct Case
    {
        // `asked` lists the message numbers expected in order, and `drawer` says whether the start
        // writes the drawer pointer. The rows 1000 and 1001 stand on the two sides of the limit
        // above which a report is announced as large.
        const char* what;
        ExcelExportMode mode;
        std::uint32_t flags;
        std::int32_t rows;
        SHORT answer;
        std::vector<LONG> asked;
        bool drawer;
    };
    const Case cases[] = {
        {"a replace declined", kExcelExportReplaceWorksheet, kExcelExistingWorksheet, 10, 2, {2200}, false},
        {"a replace confirmed", kExcelExportReplaceWorksheet, kExcelExistingWorksheet, 10, 1, {2200}, true},
        {"a new sheet", kExcelExportNewWorksheet, kExcelExistingWorkbook, 1000, 1, {}, true},
        {"a long report", kExcelExportNewWorksheet, kExcelExistingWorkbook, 1001, 1, {2579}, true},
    };
    for (const Case& test : cases)
    {
        m_frontEnd.m_numbers.clear();
        m_frontEnd.m_answer = test.answer;
        CReport host;
        host.rowCount = test.rows;
        auto options = Options(test.flags, test.mode, file);
        std::string sheet = "Sheet1";
        // An address that no drawer can have, used just for comparison and never followed. It
        // shows whether the start wrote the pointer at all, which null could not, since null is
        // also what a failed start writes.
        CReportDraw* const untouched = reinterpret_cast<CReportDraw*>(&host);
        CReportDraw* drawer = untouched;
        // Declining is not an error: the answer is S_OK in this case too, and the untouched
        // pointer is the one sign that there is nothing to draw.
        EXPECT_EQ(ExportExcelReport(options.get(), nullptr, sheet.data(), &host, &drawer), S_OK) << test.what;
        EXPECT_EQ(m_frontEnd.m_numbers, test.asked) << test.what;
        EXPECT_EQ(drawer != untouched, test.drawer) << test.what;
        if (drawer != untouched)
            ExportExcelReportEnd(drawer);
    }
    EXPECT_EQ(Bytes(file), before);
}

TEST_F(ExportTest, ThatExcelIsStartingShowsUntilTheDrawingBeginsAndNeverOutlivesAFailedStart)
{
    const std::string file = UsersWorkbook("book.xlsx");
    const std::string starting = "open Starting Microsoft Excel. Please wait...";
    const auto count = [&](const std::string& entry) { return std::ranges::count(m_frontEnd.m_progress, entry); };
    m_frontEnd.m_progress.clear();
    auto options = Options(kExcelExistingWorkbook, kExcelExportNewWorksheet, file);
    CReportDraw* drawer = nullptr;
    ASSERT_EQ(ExportExcelReport(options.get(), nullptr, nullptr, &m_host, &drawer), S_OK);
    ASSERT_NE(drawer, nullptr);
    // One entry and no "closed": the message is still up when the start returns, so the user sees
    // it until the drawing begins.
    EXPECT_EQ(m_frontEnd.m_progress, std::vector<std::string>{starting});
    EXPECT_EQ(m_frontEnd.m_progressTitles.back(), "Sending Report to Excel") << "the host's message has its title";
    drawer->SetPrefs(options.release());
    ExcelReport::DrawReport(*drawer, ProfitAndLoss());
    ExportExcelReportEnd(drawer);
    // It gives way to the export's own working window, and nothing stays up.
    ASSERT_GE(m_frontEnd.m_progress.size(), 3u);
    EXPECT_EQ(m_frontEnd.m_progress[1], "closed");
    EXPECT_EQ(m_frontEnd.m_progress[2], "open Sending Report to Excel");
    // Each entry is either an opening or a "closed". As many of one as of the other means that
    // every window that was opened has been taken down.
    EXPECT_EQ(count("closed"), static_cast<std::ptrdiff_t>(m_frontEnd.m_progress.size()) - count("closed"));

    // Without an Excel to reach, the start hands out no drawer and takes the message down.
    const std::string other = UsersWorkbook("other.xlsx");
    m_frontEnd.m_progress.clear();
    Com::Faults::MakeAbsent(Excel::kApplicationClass);
    auto again = Options(kExcelExistingWorkbook, kExcelExportNewWorksheet, other);
    // The pointer starts with a value that isn't null, so the check below shows that a failed
    // start sets it to null. A declined replacement, by contrast, leaves it alone.
    drawer = reinterpret_cast<CReportDraw*>(&m_host);
    EXPECT_EQ(ExportExcelReport(again.get(), nullptr, nullptr, &m_host, &drawer), kExcelCannotOpenWorkbook);
    EXPECT_EQ(drawer, nullptr);
    EXPECT_EQ(m_frontEnd.m_progress, (std::vector<std::string>{starting, "closed"}));
    Com::Faults::ClearAll();

    // A workbook that the host made itself is drawn into at once.
    m_frontEnd.m_progress.clear();
    ASSERT_TRUE(Export(ProfitAndLoss(), m_folder / "new.xlsx", 0));
    // With a holder given there is no Excel to wait for, so the starting message must not flash
    // up.
    EXPECT_EQ(count(starting), 0);
}

TEST_F(ExportTest, ATotalTooLongForAFormulaIsTheHostsFigureMarkedRedWithOneNotice)
{
    // Alternating signs keep every cell a reference of its own, so the formula outgrows what a cell may hold.
    HandReport report;
    report.columns = {"Amount"};
    HandRow total{"Total", 0, {}, {}, {}, true};
    // References to 2000 single cells, rows 5 to 2004, with a sign between them come to about
    // 10,900 characters, over Excel's limit of 8,192 for a formula. Cells of the same sign next to
    // each other would be joined into ranges and stay far below it.
    for (int i = 0; i < 2000; ++i)
    {
        report.rows.push_back({"Line " + std::to_string(i), 0, {std::to_string(i) + ".50"}, {}, {}, true});
        total.totalOf.push_back(i);
        total.signs.push_back(static_cast<std::uint8_t>(i % 2));
    }
    // The total is added twice so that two cells meet the limit. Both get the figure and the
    // colour, but the notice comes once and names the first, B2005: four header and title rows,
    // 2000 lines and then the total.
    report.rows.push_back(total);
    report.rows.push_back(total);
    const std::string file = m_folder / "long_formula.xlsx";
    ASSERT_TRUE(Export(report, file, kHeaderOnSheet));

    // Each pair of lines gives -1, for instance 0.50 - 1.50, so the 2000 lines add up to
    // -1,000.00.
    const std::string expected = ExcelReport::HostTotal(report, total, 0);
    const char* cells = "s = book.worksheets[0]\n"
                        "for row in (2005, 2006):\n"
                        "    c = s.cell(row, 2)\n"
                        "    print('%.2f' % c.value, c.fill.fill_type, c.fill.fgColor.type, c.fill.fgColor.value)\n";
    std::string plain = expected;
    std::erase(plain, ',');
    // Colour index 3 of the palette, red, is indexed colour 10 in the saved file.
    EXPECT_EQ(Read(file, cells), plain + " solid indexed 10\n" + plain + " solid indexed 10\n");
    // The notice is the host's one-time message, naming the first such cell.
    EXPECT_EQ(m_frontEnd.m_numbers, std::vector<LONG>{2121});
    ASSERT_EQ(m_frontEnd.m_messages.size(), 1u);
    EXPECT_NE(m_frontEnd.m_messages[0].find("The formula for the cell \"B2005\" is too long"), std::string::npos)
        << m_frontEnd.m_messages[0];
}

TEST_F(ExportTest, TheReportsOwnRowTitleTextStandsBelowItInLinesAndLosesNoCharacter)
{
    const std::string filters = "Accounts: Rent, Sales, Consulting; Customers: all of them; Classes: none; "
                                "Jobs: Garden walls and the long fence along the road; Items: every one we sell";
    ReportDefTag definition;
    // The text is handed over as a function and captured by reference; the string and the
    // definition both live until the export is over.
    definition.rowTitleText = [&] { return filters; };
    m_host.definition = &definition;
    HandReport report = ProfitAndLoss();
    const std::string file = m_folder / "filters.xlsx";
    ASSERT_TRUE(Export(report, file, kHeaderOnSheet));
    // The report's nine rows stand from row 5 on; the text's two lines follow them in the row-title column.
    EXPECT_EQ(Read(file, "s = book.worksheets[0]\nprint(s['A13'].value)\nprint(s['A14'].value)\n"
                         "print(s['A15'].value)\nprint(s['A16'].value)"),
              "Net Income\nAccounts: Rent, Sales, Consulting; Customers: all of them; Classes: none;\n"
              "Jobs: Garden walls and the long fence along the road; Items: every one we sell\nNone\n");
}

TEST_F(ExportTest, CellsOfAReportWithIdentitiesGetHiddenNames)
{
    // Rows by an identifying axis (accounts by their keys), columns numbered by the report itself.
    ReportDefTag definition;
    definition.rowAxisType = 1;
    const HandReport report = ProfitAndLoss();
    // Each row gets an item with a key of its own, from 100 on. The key goes into the row's name:
    // row 0 gives LH_ROW_10000 and row 8 gives LH_ROW_10808.
    for (size_t i = 0; i < report.rows.size(); ++i)
        definition.rowItems.push_back({static_cast<std::int32_t>(100 + i)});
    m_host.definition = &definition;
    const std::string file = m_folder / "named.xlsx";
    ASSERT_TRUE(Export(report, file, kHeaderOnSheet));

    const char* names = "for item in book.defined_names.definedName:\n"
                        "    print(item.name, item.attr_text, item.hidden, item.localSheetId)\n";
    // All names are read as one text and searched for the parts below. The last part ends in a
    // comma because just the beginning of the list of data rows is given: rows 5 and 9 are absent
    // from it, as the headings "Income" and "Expense" have no figures.
    const std::string listed = Read(file, names);
    for (const char* expected :
         {"LH_COMPANY_0 Sheet1!$A$1 True 0", "LH_TITLE_2 Sheet1!$A$2 True 0", "LH_COLUMN_1 Sheet1!$B$4 True 0",
          "LH_ROW_10000 Sheet1!$A$5 True 0", "LH_ROW_10808 Sheet1!$A$13 True 0",
          "LH_DATA_0 Sheet1!$6:$6,Sheet1!$7:$7,Sheet1!$8:$8,Sheet1!$10:$10,"})
        EXPECT_NE(listed.find(expected), std::string::npos) << expected << " in\n" << listed;
}

TEST_F(ExportTest, OnlyAReportWithIdentitiesKeepsItsDefinitionInTheSheet)
{
    const std::string stored = "the report's definition";
    m_host.storedDefinition.assign(stored.begin(), stored.end());
    // The two rounds differ in the row axis alone: with 1 the cells get identities, with 70 they
    // don't. Each has its own file and definition.
    for (const std::uint32_t rowAxis : {1u, 70u})
    {
        ReportDefTag definition;
        definition.rowAxisType = rowAxis;
        for (size_t i = 0; i < ProfitAndLoss().rows.size(); ++i)
            definition.rowItems.push_back({static_cast<std::int32_t>(100 + i)});
        m_host.definition = &definition;
        const std::string file = m_folder / ("kept" + std::to_string(rowAxis) + ".xlsx");
        ASSERT_TRUE(Export(ProfitAndLoss(), file, kHeaderOnSheet));

        Excel::_WorkbookPtr book;
        // The saved file is opened again and read through ExcelHelper, so the data is checked as a
        // later export would find it and not as it was in memory.
        ASSERT_TRUE(ExcelHelper::GetWorkbook(CString(file.c_str()), book));
        Excel::_WorksheetPtr sheet;
        ASSERT_TRUE(ExcelHelper::GetWorksheet(book, CString("Sheet1"), sheet));
        // 64 bytes are more than the 23 of the stored text. The buffer's rest stays zero, so the
        // comparison below takes only the number of characters that the call reports as decoded.
        std::string blob(64, '\0');
        LONG decoded = 0;
        const bool filter =
            ExcelHelper::ReadLargeData(sheet, CString("FILTER"), blob.data(), static_cast<LONG>(blob.size()), &decoded);
        std::array<char, 24> header{};
        const bool headed = ExcelHelper::ReadLargeData(sheet, CString("HEADER"), header.data(), 24);
        // Closed without saving before Python reads the same file.
        ExcelAutomation::As<Xl::Workbook>(book).Close(false);
        // Row axis 70 gives the cells no identities, and such a report can't be exported into its sheet again.
        EXPECT_EQ(filter, rowAxis == 1) << rowAxis;
        EXPECT_EQ(headed, rowAxis == 1) << rowAxis;
        if (filter)
        {
            EXPECT_EQ(blob.substr(0, static_cast<size_t>(decoded)), stored);
        }
        EXPECT_EQ(Read(file, "print(*(n.attr_text for n in book.defined_names.definedName if n.name == "
                             "'LHMETADATASIZE'))"),
                  rowAxis == 1 ? std::to_string(stored.size()) + "\n" : "0\n");
    }
}

/// One row of a transaction body: texts by data column, and figures written as amounts.
struct TransactionRow
{
    // The number in each pair is the data column, counted from 1. Data column 1 is sheet column A
    // here, as these reports have no row titles.
    std::vector<std::pair<LONG, std::string>> texts;
    std::vector<std::pair<LONG, std::string>> amounts;
    std::vector<std::pair<LONG, std::string>> durations;
    bool checkMark = false;
    /// Anything else the engine draws in the row, after its cells.
    std::function<void(CReportDraw&, LONG row)> more;
};

/// Draws a transaction body in the engine's order, over as many sheets as the drawer's rows need.
void DrawTransactions(CReportDraw& drawer, const std::vector<TransactionRow>& rows, ULONG columns)
{
    const LONG count = static_cast<LONG>(rows.size());
    // The order of the calls from here to FinishMainReport is the one the drawer expects of the
    // engine; the loop repeats the part that belongs to one sheet.
    drawer.InitializeReport();
    ULONG sheetRows = 0;
    drawer.GetMaxTotalNumOfDataRows(&sheetRows);
    drawer.SetFirstDataColumn(0);
    drawer.SetTotalNumOfDataColumns(columns);
    // One row of each sheet goes to the column titles: of 10 rows 9 are left.
    const LONG perSheet = static_cast<LONG>(sheetRows) - 1;
    // Rounds up, so a last sheet that isn't full is counted: 23 rows at 9 to a sheet give (23 + 8)
    // / 9 = 3. A count of 0 rows would give no sheet at all.
    const int ranges = static_cast<int>((count + perSheet - 1) / perSheet);
    drawer.SetRowRangeLimit(ranges);
    for (int range = 1; range <= ranges; ++range)
    {
        drawer.InitializeMainReport(count);
        // On the first sheet the header is begun before the sheet is made active, on later sheets
        // after it.
        if (range == 1)
            drawer.InitializeHeader(), drawer.CreateAndSetActiveWorksheet(range);
        else
            drawer.CreateAndSetActiveWorksheet(range), drawer.InitializeHeader();
        // Moves on to the next range of rows. GetRowRange and LastRow below answer for this range,
        // so leaving it out would draw the same rows again.
        drawer.SetNextRowRange();
        drawer.PutHeaderText("Detail", kHeaderStyleCentre, 0, 2, 2);
        drawer.FinishHeader();
        drawer.InitializeColumnTitles();
        for (ULONG column = 1; column <= columns; ++column)
            drawer.PutColumnTitle(("C" + std::to_string(column)).c_str(), 0, 0, static_cast<LONG>(column), 0);
        drawer.FinishColumnTitles(1);
        drawer.InitializeRowTitles();
        LONG first = 0;
        drawer.GetRowRange(0, 0, count, &first);
        drawer.GetColumnRange(0, static_cast<LONG>(columns), static_cast<LONG>(columns));
        drawer.FinishRowTitles(drawer.LastRow());
        drawer.InitializeTransBody();
        // `row` counts through the whole report and not from the top of the sheet, so it serves as
        // index into `rows` and as row number for the drawer on every sheet.
        for (LONG row = first; row <= drawer.LastRow(); ++row)
        {
            drawer.PrepareTransRow(row, 0, 0);
            drawer.PrepareTransLineRow(row, 0, -1);
            const TransactionRow& cells = rows[static_cast<size_t>(row)];
            // Texts come before amounts, durations and marks whatever their columns, so a row's
            // cells don't reach the drawer from left to right. `more` runs last, when all other
            // cells of the row are written.
            for (const auto& [column, text] : cells.texts)
                drawer.PutDataCell(text.c_str(), kHeaderStyleLeft, 0, kCellText, column, row);
            for (const auto& [column, amount] : cells.amounts)
                drawer.PutDataCell(amount.c_str(), kHeaderStyleLeft, 0, kCellAmount, column, row);
            for (const auto& [column, hours] : cells.durations)
                drawer.PutDataCell(hours.c_str(), kHeaderStyleLeft, 0, kCellDuration, column, row);
            if (cells.checkMark)
                drawer.PutCellMark(4, 1, row);
            if (cells.more)
                cells.more(drawer, row);
            drawer.AfterTxRow(row, row);
        }
        drawer.FinishTransBody(drawer.LastRow());
        drawer.FinishMainReport();
    }
}

TEST_F(ExportTest, TextBlocksLoseNoCellAcrossSheetsBlocksAndDirectWrites)
{
    // A sheet of 10 rows holds 9 report rows below the titles. Column 1 mixes texts with figures and marks written
    // directly between them; column 2 has texts only on some rows, the last of them on a sheet's last row.
    ExcelServer::Settings().sheetRows = 10;
    // 23 rows make sheets of 9, 9 and 5 rows, so blocks of texts end at full sheets as well as in
    // the middle of one.
    std::vector<TransactionRow> rows(23);
    std::vector<std::string> expected;
    for (size_t row = 0; row < rows.size(); ++row)
    {
        // `one` and `two` are what Python should print for the two columns, built next to the
        // input. A figure loses its last zero there: "3.50" is read back as 3.5.
        std::string one = "Memo " + std::to_string(row);
        // The first condition that holds decides: row 11 meets this one and the next, and gets a
        // figure and no mark.
        if (row % 4 == 3)
            rows[row].amounts.push_back({1, std::to_string(row) + ".50"}), one = std::to_string(row) + ".5";
        else if (row % 5 == 1)
            rows[row].checkMark = true, one = "*";
        else
            rows[row].texts.push_back({1, row == 6 ? "=1+1" : one}), one = row == 6 ? "=1+1" : one;
        std::string two;
        if (row % 3 == 2 || row == 17)
            rows[row].texts.push_back({2, two = (row == 8 ? "00123" : "Name " + std::to_string(row))});
        expected.push_back(one + "|" + two);
    }
    const std::string file = m_folder / "blocks.xlsx";
    ASSERT_TRUE(ExportDrawn(file, [&](CReportDraw& drawer) { DrawTransactions(drawer, rows, 2); }));

    // Rows without any value are skipped, which drops the unused end of the third sheet. Each
    // report row has something in column 1, so a lost row still shows as a missing line.
    const char* cells = "for name in ('LH_Data_Page1', 'LH_Data_Page2', 'LH_Data_Page3'):\n"
                        "    sheet = book[name]\n"
                        "    for row in sheet.iter_rows(min_row=2, max_row=10, max_col=2):\n"
                        "        if any(c.value is not None for c in row):\n"
                        "            print('|'.join('' if c.value is None else str(c.value) for c in row))\n";
    // The pages are joined in report order, so a row on the wrong sheet or in the wrong place
    // fails as well as a lost one.
    std::string want;
    for (const std::string& line : expected)
        want += line + "\n";
    EXPECT_EQ(Read(file, cells), want);
    EXPECT_TRUE(m_frontEnd.m_messages.empty());
}

TEST_F(ExportTest, ABlockThatExcelRefusesAsAWholeIsWrittenCellByCell)
{
    // Excel refuses one call of the finish, each in turn. A refused block of texts or figures is written cell by
    // cell; a refused cell fails the export. Whenever the export saves, every text and figure is in its place.
    constexpr unsigned kCallsOfTheFinish = 12;
    // Texts in column 1 and figures in column 2 give one block of each kind for the finish to
    // write.
    std::vector<TransactionRow> rows(4);
    for (size_t row = 0; row < rows.size(); ++row)
    {
        rows[row].texts.push_back({1, "Memo " + std::to_string(row)});
        rows[row].amounts.push_back({2, std::to_string(row) + ".25"});
    }
    std::vector<std::string> saved;
    for (unsigned call = 1; call <= kCallsOfTheFinish; ++call)
    {
        // The fault is armed by the last row after its cells, so the calls are counted from there
        // and fall into the finish. `call` is captured by value, as the function outlives this
        // statement.
        rows.back().more = [call](CReportDraw&, LONG) { Com::Faults::MakeBusy(Excel::kApplicationClass, call); };
        const std::string file = m_folder / ("refused" + std::to_string(call) + ".xlsx");
        const bool wrote = ExportDrawn(file, [&](CReportDraw& drawer) { DrawTransactions(drawer, rows, 2); });
        // Cleared at once: a fault whose call was never reached would otherwise strike in the next
        // round's start.
        Com::Faults::ClearAll();
        m_frontEnd.m_messages.clear();
        // A refused call may fail the export, and that is allowed. What is not allowed is a file
        // that was saved with something missing, so just the saved ones are kept for the check.
        if (wrote)
            saved.push_back(file);
    }
    // Without a saved file the comparison below would compare two empty texts and prove nothing.
    ASSERT_FALSE(saved.empty());
    // All files are read in a single Python run, with one line for each, in the order in which
    // they were saved.
    const std::string shown = Testing::RunPython("import openpyxl, sys\n"
                                                 "for name in sys.argv[1:]:\n"
                                                 "    sheet = openpyxl.load_workbook(name).worksheets[0]\n"
                                                 "    print(*(f'{sheet.cell(r, 1).value}|{sheet.cell(r, 2).value}'"
                                                 " for r in range(2, 6)))\n",
                                                 saved);
    std::string expected;
    for (size_t file = 0; file < saved.size(); ++file)
        expected += "Memo 0|0.25 Memo 1|1.25 Memo 2|2.25 Memo 3|3.25\n";
    EXPECT_EQ(shown, expected);
}

TEST_F(ExportTest, DurationsShowAsTheCompanyShowsTime)
{
    // A company that shows time in decimal hours prints 1.50 for an hour and a half; as a time that would read 36:00.
    struct Case
    {
        const char* timeFormat;
        const char* expected;
    };
    const Case cases[] = {{"0", "[h]:mm"}, {"1", "#,##0.00;-#,##0.00 1.5"}};
    for (const Case& test : cases)
    {
        const std::string name = std::string("hours") + test.timeFormat;
        // Each case has a company file of its own, so the setting of one can't reach the other.
        // The session has to be open before the setting is written, as the preferences are those
        // of the company in use.
        const auto company = Host::Company::Create(m_folder / (name + ".lhc"), "Hours");
        const Host::Session session(*company);
        PrefGetPrefHandle()->SetCompanyText("TimeFormat", test.timeFormat);
        std::vector<TransactionRow> rows(1);
        // The text is given as the host would print it for that setting; the export has to read
        // "1:30" as a time and "1.50" as a number.
        rows[0].durations.push_back({1, std::string(test.timeFormat) == "1" ? "1.50" : "1:30"});
        const std::string file = m_folder / (name + ".xlsx");
        ASSERT_TRUE(ExportDrawn(file, [&](CReportDraw& drawer) { DrawTransactions(drawer, rows, 1); }));
        const std::string shown =
            Read(file, "c = book.worksheets[0]['A2']\n"
                       "print(c.number_format, *([c.value] if isinstance(c.value, float) else []))\n");
        EXPECT_EQ(shown, std::string(test.expected) + "\n") << test.timeFormat;
    }
}

TEST_F(ExportTest, AScaledFigureThatIsItselfAPercentInAColumnOfAmountsIsTheHostsFigure)
{
    std::vector<TransactionRow> rows(2);
    rows[0].amounts = {{1, "10.00"}, {2, "2.00"}};
    // The components form a linked list, joined by hand in the next line. They and the record that
    // points to them are captured by reference and must last until the export has returned.
    FormulaComponentType components[2] = {{1, 0, nullptr, kFormulaScaled, 0}, {2, 0, nullptr, kFormulaNone, 0}};
    components[0].next = &components[1];
    ReportCellFormulaType scaled;
    scaled.componentCount = 2;
    scaled.first = components;
    scaled.horizontal = 1;
    scaled.pair = 1;
    char shown[] = "20.0%";
    rows[1].more = [&](CReportDraw& drawer, LONG row) {
        // Drawn in the second row, under amounts in column 1, so that a percent meets a column
        // whose format is for amounts.
        drawer.PutFormulaCell(&scaled, shown, 0, kHeaderStyleLeft, kCellPercent, 1, row);
    };
    const std::string file = m_folder / "scaled.xlsx";
    ASSERT_TRUE(ExportDrawn(file, [&](CReportDraw& drawer) { DrawTransactions(drawer, rows, 2); }));
    // The file is read for formulas, so a formula would print with its equals sign. 0.2 shows that
    // "20.0%" was stored as a number, divided by 100.
    EXPECT_EQ(Read(file, "print(book.worksheets[0]['A3'].value)\n"), "0.2\n");
}

TEST_F(ExportTest, DatesShowInTheUsersLongForm)
{
    struct Case
    {
        std::optional<std::int32_t> form;
        const char* expected;
    };
    // No setting and the value 20 give the same format, so a number without a form of its own
    // falls back to the default.
    const Case cases[] = {{std::nullopt, "mm/dd/yyyy"}, {9, "d mmmm, yyyy"}, {0, "mm/dd/yy"}, {20, "mm/dd/yyyy"}};
    // Numbers the files, because two of the cases expect the same format and the form may be
    // absent.
    int made = 0;
    for (const Case& test : cases)
    {
        const std::string name = "dates" + std::to_string(made++);
        const auto company = Host::Company::Create(m_folder / (name + ".lhc"), "Dates");
        const Host::Session session(*company);
        // Left unset when the case has no form, which is not the same as writing some default.
        if (test.form)
            PrefGetPrefHandle()->SetUserNumber("LongDateFormat", *test.form);
        std::vector<TransactionRow> rows(1);
        rows[0].more = [](CReportDraw& drawer, LONG row) {
            drawer.PutDataCell("03/31/2026", kHeaderStyleLeft, 0, kCellDate, 1, row);
        };
        const std::string file = m_folder / (name + ".xlsx");
        ASSERT_TRUE(ExportDrawn(file, [&](CReportDraw& drawer) { DrawTransactions(drawer, rows, 1); }));
        // The date is the same in each case: the setting changes how the cell shows it, not the
        // value stored.
        EXPECT_EQ(Read(file, "c = book.worksheets[0]['A2']\nprint(c.number_format, c.value.date())\n"),
                  std::string(test.expected) + " 2026-03-31\n")
            << test.form.value_or(-1);
    }
}

TEST_F(ExportTest, AClosingCompanyFileWaitsForTheNextTransactionRowWhichEndsTheReport)
{
    // The recorder has to exist before the requests are sent, as the lines counted at the end are
    // written then.
    const Testing::RecordingTraceSink trace;
    const std::string file = m_folder / "closing.xlsx";
    ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
    ASSERT_NE(holder, nullptr);
    CReportDraw* drawer = nullptr;
    auto options = Options(0);
    ASSERT_EQ(ExportExcelReport(options.get(), holder, nullptr, &m_host, &drawer), S_OK);
    // Nothing is drawn in this test; the calls that the engine makes after each row are made by
    // hand, so each answer can be looked at.
    drawer->SetPrefs(options.release());

    // A notification of another kind is agreed to and leaves no request: the row after it goes on,
    // answer 1.
    CNotifyUI otherKind{1};
    EXPECT_TRUE(SendNotification(otherKind));
    EXPECT_EQ(drawer->AfterTxRow(0, 0), 1);
    // The host may not close the file under the drawer; summary rows go on, the next transaction row stops, once.
    CNotifyDataAboutToCloseSystem closing;
    EXPECT_FALSE(SendNotification(closing));
    // A summary row neither stops nor uses up the request; otherwise the transaction row after it
    // would not answer 0.
    EXPECT_EQ(drawer->AfterSummaryRow(0, 0), 1);
    EXPECT_EQ(drawer->AfterTxRow(1, 0), 0);
    // The request was used up by the row before, so the drawer goes on until a new one comes.
    EXPECT_EQ(drawer->AfterTxRow(2, 0), 1);
    // The second way to ask, by a user interface notification, has the same effect: it is refused
    // and stops one transaction row.
    CNotifyUI stop{CNotifyUI::kCloseRequested};
    EXPECT_FALSE(SendNotification(stop));
    EXPECT_EQ(drawer->AfterTxRow(3, 0), 0);
    ExportExcelReportEnd(drawer);
    ReleaseExcelWorkbook(holder);
    // One line for each request, the system's and the user interface's.
    EXPECT_EQ(std::count(trace.Lines().begin(), trace.Lines().end(),
                         "0/6 Company File Close Requested between Excel Export."),
              2);
}

TEST_F(ExportTest, RowTitlesNearABlocksEndAndOnLaterSheetsAreAllWritten)
{
    // Rows without a title come before the block's last rows; a later sheet's block is as tall as its own rows.
    ExcelServer::Settings().sheetRows = 10;
    // 22 rows in pages of 9, 9 and 4, where every third row, from row 0 on, has no title. On the
    // last page rows 19 and 20 have titles and rows 18 and 21 do not.
    HandReport report;
    report.headerOnSheet = false;
    report.columns = {"Amount"};
    for (int i = 0; i < 22; ++i)
        report.rows.push_back({i % 3 == 0 ? "" : "Title " + std::to_string(i), 0, {"1.00"}, {}, {}, true});
    const std::string file = m_folder / "titles.xlsx";
    ASSERT_TRUE(Export(report, file, 0));

    const char* titles = "for name in ('LH_Data_Page1', 'LH_Data_Page2', 'LH_Data_Page3'):\n"
                         "    sheet = book[name]\n"
                         "    print(*(sheet.cell(r, 1).value or '-' for r in range(2, 11)))\n";
    // An empty cell prints as a dash. The six at the end of the third line are row 21, which has
    // no title, and the five rows below the report.
    EXPECT_EQ(Read(file, titles), "- Title 1 Title 2 - Title 4 Title 5 - Title 7 Title 8\n"
                                  "- Title 10 Title 11 - Title 13 Title 14 - Title 16 Title 17\n"
                                  "- Title 19 Title 20 - - - - - -\n");
}

TEST_F(ExportTest, ColumnsTakeTheirFormatOnEverySheetAndCellsOfAnotherKindTheirOwn)
{
    ExcelServer::Settings().sheetRows = 10;
    HandReport report;
    report.headerOnSheet = false;
    report.columns = {"Amount"};
    for (int i = 0; i < 12; ++i)
        report.rows.push_back({"Line " + std::to_string(i), 0, {std::to_string(i) + ".25"}, {}, {}, true});
    const std::string file = m_folder / "formats.xlsx";
    ASSERT_TRUE(Export(report, file, 0));
    // The type is printed too, since a figure kept as text could carry the same format.
    const char* formats = "for name in ('LH_Data_Page1', 'LH_Data_Page2'):\n"
                          "    c = book[name]['B3']\n"
                          "    print(c.number_format, type(c.value).__name__)\n";
    EXPECT_EQ(Read(file, formats), "#,##0.00;-#,##0.00 float\n#,##0.00;-#,##0.00 float\n");
}

TEST_F(ExportTest, RowsOfOneFontGetItOnEverySheetAndThePageCarriesTheHeaderWithItsFont)
{
    ExcelServer::Settings().sheetRows = 10;
    HandReport report;
    report.headerOnSheet = false;
    report.columns = {"Amount"};
    for (int i = 0; i < 12; ++i)
        report.rows.push_back({"Line " + std::to_string(i), 0, {"2.00"}, {}, {}, true});
    // All sections get the same font first, so a single difference, the bold weight of section 5,
    // can be traced to its place, the second line of the page header.
    std::array<ReportFontSection, kReportFontSections> fonts{};
    for (ReportFontSection& font : fonts)
    {
        std::snprintf(font.font.lfFaceName, sizeof font.font.lfFaceName, "Georgia");
        // A negative font height stands for the size of the characters: -11 comes back as 11.0 in
        // the file.
        font.font.lfHeight = -11;
        font.font.lfWeight = 400;
    }
    fonts[5].font.lfWeight = 700;
    const std::string file = m_folder / "fonts.xlsx";
    ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
    ASSERT_NE(holder, nullptr);
    CReportDraw* drawer = nullptr;
    auto options = Options(kExcelKeepFonts);
    ASSERT_EQ(ExportExcelReport(options.get(), holder, nullptr, &m_host, &drawer), S_OK);
    drawer->SetPrefs(options.release());
    // The fonts have to be stored before the report is drawn, since the cells and the page header
    // take them from there.
    drawer->StoreFonts(fonts);
    ExcelReport::DrawReport(*drawer, report);
    ASSERT_TRUE(drawer->SaveExcelFile(false));
    ExportExcelReportEnd(drawer);
    ReleaseExcelWorkbook(holder);

    const char* looks = "for name in ('LH_Data_Page1', 'LH_Data_Page2'):\n"
                        "    s = book[name]\n"
                        "    print(s['B3'].font.name, s['B3'].font.sz, repr(s.oddHeader.center.text))\n";
    EXPECT_EQ(Read(file, looks), "Georgia 11.0 'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n"
                                 "Georgia 11.0 'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n");
    // The header's font codes are read from the sheet's XML, because openpyxl gives the header
    // text without them. Unescaping turns the XML's form of the ampersand back into the plain one.
    const std::string xml = Testing::RunPython(
        "import zipfile, sys, re, html\nz = zipfile.ZipFile(sys.argv[1])\n"
        "for n in z.namelist():\n"
        "    m = re.search('<oddHeader[^>]*>(.*?)</oddHeader>', z.read(n).decode(errors='replace'), re.S)\n"
        "    if m: print(html.unescape(m.group(1)))",
        {file});
    EXPECT_NE(xml.find("&\"Georgia,Bold\"&11 Profit && Loss"), std::string::npos) << xml;
}

TEST_F(ExportTest, TheSheetAndItsPageAreLaidOutAsTheOptionsAsk)
{
    struct Case
    {
        bool headerOnSheet;
        // The printed line holds the frozen cell, the rows and the columns repeated in print, the
        // filter's range, the width of column A and the top margin in inches.
        const char* expected;
    };
    // With the header on the sheet all rows lie three lower: the titles in row 4 and not 1, the
    // filter from B4 to C13 and not from B1 to C10. The margin of 93 points is 93 / 72 = 1.2917
    // inches.
    const Case cases[] = {
        // On the sheet: the header takes rows 1 to 3 and column A fits the widest row title, "Total Expense".
        {true, "B5 $4:$4 $A:$A B4:C13 14.71 0.75\n"},
        // In the page header: its lines of 24, 18 and 14 points need a top margin of 93 points; column A is fitted.
        {false, "B2 $1:$1 $A:$A B1:C10 13.71 1.2917\n"},
    };
    for (const Case& c : cases)
    {
        HandReport report = ProfitAndLoss();
        report.headerOnSheet = c.headerOnSheet;
        std::array<ReportFontSection, kReportFontSections> fonts{};
        for (ReportFontSection& font : fonts)
        {
            std::snprintf(font.font.lfFaceName, sizeof font.font.lfFaceName, "Arial");
            font.font.lfHeight = -10;
            font.font.lfWeight = 400;
        }
        // Sections 4, 5 and 6 are the three lines of the page header. Their sizes decide the top
        // margin in the second case and have no effect on it in the first, which keeps 0.75.
        fonts[4].font.lfHeight = -24;
        fonts[5].font.lfHeight = -18;
        fonts[6].font.lfHeight = -14;
        const std::string file = m_folder / (c.headerOnSheet ? "laid_on.xlsx" : "laid_off.xlsx");
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        ASSERT_NE(holder, nullptr);
        CReportDraw* drawer = nullptr;
        // The flag is cast so that both branches of the choice have one type.
        auto options = Options(kExcelFreezePanes | kExcelAutoFilter | kExcelRepeatRowLabels |
                               (c.headerOnSheet ? std::uint32_t{kExcelHeaderOnScreen} : 0u));
        ASSERT_EQ(ExportExcelReport(options.get(), holder, nullptr, &m_host, &drawer), S_OK);
        drawer->SetPrefs(options.release());
        drawer->StoreFonts(fonts);
        ExcelReport::DrawReport(*drawer, report);
        std::string footerText = "Confidential & draft";
        // Set after the drawing and before the save. The call takes a changeable text, hence the
        // string of its own and not a literal.
        drawer->SetFooterFormat(footerText.data(), 3, 0, 1, 2);
        ASSERT_TRUE(drawer->SaveExcelFile(false));
        ExportExcelReportEnd(drawer);
        ReleaseExcelWorkbook(holder);

        const char* layout = "s = book.worksheets[0]\n"
                             "print(s.freeze_panes, s.print_title_rows, s.print_title_cols, s.auto_filter.ref,\n"
                             "      round(s.column_dimensions['A'].width, 2),\n"
                             "      round(s.page_margins.top, 4))\n";
        EXPECT_EQ(Read(file, layout), c.expected) << c.headerOnSheet;
        const std::string footer = Testing::RunPython(
            "import zipfile, sys, re, html\nz = zipfile.ZipFile(sys.argv[1])\n"
            "for n in z.namelist():\n"
            "    m = re.search('<oddFooter[^>]*>(.*?)</oddFooter>', z.read(n).decode(errors='replace'), re.S)\n"
            "    if m: print(html.unescape(m.group(1)))",
            {file});
        // The footer text stands opposite the page number's place, its ampersand doubled.
        EXPECT_EQ(footer, "&R&\"Arial,Regular\"&10 Confidential && draft\n");
    }
}

TEST_F(ExportTest, ThePageFooterHoldsThePageNumberAndTheTextOnOppositeSidesOrBothCentred)
{
    struct Case
    {
        // `position` is the side of the page number: with 2 it stands left and the text right,
        // with 5 it stands right and the text left, with 3 both are in the middle on two lines.
        // "{}" marks where the font code is expected, once before each part.
        SHORT style;
        bool pageNumber;
        const char* text;
        SHORT position;
        const char* footer;
    };
    // The footer's font: italic of weight 500, which counts as bold.
    const std::string code = "&\"Times,Bold Italic\"&9 ";
    const Case cases[] = {
        {3, true, "Confidential & draft", 2, "&L{}p &P of &N&R{}Confidential && draft"},
        {3, true, "Confidential & draft", 3, "&C{}p &P of &N\n{}Confidential && draft"},
        {7, true, nullptr, 5, "&R{}Page &P of &N"},
        {4, true, "", 3, "&C{}<&P of &N>"},
        {2, false, "Draft", 5, "&L{}Draft"},
    };
    for (const Case& c : cases)
    {
        std::array<ReportFontSection, kReportFontSections> fonts{};
        // Section 8 is the footer's font. The other sections are left zeroed, as only the footer
        // is looked at here.
        std::snprintf(fonts[8].font.lfFaceName, sizeof fonts[8].font.lfFaceName, "Times");
        fonts[8].font.lfHeight = -9;
        fonts[8].font.lfWeight = 500;
        fonts[8].font.lfItalic = 1;
        // The distance of the case from the start of the array is its index, which gives each file
        // a name of its own. This holds only while `c` is a reference into the array.
        const std::string file = m_folder / ("footer" + std::to_string(&c - cases) + ".xlsx");
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        ASSERT_NE(holder, nullptr);
        CReportDraw* drawer = nullptr;
        auto options = Options(kHeaderOnSheet);
        ASSERT_EQ(ExportExcelReport(options.get(), holder, nullptr, &m_host, &drawer), S_OK);
        drawer->SetPrefs(options.release());
        drawer->StoreFonts(fonts);
        ExcelReport::DrawReport(*drawer, ProfitAndLoss());
        std::string text = c.text ? c.text : "";
        // Null and an empty text are both passed on as they are. Either way the footer holds the
        // page number alone, without a second part.
        drawer->SetFooterFormat(c.text ? text.data() : nullptr, c.style, c.pageNumber, 1, c.position);
        ASSERT_TRUE(drawer->SaveExcelFile(false));
        ExportExcelReportEnd(drawer);
        ReleaseExcelWorkbook(holder);

        std::string expected = c.footer;
        // Each "{}" is replaced in turn until none is found. The code itself holds no "{}", so the
        // loop comes to an end.
        for (auto at = expected.find("{}"); at != std::string::npos; at = expected.find("{}"))
            expected.replace(at, 2, code);
        const std::string footer = Testing::RunPython(
            "import zipfile, sys, re, html\nz = zipfile.ZipFile(sys.argv[1])\n"
            "for n in z.namelist():\n"
            "    m = re.search('<oddFooter[^>]*>(.*?)</oddFooter>', z.read(n).decode(errors='replace'), re.S)\n"
            "    if m: print(html.unescape(m.group(1)))",
            {file});
        EXPECT_EQ(footer, expected + "\n") << c.position << " " << c.style;
    }
}

} // namespace

namespace
{

/// The environment that tells the stepping run below where to save its workbook.
constexpr const char* kSteppingBook = "LH_TWO_TITLES_BOOK";

// Run on its own by the test after it, in a process of its own: the switch is read once for the whole process.
TEST_F(ExportTest, DISABLED_TwoTitlesStepOnFromTheirSpanOrTheEnginesCount)
{
    // Three columns, so that a second title put in D still stands over a data column. The rows
    // that have figures get a third one; headings and totals have none and stay as they are.
    HandReport report = ProfitAndLoss();
    report.columns = {"Jan", "Feb", "Mar"};
    for (HandRow& row : report.rows)
        if (!row.figures.empty())
            row.figures.push_back("1.00");
    // The first text spans two columns, but the engine steps on by one.
    report.twoTitles = {{"First", 2, 1}, {"Second", 1, 1}};
    report.headerOnSheet = false;
    // The path comes from the environment that the next test sets for this process, so both agree
    // on the file.
    EXPECT_TRUE(Export(report, std::getenv(kSteppingBook), 0));
    // Ends the process here with the test's result as its status, which the next test checks.
    // Destructors and the rest of the test program are not run.
    std::quick_exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST_F(ExportTest, TheColumnTitleSwitchDecidesWhetherTwoTitlesStepOnByTheEnginesCountOrByTheirSpan)
{
    // The link is resolved here, in this process. Passed on unresolved, it would name whatever
    // program follows it, which is `env` in the call below.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    struct Case
    {
        // `setting` goes into the data ini file and `stored` into the configuration store; null
        // means that the file isn't written at all. `cells` lists the titles with their cells and
        // then the cells with a thick lower border.
        const char* setting;
        /// The host's configuration store, which decides when the data ini file doesn't say 1.
        const char* stored;
        const char* cells;
    };
    // Only the value 1 makes the engine's count decide. The first data column is B.
    const char* const bySpan = "B1=First D1=Second | B1 C1 D1";
    const char* const byCount = "B1=First C1=Second | B1 C1";
    int number = 0;
    // The pair "10" and "1" shows that a value other than 1 in the data ini file doesn't switch
    // the count off: the store is asked next. The last case shows that the store's value has to be
    // exactly 1 as well.
    for (const Case& stepping : {Case{nullptr, nullptr, bySpan}, Case{"10", nullptr, bySpan},
                                 Case{"1", nullptr, byCount}, Case{"10", "1", byCount}, Case{nullptr, "10", bySpan}})
    {
        // The folder is the child's settings folder as well as the place for its workbook, so one
        // case can't read the ini files of another.
        const std::filesystem::path folder = m_folder.Path() / std::to_string(++number);
        std::filesystem::create_directories(folder);
        if (stepping.setting)
            std::ofstream(folder / "ledgerhawk-data.ini") << "[EXCELREPORT]\nCOLUMNTITLE=" << stepping.setting << "\n";
        if (stepping.stored)
            std::ofstream(folder / "ledgerhawk-features.ini")
                << "[EXCELREPORT]\nCOLUMNTITLE=" << stepping.stored << "\n";
        const std::string book = (folder / "stepping.xlsx").string();
        // `env` sets the two variables for the child alone. The filter picks the stepping test,
        // and the second switch is needed because a test whose name begins with DISABLED_ is
        // skipped without it.
        const Testing::ProgramResult run = Testing::RunProgram(
            {"env", "LEDGERHAWK_SETTINGS=" + folder.string(), std::string(kSteppingBook) + "=" + book, self,
             "--gtest_filter=*DISABLED_TwoTitlesStepOn*", "--gtest_also_run_disabled_tests"});
        // Checked before the workbook is read; the child's output is printed, as its failures are
        // not seen here otherwise.
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(Read(book, "sheet = book.active\n"
                             "print(' '.join(f'{c.coordinate}={c.value}' for c in sheet[1] if c.value), '|',\n"
                             "      ' '.join(c.coordinate for c in sheet[1] if c.border.bottom.style == 'thick'))\n"),
                  std::string(stepping.cells) + "\n")
            << "case " << number;
    }
}

} // namespace
