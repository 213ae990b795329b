/*
 * Puts the helpers that obtain an Excel application through success, refusal and failure by
 * setting COM faults on the server the fixture registers. Each outcome is judged by what the
 * helper returns, by how many Excels are left running and by the messages the front end recorded.
 * Faults stay in force until they are cleared, so the order of setting and clearing them matters
 * within a test; the fixture's TearDown clears what remains. The later tests compare helpers that
 * attach to a running Excel or an open workbook with those that start their own.
 */
#include "excel_fixture.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/excel_instances.h"
#include "src/frame/intgutil/office_apps.h"

#include <gmock/gmock.h>

namespace
{

using testing::HasSubstr;

// Used by the busy rows below, where the fault has to last through two helper calls in a row.
constexpr unsigned kAllCalls = 100;

class ApplicationAccess : public Testing::ExcelFixture
{
};

TEST_F(ApplicationAccess, VersionTestStartsAndQuitsItsOwnExcel)
{
    // The null row sets no fault and so meets the server's own version; it has to come first,
    // because nothing clears the faults between rows. "8.0" passes and "7.0" does not, which puts
    // the limit between them, and a text without a number, "beta", counts as too old.
    const struct
    {
        const char* version;
        int expected;
    } cases[] = {{nullptr, ExcelVersionCheck::kPasses},
                 {"8.0", ExcelVersionCheck::kPasses},
                 {"7.0", ExcelVersionCheck::kTooOld},
                 {"beta", ExcelVersionCheck::kTooOld}};
    for (const auto& row : cases)
    {
        if (row.version != nullptr)
            Com::Faults::MakeOld(Excel::kApplicationClass, row.version);
        // The clock is virtual and runs on across the rows, so each row measures its own
        // difference instead of an absolute time.
        const auto before = m_clock->Elapsed();
        EXPECT_EQ(ExcelHelper::IsExcelVersionOKEx(), row.expected) << (row.version ? row.version : "16.0");
        EXPECT_EQ(m_clock->Elapsed() - before, std::chrono::seconds(1)) << "it waits before it quits";
        // Holds for the refused versions too: the check has to quit the Excel it started whatever
        // the answer is.
        EXPECT_EQ(RunningExcels(), 0u);
    }
    EXPECT_THAT(Messages(), testing::IsEmpty());
}

TEST_F(ApplicationAccess, VersionTestAnswersABusyOrMissingExcel)
{
    Com::Faults::MakeBusy(Excel::kApplicationClass, 1);
    EXPECT_EQ(ExcelHelper::IsExcelVersionOKEx(), ExcelVersionCheck::kBusy);
    // Without this the busy fault would still be set, and the second answer could not be put down
    // to the missing class alone.
    Com::Faults::ClearAll();
    Com::Faults::MakeAbsent(Excel::kApplicationClass);
    EXPECT_EQ(ExcelHelper::IsExcelVersionOKEx(), ExcelVersionCheck::kNotInstalled);
    EXPECT_THAT(Messages(), testing::IsEmpty());
}

TEST_F(ApplicationAccess, ANewInstanceThatIsTooOldIsToldToQuit)
{
    Com::Faults::MakeOld(Excel::kApplicationClass, "7.0");
    Excel::_ApplicationPtr app;
    EXPECT_FALSE(GetNewInstanceExcelApplication(app));
    EXPECT_FALSE(app);
    // The version can only be asked of an instance that already runs, so a refusal has to end that
    // instance as well as leave the pointer empty.
    EXPECT_EQ(RunningExcels(), 0u);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr("is not compatible with Ledgerhawk"));
}

TEST_F(ApplicationAccess, EachFailureToReachExcelHasItsMessage)
{
    // Each fault is a captureless lambda, stored as a function pointer, so it takes effect when
    // its row runs. Setting the faults while the table is built would put all four in force at
    // once.
    const struct
    {
        void (*fault)();
        const char* message;
    } cases[] = {
        {[] { Com::Faults::MakeAbsent(Excel::kApplicationClass); }, "Microsoft Excel could not be found."},
        {[] { Com::Faults::MakeBusy(Excel::kApplicationClass, 1, RPC_E_CALL_REJECTED, kAllCalls); },
         "pending operation currently in progress"},
        {[] { Com::Faults::MakeBusy(Excel::kApplicationClass, 1, RPC_E_SERVERFAULT, kAllCalls); },
         "An error occurred while trying to connect to Excel"},
        {[] { Com::Faults::MakeDead(Excel::kApplicationClass, 1); }, "Microsoft Excel could not be opened. Try again."},
    };
    for (const auto& row : cases)
    {
        row.fault();
        Excel::_ApplicationPtr app;
        // Both ways to an Excel, taking a running one and starting a new one, must fail with the
        // same text, hence two equal messages for each row.
        EXPECT_FALSE(ExcelHelper::GetExcelApplication(app));
        EXPECT_FALSE(GetNewInstanceExcelApplication(app));
        EXPECT_FALSE(app);
        ASSERT_EQ(Messages().size(), 2u) << row.message;
        EXPECT_THAT(Messages()[0], HasSubstr(row.message));
        EXPECT_EQ(Messages()[1], Messages()[0]);
        // The size check above expects exactly two messages, so those of one row must not carry
        // over to the next. Messages() is read-only, which is why the front end's list is cleared
        // directly.
        m_frontEnd.messages.clear();
        Com::Faults::ClearAll();
    }
}

