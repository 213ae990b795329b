// A report drawn into a real workbook, saved, and read back by independent readers: the totals must be formulas
// whose results are the host's figures, on one sheet and across the sheets of a long report.

#include "hand_report.h"
#include "host/forms/model/front_end.h"
#include "include/host/module/functions_interface.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/interfaces.h"
#include "include/platform/excel/workbook.h"
#include "office/excel/excel_registration.h"
#include "office/excel/server_settings.h"
#include "platform/com/server_faults.h"
#include "src/frame/module_targets.h"
#include "src/reportdraw/lhexcel/report_draw_excel.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace
{

using Testing::HandReport;
using Testing::HandRow;

/// Answers every message and keeps what it was asked.
class AnsweringFrontEnd final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window&) override {}
    SHORT Ask(Forms::MessageRequest& message) override
    {
        m_messages.push_back(message.text);
        return 1;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }

    std::vector<std::string> m_messages;
};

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

class ExportTest : public testing::Test
{
protected:
    ExportTest()
    {
        CoInitialize(nullptr);
        Forms::SetFrontEnd(&m_frontEnd);
    }
    ~ExportTest() override
    {
        Com::Faults::ClearAll();
        ExcelServer::Settings().sheetRows = m_sheetRows;
        m_registration.reset();
        Forms::SetFrontEnd(nullptr);
        CoUninitialize();
    }

    static ExcelExportOptions* Options(std::uint32_t flags, ExcelExportMode mode = kExcelExportNewWorksheet,
                                       const std::string& path = {})
    {
        auto* options = new ExcelExportOptions{};
        options->flags = flags;
        options->mode = mode;
        path.copy(options->path, sizeof(options->path) - 1);
        return options;
    }

    /// Exports as the host does for a new file: make the file, draw into it, save. Answers whether it saved.
    bool Export(const HandReport& report, const std::string& file, std::uint32_t flags)
    {
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        if (!holder)
            return false;
        CReportDraw* drawer = nullptr;
        const HRESULT started = ExportExcelReport(Options(flags), holder, nullptr, &m_host, &drawer);
        bool saved = false;
        if (SUCCEEDED(started) && drawer)
        {
            drawer->SetPrefs(Options(flags));
            Testing::DrawReport(*drawer, report);
            drawer->ExportInstructionSheet();
            saved = drawer->SaveExcelFile(false);
        }
        ExportExcelReportEnd(drawer);
        ReleaseExcelWorkbook(holder);
        return saved;
    }

    /// Exports into the workbook that the options name, as a new sheet of it. Answers whether it saved.
    bool ExportInto(const HandReport& report, const std::string& file, std::uint32_t flags)
    {
        CReportDraw* drawer = nullptr;
        CReport host;
        const std::uint32_t into = flags | kExcelExistingWorkbook;
        const HRESULT started =
            ExportExcelReport(Options(into, kExcelExportNewWorksheet, file), nullptr, nullptr, &host, &drawer);
        bool saved = false;
        if (started == S_OK && drawer)
        {
            drawer->SetPrefs(Options(into, kExcelExportNewWorksheet, file));
            Testing::DrawReport(*drawer, report);
            saved = drawer->SaveExcelFile(true);
        }
        ExportExcelReportEnd(drawer);
        return saved;
    }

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
        workbook.ActiveSheet().Range("A1").SetValue(42.0);
        workbook.Save();
        workbook.Close(false);
        ReleaseExcelWorkbook(holder);
        return file;
    }

    /// What openpyxl prints of the file: formulas as written, or the values LibreOffice calculated.
    std::string Read(const std::string& file, const std::string& script, bool values = false)
    {
        std::string target = file;
        if (values)
            target = Testing::ConvertWithLibreOffice(file, "xlsx", m_folder.Path() / "calculated").string();
        return Testing::RunPython(std::string("import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1]") +
                                      (values ? ", data_only=True" : "") + ")\n" + script,
                                  {target});
    }

    static constexpr std::uint32_t kHeaderOnSheet = kExcelHeaderOnScreen | kExcelKeepFonts | kExcelAutoFitColumns;

    AnsweringFrontEnd m_frontEnd;
    CReport m_host;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration = OfficeServers::RegisterExcel();
    Testing::ScratchFolder m_folder;
    std::int32_t m_sheetRows = ExcelServer::Settings().sheetRows;
};

