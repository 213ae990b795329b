// The template import's own rules: the error workbook's name, what it refuses and how it tells the user, the counts
// of a run that stops, the bounded wait for a template's macros, and rows that the error workbook can't take.

#include "template_fixture.h"

#include "host/workbook_window/presenter.h"
#include "include/platform/excel/application.h"
#include "office/excel/application.h"
#include "office/excel/macro_registry.h"
#include "platform/com/server_faults.h"
#include "src/frame/excelhelper/excel_mediator.h"
#include "tests/support/files/programs.h"

namespace Testing
{
namespace
{

using ::testing::Contains;
using ::testing::HasSubstr;

// These are fragments to look for inside what the user was told, except kNoDataFile, which one
// test compares as the whole message.
constexpr const char* kNotATemplate = "is not a Ledgerhawk supplied template";
constexpr const char* kTemplateChanged = "has been changed and cannot be used";
constexpr const char* kNoDataFile = "You have to specify the Excel data file.";
constexpr const char* kRowsLost = "could not write every row that has errors";
constexpr const char* kImportFailed = "An error occurred during import.";

// A dot counts as the start of the extension only after the last separator:
// "C:\My.Data\List.new.xlsx" splits before ".xlsx", while "../a.xls" doesn't split at its leading
// dots. Without an extension the suffix goes to the end, and an empty path stays empty.
TEST(ErrorWorkbookName, GoesBeforeTheExtensionOfTheFileNameOnly)
{
    struct Case
    {
        std::string path;
        std::string errors;
    };
    const Case cases[] = {
        {"C:\\Data\\Customers.xls", "C:\\Data\\Customers-Errors.xls"},
        {"C:\\My.Data\\List.new.xlsx", "C:\\My.Data\\List.new-Errors.xlsx"},
        {"../a.xls", "../a-Errors.xls"},
        {"a..b", "a-Errors.b"},
        {"/home/ann/list", "/home/ann/list-Errors"},
        {"", ""},
        // A name that doesn't fit is left empty rather than cut into another file's name.
        {"/" + std::string(300, 'x') + ".xlsx", ""},
    };
    for (const Case& given : cases)
    {
        TemplateImportManager manager;
        // Setting the path succeeds even for the 306 character case: the path is kept whole, and
        // only the error workbook's name comes out empty.
        EXPECT_EQ(manager.SetFilePath(Util::TString<char>(given.path.c_str())), 0);
        EXPECT_EQ(manager.GetErrorWorkbookName(), given.errors) << given.path;
        EXPECT_EQ(manager.GetFilePath()->c_str(), given.path);
    }
}

// The three imports run one after another into the same company file. Each query yields a single
// value because no other case adds a row of its kind.
TEST_F(TemplateImport, EachTemplateImportsIntoItsList)
{
    struct Case
    {
        std::uint16_t type;
        std::vector<std::string> row;
        const char* query;
        const char* stored;
    };
    // The position in `row` picks the column: "1 Main St" is the seventh text and lands in G2. The
    // product's query joins price and income account, so it also proves that the account's name
    // was resolved to an id.
    const Case cases[] = {
        {TemplateTypes::kCustomers,
         {"Acme", "Acme Inc."},
         "SELECT company_name FROM names WHERE kind = 0",
         "Acme Inc."},
        {TemplateTypes::kVendors,
         {"Supply Co", "", "", "", "", "", "1 Main St"},
         "SELECT address_1 FROM names WHERE kind = 1",
         "1 Main St"},
        {TemplateTypes::kProducts,
         {"Service", "Consulting", "Advice by the hour", "Sales Income", "", "", "150.00"},
         "SELECT price || ' ' || (SELECT full_name FROM accounts WHERE id = income_account_id) FROM items",
         "150.00 Sales Income"},
    };
    for (const Case& given : cases)
    {
        const std::filesystem::path file = m_folder / ("type" + std::to_string(given.type) + ".xlsx");
        MakeDataFile(given.type, {given.row}, file);
        TemplateImportManager manager;
        manager.SetFilePath(Util::TString<char>(file.c_str()));
        RecordingNotify notify;
        EXPECT_TRUE(manager.Import(&notify).Succeeded()) << given.query;
        EXPECT_EQ(notify.startedWith, given.type);
        EXPECT_EQ(manager.GetTemplateType(), given.type);
        EXPECT_EQ(manager.GetImportedCount(), 1) << given.query;
        EXPECT_EQ(manager.GetErrorCount(), 0) << given.query;
        EXPECT_EQ(Stored().Value(given.query), given.stored);
    }
}

// A refusal has to show in four places: the returned status, the reported end, the message, and a
// names table that is still empty.
TEST_F(TemplateImport, RefusesWhatIsNoTemplateOrWasChangedAndImportsNothing)
{
    struct Case
    {
        const char* name;
        const char* file;
        std::string edit;
        const char* message;
    };
    // The edits find their target by its text. If a pattern stopped matching, the file would stay
    // an intact template, its rows would import, and the case would fail.
    const Case cases[] = {
        {"a field's name was removed", "changed.xlsx",
         "import re\nparts['xl/workbook.xml'] = re.sub(r'<definedName name=\"LHCF33\">[^<]*</definedName>', '', "
         "parts['xl/workbook.xml'])",
         kTemplateChanged},
        {"an unknown template type", "type4.xlsx",
         "parts['docProps/custom.xml'] = parts['docProps/custom.xml'].replace('<vt:i4>1</vt:i4>', '<vt:i4>4</vt:i4>')",
         kNotATemplate},
        {"no template type", "plain.xlsx", "del parts['docProps/custom.xml']", kNotATemplate},
        // The reader goes by the file's name: a template under a ".csv" name must not be read as a workbook.
        {"a template renamed to .csv", "renamed.csv", "", kNotATemplate},
    };
    for (const Case& given : cases)
    {
        const std::filesystem::path file = m_folder / given.file;
        MakeDataFile(TemplateTypes::kCustomers, {{"Acme"}, {"Bolt"}}, file, given.edit);
        // Messages of the previous case are dropped, since three cases expect the same text and
        // could otherwise pass on an old one.
        m_frontEnd.asked.clear();
        TemplateImportManager manager;
        manager.SetFilePath(Util::TString<char>(file.c_str()));
        RecordingNotify notify;
        EXPECT_TRUE(manager.Import(&notify).Failed()) << given.name;
        // `ended` is an optional, so this holds only if an end was reported and it was a failure;
        // an end that never came wouldn't equal false.
        EXPECT_EQ(notify.ended, false) << given.name;
        EXPECT_THAT(m_frontEnd.asked, Contains(HasSubstr(given.message))) << given.name;
        EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 0) << given.name;
    }
    // Checked once after the loop: a refusal that left its Excel running in any of the cases would
    // show up here.
    EXPECT_TRUE(ExcelServer::Application::Running().empty());
}

// Both rows reach the items table, yet the counters split them: "Consulting", with its asset
// account in column F, is the one error, and "Advice" is the one import. The counts therefore
// don't tell how many rows were stored.
TEST_F(TemplateImport, ARowSavedWithAWarningGoesToTheErrorWorkbookAndCountsAsAnErrorOnly)
{
    const std::filesystem::path file = m_folder / "products.xlsx";
    // A service has no asset account: the row is saved without it, with a warning.
    MakeDataFile(TemplateTypes::kProducts,
                 {{"Service", "Consulting", "", "Sales Income", "", "Inventory Asset", "150.00"},
                  {"Service", "Advice", "", "Sales Income", "", "", "90.00"}},
                 file);
    TemplateImportManager manager;
    manager.SetFilePath(Util::TString<char>(file.c_str()));
    // The import also has to work without a listener, which is why null is passed here.
    EXPECT_TRUE(manager.Import(nullptr).Succeeded());
    EXPECT_EQ(manager.GetImportedCount(), 1);
    EXPECT_EQ(manager.GetErrorCount(), 1);
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM items WHERE full_name IN ('Consulting', 'Advice')"), 2);
}

// The rows share the refused commit, so the expected count of zero covers "Acme" and "Cole" as
// well as "Doomed".
TEST_F(TemplateImport, ACommitThatTheCompanyFileRefusesIsToldAndLeavesNothing)
{
    const std::filesystem::path file = m_folder / "doomed.xlsx";
    MakeDataFile(TemplateTypes::kCustomers, {{"Acme"}, {"Doomed"}, {"Cole"}}, file);
    // The company file takes the rows but refuses the commit that holds them, as it does a constraint that only the
    // commit checks.
    m_company->Database().Execute("CREATE TEMP TABLE wanted (id INTEGER PRIMARY KEY)");
    // A deferred reference is checked at commit and not at the insert. `wanted` stays empty, so
    // the trigger's row with id 1 goes in without complaint and then makes the commit fail. SQLite
    // does this only while foreign key enforcement is on for the connection.
    m_company->Database().Execute(
        "CREATE TEMP TABLE wanting (id INTEGER REFERENCES wanted (id) DEFERRABLE INITIALLY DEFERRED)");
    m_company->Database().Execute("CREATE TEMP TRIGGER refuse_commit AFTER INSERT ON main.names "
                                  "WHEN NEW.full_name = 'Doomed' BEGIN INSERT INTO wanting VALUES (1); END");
    TemplateImportManager manager;
    manager.SetFilePath(Util::TString<char>(file.c_str()));
    RecordingNotify notify;
    EXPECT_TRUE(manager.Import(&notify).Failed());
    EXPECT_EQ(notify.ended, false);
    EXPECT_THAT(m_frontEnd.asked, Contains(HasSubstr(kImportFailed)));
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 0);
}

