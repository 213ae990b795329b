/*
 * Creates workbook files with Python and checks which sheet names GetExcelSheetNames finds in
 * them. The function works with an Excel of its own, so the tests also look at what it leaves
 * behind: no running instance, no open file and no progress window, after success and failure
 * alike.
 */
#include "excel_fixture.h"
#include "src/frame/excelhelper/excel_instances.h"
#include "src/frame/intgutil/office_apps.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class SheetNames : public Testing::ExcelFixture
{
protected:
    /// The names that GetExcelSheetNames lists for the file, or "failed".
    std::vector<std::string> Listed(const std::string& file)
    {
        // The list starts with an old entry, so a successful call has to replace the content and
        // not add to it; otherwise "stale" would turn up in the results.
        SheetNameList* list = new SheetNameList{{"stale"}};
        const bool read = GetExcelSheetNames(list, file.c_str());
        std::vector<std::string> names;
        // The names are copied out first, because they go away with the list.
        for (const CString& name : list->names)
            names.emplace_back(name.GetString());
        delete list;
        if (!read)
            return {"failed"};
        return names;
    }

    std::string PythonBook(const std::string& name, const std::string& script)
    {
        const std::string file = m_folder / name;
        Testing::RunPython(script, {file});
        return file;
    }
};

TEST_F(SheetNames, ListOnlyTheVisibleWorksheetsInTheirOrder)
{
    // The chart sheet is not a worksheet, and both 'hidden' and 'veryHidden' sheets are left out,
    // so two of the five sheets remain.
    const std::string file = PythonBook("books.xlsx", R"(
import openpyxl, sys
book = openpyxl.Workbook()
book.active.title = 'Summary'
book.create_chartsheet('Chart')
book.create_sheet('Hidden').sheet_state = 'hidden'
book.create_sheet('Secret').sheet_state = 'veryHidden'
book.create_sheet('Detail')
book.save(sys.argv[1]))");
    EXPECT_THAT(Listed(file), ElementsAre("Summary", "Detail"));
    EXPECT_EQ(RunningExcels(), 0u);
    EXPECT_EQ(m_frontEnd.progress, std::vector<std::string>{"Starting Microsoft Excel. Please wait..."});
    // The front end counts up when a progress window opens and down when it closes, so 0 means
    // that each one was closed.
    EXPECT_EQ(m_frontEnd.openProgress, 0);
}

TEST_F(SheetNames, ReadABinaryWorkbook)
{
    // This file comes from xlwt because openpyxl cannot write the binary .xls format.
    const std::string file = PythonBook("old.xls", R"(
import xlwt, sys
book = xlwt.Workbook()
book.add_sheet('Customers').write(0, 0, 'Name')
book.add_sheet('Vendors')
book.save(sys.argv[1]))");
    EXPECT_THAT(Listed(file), ElementsAre("Customers", "Vendors"));
}

TEST_F(SheetNames, AWorkbookWithoutVisibleWorksheetsGivesAnEmptyList)
{
    // A workbook needs at least one visible sheet; the chart sheet fills that role so that the
    // only worksheet can be hidden.
    const std::string file = PythonBook("hidden.xlsx", R"(
import openpyxl, sys
book = openpyxl.Workbook()
book.create_chartsheet('Chart')
book.active.sheet_state = 'hidden'
book.save(sys.argv[1]))");
    EXPECT_THAT(Listed(file), IsEmpty());
}

TEST_F(SheetNames, AFailureLeavesNoExcelRunningAndTheFileFree)
{
    const std::string file = PythonBook("books.xlsx", R"(
import openpyxl, sys
book = openpyxl.Workbook()
book.save(sys.argv[1]))");
    // The call that hides Excel, after the workbook was opened, is refused.
    constexpr unsigned kSetVisible = 5;
    Com::Faults::MakeBusy(Excel::kApplicationClass, kSetVisible);
    EXPECT_THAT(Listed(file), ElementsAre("failed"));
    Com::Faults::ClearAll();
    // The refusal comes while both the application and the workbook are open, so the error path
    // has to close the one and quit the other.
    EXPECT_EQ(RunningExcels(), 0u);
    EXPECT_FALSE(IsFileOpenInRunningObjectTable(file.c_str()));
    EXPECT_EQ(m_frontEnd.openProgress, 0);
}

TEST_F(SheetNames, AMissingFileOrExcelGivesFalse)
{
    EXPECT_THAT(Listed(m_folder / "missing.xlsx"), ElementsAre("failed"));
    EXPECT_EQ(RunningExcels(), 0u);
    Com::Faults::MakeAbsent(Excel::kApplicationClass);
    EXPECT_THAT(Listed(m_folder / "missing.xlsx"), ElementsAre("failed"));
    // Messages add up over both calls, so a count of 1 means that only one of the two failures was
    // shown to the user.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_frontEnd.openProgress, 0);
}

} // namespace