TEST_F(ExportTest, TotalsAreFormulasWhoseResultsAreTheHostsFigures)
{
    const std::string file = m_folder / "pl.xlsx";
    ASSERT_TRUE(Export(ProfitAndLoss(), file, kHeaderOnSheet));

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
    const char* totals = "sheet = book.worksheets[0]\n"
                         "for row in (8, 12, 13):\n"
                         "    print(*('%.2f' % sheet.cell(row, column).value for column in (2, 3)))\n";
    const HandReport report = ProfitAndLoss();
    std::string expected;
    for (size_t row : {3u, 7u, 8u})
        expected += Testing::HostTotal(report, report.rows[row], 0) + " " +
                    Testing::HostTotal(report, report.rows[row], 1) + "\n";
    std::erase(expected, ',');
    EXPECT_EQ(Read(file, totals, true), expected);
    EXPECT_EQ(Read(file, "print(book.worksheets[0]['B6'].number_format)"), "#,##0.00;-#,##0.00\n");
    EXPECT_TRUE(m_frontEnd.m_messages.empty());
}

TEST_F(ExportTest, TextsStayLiteralWhateverTheyLookLike)
{
    HandReport report = ProfitAndLoss();
    report.rows[1].title = "00123";
    report.rows[2].title = "=1+1";
    const std::string file = m_folder / "texts.xlsx";
    ASSERT_TRUE(Export(report, file, kHeaderOnSheet));
    EXPECT_EQ(Read(file, "s = book.worksheets[0]\nprint(repr(s['A6'].value), repr(s['A7'].value))"),
              "'00123' '=1+1'\n");
}

TEST_F(ExportTest, ALongReportSpansSheetsAndItsTotalsReachAcrossThem)
{
    ExcelServer::Settings().sheetRows = 10;
    HandReport report;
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

    EXPECT_EQ(Read(file, "print(book.sheetnames)"), "['LH_Data_Page3', 'LH_Data_Page2', 'LH_Data_Page1']\n");
    // Each sheet prints the header of the report, once.
    EXPECT_EQ(Read(file, "for s in book.worksheets: print(repr(s.oddHeader.center.text))"),
              "'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n"
              "'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n"
              "'Acme Bookkeeping\\nProfit && Loss\\nJanuary through February 2026'\n");
    const char* total = "print(book['LH_Data_Page3']['B4'].value)";
    EXPECT_EQ(Read(file, total), "=ROUND(SUM(LH_Data_Page1!B2:B10,LH_Data_Page2!B2:B10,LH_Data_Page3!B2:B3),5)\n");
    std::string expected = Testing::HostTotal(report, report.rows.back(), 0) + "\n";
    std::erase(expected, ',');
    EXPECT_EQ(Read(file, "print('%.2f' % book['LH_Data_Page3']['B4'].value)", true), expected);
}

TEST_F(ExportTest, ExcelDyingHalfWayShowsOneMessageAndSavesNothing)
{
    const std::string file = m_folder / "dying.xlsx";
    ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
    ASSERT_NE(holder, nullptr);
    std::ifstream before(file, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(before)), {});
    CReportDraw* drawer = nullptr;
    CReport host;
    ASSERT_EQ(ExportExcelReport(Options(0), holder, nullptr, &host, &drawer), S_OK);
    drawer->SetPrefs(Options(kHeaderOnSheet));
    Com::Faults::MakeDead(Excel::kApplicationClass, 30);
    Com::Faults::MakeDead(Excel::kWorkbookClass, 30);
    Testing::DrawReport(*drawer, ProfitAndLoss());
    EXPECT_FALSE(drawer->SaveExcelFile(false));
    ExportExcelReportEnd(drawer);
    ReleaseExcelWorkbook(holder);
    Com::Faults::ClearAll();

    EXPECT_EQ(m_frontEnd.m_messages.size(), 1u);
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), original);
}