// An import that never began has no end to report, so `ended` must stay without a value. The exact
// list shows that Import and OpenExcelFile each ask once and say nothing else.
TEST_F(TemplateImport, WithoutADataFileItAsksForOneAndDoesNotReportAnEnd)
{
    TemplateImportManager manager;
    RecordingNotify notify;
    EXPECT_TRUE(manager.Import(&notify).Failed());
    EXPECT_FALSE(notify.ended.has_value());
    EXPECT_TRUE(manager.OpenExcelFile().Failed());
    EXPECT_EQ(m_frontEnd.asked, (std::vector<std::string>{kNoDataFile, kNoDataFile}));
}

// With stopAfter at 1, the listener records the first row and then answers 1 < 1, which is false:
// "Acme" is kept, "Bolt" and "Cole" are not reached, and the run still succeeds. A run stopped
// before its first row fails.
TEST_F(TemplateImport, AStoppedRunSucceedsOnceARowWasHandled)
{
    const std::filesystem::path file = m_folder / "three.xlsx";
    MakeDataFile(TemplateTypes::kVendors, {{"Acme"}, {"Bolt"}, {"Cole"}}, file);
    struct Case
    {
        int stopAfter;
        bool succeeds;
        std::int32_t imported;
    };
    for (const Case& given : {Case{1, true, 1}, Case{0, false, 0}})
    {
        TemplateImportManager manager;
        manager.SetFilePath(Util::TString<char>(file.c_str()));
        RecordingNotify notify;
        notify.stopAfter = given.stopAfter;
        // RecordingNotify accepts every start, so the case of zero rows needs a listener of its
        // own that refuses there.
        if (given.stopAfter == 0)
        {
            // Refusing at the start stops the run before any row.
            struct Refusing final : ITemplateImportNotify
            {
                bool OnTemplateImportStart(const Util::TString<char>*, int) override { return false; }
                bool OnTemplateImportProgress(std::int32_t, std::int32_t, const Util::Status&) override { return true; }
                void OnTemplateImportEnd(Util::Status status) override { ended = status.Succeeded(); }
                std::optional<bool> ended;
            } refusing;
            EXPECT_EQ(manager.Import(&refusing).Succeeded(), given.succeeds);
            EXPECT_EQ(refusing.ended, given.succeeds);
        }
        else
        {
            EXPECT_EQ(manager.Import(&notify).Succeeded(), given.succeeds);
            EXPECT_EQ(notify.ended, given.succeeds);
        }
        EXPECT_EQ(manager.GetImportedCount(), given.imported);
        EXPECT_EQ(manager.GetErrorCount(), 0);
    }
    // The company file is shared by both runs: the first stores one vendor and the refused one
    // adds none.
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names WHERE kind = 1"), 1);
}