TEST_F(ApplicationAccess, TheRunningExcelIsTakenBeforeANewOne)
{
    // The user's Excel, registered as the running one.
    const Excel::_ApplicationPtr users = NewApplication();
    DWORD cookie = 0;
    ASSERT_EQ(RegisterActiveObject(users, Excel::kApplicationClass, ACTIVEOBJECT_STRONG, &cookie), S_OK);
    Excel::_ApplicationPtr second;
    ASSERT_TRUE(ExcelHelper::GetExcelApplication(second));
    EXPECT_EQ(second, users);
    Excel::_ApplicationPtr own;
    ASSERT_TRUE(GetNewInstanceExcelApplication(own));
    EXPECT_NE(own, users);
    // The user's Excel and the new one: taking the running instance added none to the count.
    EXPECT_EQ(RunningExcels(), 2u);
    // The strong registration holds a reference of its own to the user's Excel, which lasts until
    // it is revoked.
    RevokeActiveObject(cookie, nullptr);
}

TEST_F(ApplicationAccess, AttachingToAWorkbookOfAnOldExcelClosesItAndCachesNothing)
{
    Excel::_ApplicationPtr app = NewApplication();
    const Xl::Workbook book = App(app).Workbooks().Add();
    const std::string file = m_folder / "books.xlsx";
    book.SaveAs(file);

    Excel::_WorkbookPtr workbook;
    ASSERT_TRUE(ExcelHelper::AttachToWorkbook(file.c_str(), workbook));
    EXPECT_TRUE(ExcelHelper::CachedApplication());
    ExcelHelper::ReleaseCachedApplication();
    // The second release finds the cache already empty and must do no harm.
    ExcelHelper::ReleaseCachedApplication();
    EXPECT_FALSE(ExcelHelper::CachedApplication());

    Com::Faults::MakeOld(Excel::kApplicationClass, "7.0");
    // The pointer still holds the workbook from the successful call, so finding it empty
    // afterwards shows that a refusal clears the caller's pointer.
    EXPECT_FALSE(ExcelHelper::AttachToWorkbook(file.c_str(), workbook));
    EXPECT_FALSE(workbook);
    EXPECT_FALSE(ExcelHelper::CachedApplication());
    Com::Faults::ClearAll();
    // The workbook was open before the refused call, so a count of 0 means that the helper closed
    // it. The application itself still answers.
    EXPECT_EQ(App(app).Workbooks().Count(), 0);
    EXPECT_FALSE(IsFileOpenInRunningObjectTable(file.c_str()));
}

TEST_F(ApplicationAccess, TheExcelOfAWorkbookIsFoundThroughItsFile)
{
    Excel::_ApplicationPtr app = NewApplication();
    const std::string file = m_folder / "books.xlsx";
    App(app).Workbooks().Add().SaveAs(file);
    Excel::_ApplicationPtr found;
    ASSERT_TRUE(ExcelHelper::GetApplicationOfWorkbook(file.c_str(), found));
    EXPECT_EQ(found, app);

    Com::Faults::MakeOld(Excel::kApplicationClass, "7.0");
    // Here too the pointer holds an earlier result that the refusal must clear. Unlike
    // AttachToWorkbook, this lookup leaves the workbook open when the version is refused.
    EXPECT_FALSE(ExcelHelper::GetApplicationOfWorkbook(file.c_str(), found));
    EXPECT_FALSE(found);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr("is not compatible with Ledgerhawk"));
    Com::Faults::ClearAll();
    EXPECT_EQ(App(app).Workbooks().Count(), 1) << "the workbook stays open";
}

TEST_F(ApplicationAccess, AnOpenWorkbookIsFoundInTheRunningObjectTableIgnoringCase)
{
    Excel::_ApplicationPtr app = NewApplication();
    const std::string file = m_folder / "Ledger.xlsx";
    App(app).Workbooks().Add().SaveAs(file);
    std::string shouted = file;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold when the folder's path has non-ASCII letters.
    for (char& character : shouted)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    EXPECT_TRUE(IsFileOpenInRunningObjectTable(shouted.c_str()));
    // The same folder with another file name must not match.
    EXPECT_FALSE(IsFileOpenInRunningObjectTable((m_folder / "Other.xlsx").c_str()));
}

} // namespace