TEST_F(ExportTest, ANewSheetInTheUsersWorkbookLeavesItsOtherSheets)
{
    const std::string file = UsersWorkbook("book.xlsx");
    ASSERT_TRUE(ExportInto(ProfitAndLoss(), file, kHeaderOnSheet));
    EXPECT_EQ(Read(file, "print(len(book.sheetnames), book.worksheets[-1]['A1'].value)\n"
                         "print(book.worksheets[0]['B8'].value)"),
              "2 42\n=ROUND(SUM(B6:B7),5)\n");
    EXPECT_TRUE(m_frontEnd.m_messages.empty());
}

TEST_F(ExportTest, TargetsThatCantBeWrittenGiveOneMessageAndStayAsTheyWere)
{
    struct Target
    {
        const char* what;
        std::function<std::string()> make;
    };
    const Target targets[] = {
        {"a damaged workbook", [&] { return m_folder.Write("damaged.xlsx", "PK\x03\x04 not a workbook at all"); }},
    };
    for (const Target& target : targets)
    {
        const std::string file = target.make();
        const std::string before = Bytes(file);
        m_frontEnd.m_messages.clear();
        EXPECT_FALSE(ExportInto(ProfitAndLoss(), file, kHeaderOnSheet)) << target.what;
        EXPECT_EQ(m_frontEnd.m_messages.size(), 1u) << target.what;
        EXPECT_EQ(Bytes(file), before) << target.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1) << target.what;
    }
}

TEST_F(ExportTest, ATargetOpenWithUnsavedChangesIsRefused)
{
    const std::string file = UsersWorkbook("open.xlsx");
    const std::string before = Bytes(file);
    IDispatchPtr application;
    ASSERT_EQ(application.CreateInstance(Excel::kApplicationProgId, nullptr, CLSCTX_LOCAL_SERVER), S_OK);
    const Xl::Workbook open = Xl::Application(application).Workbooks().Open(file);
    open.ActiveSheet().Range("A2").SetValue(7.0);

    CReportDraw* drawer = nullptr;
    CReport host;
    EXPECT_EQ(ExportExcelReport(Options(kExcelExistingWorkbook, kExcelExportNewWorksheet, file), nullptr, nullptr,
                                &host, &drawer),
              kExcelWorkbookOpen);
    EXPECT_EQ(drawer, nullptr);
    EXPECT_EQ(m_frontEnd.m_messages.size(), 1u);
    EXPECT_EQ(Read(file, "print(book.worksheets[0]['A2'].value)"), "None\n");
    EXPECT_EQ(Bytes(file), before);
    open.Close(false);
}

TEST_F(ExportTest, CellsOfAReportWithIdentitiesGetHiddenNames)
{
    // Rows by an identifying axis (accounts by their keys), columns numbered by the report itself.
    ReportDefTag definition;
    definition.rowAxisType = 1;
    const HandReport report = ProfitAndLoss();
    for (size_t i = 0; i < report.rows.size(); ++i)
        definition.rowItems.push_back({static_cast<std::int32_t>(100 + i)});
    m_host.definition = &definition;
    const std::string file = m_folder / "named.xlsx";
    ASSERT_TRUE(Export(report, file, kHeaderOnSheet));

    const char* names = "for item in book.defined_names.definedName:\n"
                        "    print(item.name, item.attr_text, item.hidden, item.localSheetId)\n";
    const std::string listed = Read(file, names);
    for (const char* expected :
         {"LH_COMPANY_0 Sheet1!$A$1 True 0", "LH_TITLE_2 Sheet1!$A$2 True 0", "LH_COLUMN_1 Sheet1!$B$4 True 0",
          "LH_ROW_10000 Sheet1!$A$5 True 0", "LH_ROW_10808 Sheet1!$A$13 True 0",
          "LH_DATA_0 Sheet1!$6:$6,Sheet1!$7:$7,Sheet1!$8:$8,Sheet1!$10:$10,"})
        EXPECT_NE(listed.find(expected), std::string::npos) << expected << " in\n" << listed;
}

} // namespace