/// A macro of the test's own that comes before the template's while it is switched on.
class OverridingMacro
{
public:
    // The predicate holds its own copy of the shared flag, so the registered entry can still be
    // asked after this object is gone. The macro's arguments are dropped; `run` sees just the
    // workbook.
    OverridingMacro(const char* name, std::function<_variant_t(ExcelServer::Workbook&)> run)
    {
        ExcelServer::RegisterMacro(
            {name, [on = m_on](ExcelServer::Workbook&) { return *on; },
             [run](ExcelServer::Workbook& workbook, std::span<const VARIANT* const>) { return run(workbook); }});
    }
    // The registration itself stays. Clearing the flag makes the entry decline from here on, so
    // later tests get the template's macro again.
    ~OverridingMacro() { *m_on = false; }

private:
    std::shared_ptr<bool> m_on = std::make_shared<bool>(true);
};

// The replaced macro returns 0 and never calls back, so nothing announces that the template is
// ready. The launch must then give up by itself, tell the user, and leave neither a running Excel
// nor an opened instance behind.
TEST_F(TemplateImport, ATemplateWhoseMacrosNeverAnswerIsClosedAfterABoundedWait)
{
    const OverridingMacro silent("SetLedgerhawkContext", [](ExcelServer::Workbook&) { return _variant_t(0); });
    // The wait is measured on the fixture's clock, the same one that schedules user actions. The
    // check below sets a lower bound only.
    const auto started = m_clock->Elapsed();
    TemplateImportManager manager;
    manager.SetTemplateType(TemplateTypes::kCustomers);
    EXPECT_TRUE(manager.LaunchTemplateInstance().Failed());
    EXPECT_GE(m_clock->Elapsed() - started, std::chrono::milliseconds(ExcelWriter::kContextWaitLimitMs));
    EXPECT_THAT(m_frontEnd.asked, Contains(HasSubstr(kNotATemplate)));
    EXPECT_TRUE(ExcelServer::Application::Running().empty());
    EXPECT_FALSE(manager.HasOpenedExcelInstances(false));
}

// Both rows are rejected for the text in column E, and writing them to the error workbook fails as
// well. The import as a whole still succeeds, and two lost rows produce a single message.
TEST_F(TemplateImport, RowsThatTheErrorWorkbookCannotTakeStayErrorsAndAreToldOnce)
{
    const std::filesystem::path file = m_folder / "bad.xlsx";
    MakeDataFile(TemplateTypes::kCustomers, {{"Acme", "", "", "", "Toolong"}, {"Bolt", "", "", "", "Toolong"}}, file);
    // The return type must be written out: a lambda that only throws deduces void, which doesn't
    // convert to the function type that OverridingMacro takes.
    const OverridingMacro refusing("LHNBE_SetValue", [](ExcelServer::Workbook&) -> _variant_t {
        throw _com_error(static_cast<HRESULT>(0x800A03EC));
    });
    TemplateImportManager manager;
    manager.SetFilePath(Util::TString<char>(file.c_str()));
    EXPECT_TRUE(manager.Import(nullptr).Succeeded());
    EXPECT_EQ(manager.GetErrorCount(), 2);
    EXPECT_EQ(manager.GetImportedCount(), 0);
    EXPECT_EQ(std::ranges::count_if(m_frontEnd.asked,
                                    [](const std::string& text) { return text.find(kRowsLost) != std::string::npos; }),
              1);
}

// The workbook is gone before the module tries to close it. That failure must not keep Excel from
// quitting, nor undo the mark that adding the data has set.
TEST_F(TemplateImport, ExcelQuitsEvenWhenItsWorkbookWouldNotClose)
{
    const std::filesystem::path saved = m_folder / "closed.xlsx";
    // Capturing `saved` by reference works because the action runs while LaunchTemplateInstance
    // waits, when this test's locals still exist.
    WhenShown([&](WorkbookWindow::WorkingCopySession& user) {
        ASSERT_FALSE(user.AddMyData(saved).saved.empty());
        // The user closes the workbook but leaves the program open: closing it again fails.
        ASSERT_FALSE(ExcelServer::Application::Running().empty());
        Xl::Application(IDispatchPtr(static_cast<Excel::_Application*>(ExcelServer::Application::Running().front())))
            .ActiveWorkbook()
            .Close(false);
    });
    TemplateImportManager manager;
    manager.SetTemplateType(TemplateTypes::kCustomers);
    EXPECT_TRUE(manager.LaunchTemplateInstance().Succeeded());
    EXPECT_TRUE(LHExcelMediator::GetInstance()->IsMarkedForImport());
    EXPECT_TRUE(ExcelServer::Application::Running().empty());
}

// A launch succeeds even if nothing was marked for import, so callers must ask the mediator and
// can't tell from the status alone.
TEST_F(TemplateImport, WithoutADisplayATemplateClosesAsIfTheUserHad)
{
    WorkbookWindow::Install(false);
    TemplateImportManager manager;
    manager.SetTemplateType(TemplateTypes::kVendors);
    EXPECT_TRUE(manager.LaunchTemplateInstance().Succeeded());
    EXPECT_FALSE(LHExcelMediator::GetInstance()->IsMarkedForImport());
    EXPECT_TRUE(ExcelServer::Application::Running().empty());
}

TEST_F(TemplateImport, AnExcelThatDiedShowsNoOpenWorkbook)
{
    const std::filesystem::path file = m_folder / "one.xlsx";
    MakeDataFile(TemplateTypes::kCustomers, {{"Acme", "", "", "", "Toolong"}}, file);
    TemplateImportManager manager;
    manager.SetFilePath(Util::TString<char>(file.c_str()));
    ASSERT_TRUE(manager.Import(nullptr).Succeeded());
    // The rejected row is a precondition: without an error there would be no error workbook that
    // could be open.
    ASSERT_EQ(manager.GetErrorCount(), 1);
    Com::Faults::MakeDead(Excel::kApplicationClass, 1);
    // An EXPECT is used so that a failure still reaches ClearAll; an ASSERT would return first and
    // leave the fault set for later tests.
    EXPECT_FALSE(manager.HasOpenedExcelInstances(true));
    Com::Faults::ClearAll();
}

} // namespace
} // namespace Testing
