// Workbooks that another program wrote, read through the Excel server as the host registers it.

#include "import_fixture.h"

#include "include/platform/com/automation.h"
#include "office/excel/excel_registration.h"
#include "tests/support/files/programs.h"

namespace Testing
{
namespace
{

using ::testing::ElementsAre;

// Adds COM and the Excel registration to the base fixture, whose constructor has by then opened
// the company and made the import manager.
class ExcelImport : public ImportTest
{
protected:
    ExcelImport()
    {
        CoInitialize(nullptr);
        m_registration = OfficeServers::RegisterExcel();
    }
    ~ExcelImport() override
    {
        // The manager goes first, while COM and the registration still stand. The base destructor
        // resets it too, but runs after this body, when CoUninitialize is already done. The
        // registration is a member and would also outlive the body, so it is released by hand
        // before COM closes.
        m_manager.reset();
        m_registration.reset();
        CoUninitialize();
    }

    /// Chooses the workbook and its sheet as the import dialog does.
    void Choose(const std::string& book, const char* sheetName)
    {
        // ASSERT_TRUE returns from this helper alone: after a failure here the test body goes on
        // with its next call.
        const Util::TString<char> name(book.c_str());
        ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
        const Util::TString<char> sheet(sheetName);
        ASSERT_TRUE(m_manager->SetSheet(&sheet).Succeeded());
    }
    // Needs Choose first, since it sets no file or sheet itself. The result is held while the log
    // is finished at LogPath(), so a caller can check the status and then read the log.
    Util::Status Import(std::int32_t mapping, int errors)
    {
        PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, 3);
        PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, errors);
        GetImportSettings settings;
        m_manager->SetImportSettings(&settings);
        Util::Status result = m_manager->Import(static_cast<std::uint32_t>(mapping));
        m_manager->FinishErrorLog(LogPath().c_str());
        return result;
    }

    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration;
};

/// Writes a workbook of one sheet, "Sheet", with these rows given as Python lists.
void WriteBook(const std::string& book, const std::string& rows)
{
    // The rows are pasted into a Python list literal, so "['Name'], ['Acme']" becomes a loop over
    // two lists, one sheet row per list. The path goes in as sys.argv[1] and needs no quoting.
    // Saving to an existing path replaces that file.
    RunPython("import openpyxl, sys\n"
              "book = openpyxl.Workbook()\n"
              "for row in [" +
                  rows +
                  "]:\n"
                  "    book.active.append(row)\n"
                  "book.save(sys.argv[1])\n",
              {book});
}

TEST_F(ExcelImport, ReadsTheChosenSheetOfAWorkbookThatAnotherProgramWrote)
{
    const std::string book = m_folder / "customers.xlsx";
    RunPython("import openpyxl, sys\n"
              "book = openpyxl.Workbook()\n"
              "book.active.title = 'Other'\n"
              "data = book.create_sheet('Data')\n"
              "data.append(['Name', None, 'Balance', 'Active'])\n"
              "data.append(['Acme', 'x', 125.5, True])\n"
              "data.append(['Bolt', None, 1.5e20, False])\n"
              "book.save(sys.argv[1])\n",
              {book});
    const Util::TString<char> name(book.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    const Util::TString<char> sheet("Data");
    ASSERT_TRUE(m_manager->SetSheet(&sheet).Succeeded());
    ImportExternalFieldMgr* columns = nullptr;
    ASSERT_TRUE(m_manager->GetExternalFieldMgr(&columns).Succeeded());
    std::vector<std::string> names;
    for (const ImportField* field = columns->GetFirstField(); field != nullptr; field = columns->GetNextField())
        names.emplace_back(field->GetName().c_str());
    // The second heading cell is None, yet its column is still listed, under a name made from its
    // letter. The first sheet, 'Other', is empty, so these names must have come from 'Data'.
    EXPECT_THAT(names, ElementsAre("Name", "Column B", "Balance", "Active"));

    // Column 0 goes to field 1, column 1 is skipped and column 2, Balance, goes to field 5, which
    // the query below finds in salutation. A text column shows exactly how a numeric cell was
    // turned into text.
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1, 0, 5});
    PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, 3);
    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    ASSERT_TRUE(m_manager->Import(static_cast<std::uint32_t>(mapping)).Succeeded());
    const StoredFile stored = Stored();
    // 1.5e20 has to come out as 21 plain digits with no exponent, and 125.5 with no added zeros.
    // Sorting by name puts Acme's value first.
    EXPECT_THAT(stored.Column("SELECT salutation FROM names ORDER BY full_name"),
                ElementsAre("125.5", "150000000000000000000"));
}

TEST_F(ExcelImport, AMissingSheetGivesItsError)
{
    const std::string book = m_folder / "one.xlsx";
    RunPython(
        "import openpyxl, sys\nbook = openpyxl.Workbook()\nbook.active.append(['Name'])\nbook.save(sys.argv[1])\n",
        {book});
    const Util::TString<char> name(book.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    const Util::TString<char> sheet("Missing");
    // The status is left unchecked here, because the test expects the error from the later call
    // that asks for the columns.
    m_manager->SetSheet(&sheet);
    ImportExternalFieldMgr* columns = nullptr;
    EXPECT_EQ(m_manager->ErrorIDFromUtilStatus(m_manager->GetExternalFieldMgr(&columns)), ImportError::kSheetNotFound);
}

TEST_F(ExcelImport, RowsAddedSinceTheHeaderWasReadAreImported)
{
    const std::string book = m_folder / "growing.xlsx";
    WriteBook(book, "['Name'], ['Acme']");
    Choose(book, "Sheet");
    ImportExternalFieldMgr* columns = nullptr;
    ASSERT_TRUE(m_manager->GetExternalFieldMgr(&columns).Succeeded());
    // Asking for the columns made the manager read the book while it had one data row. This
    // replaces the book with one of three, so a row count kept from that first read would import
    // Acme alone.
    WriteBook(book, "['Name'], ['Acme'], ['Bolt'], ['Cole']");

    ASSERT_TRUE(Import(AddMapping(ImportTypes::kCustomer, {1}), 1).Succeeded());
    EXPECT_THAT(Stored().Column("SELECT full_name FROM names ORDER BY full_name"), ElementsAre("Acme", "Bolt", "Cole"));
}

// A line break in a one-line field, or a field that the list doesn't know (a Canadian business number here), would
// put the log's columns out of step with its headings.
TEST_F(ExcelImport, TheLogKeepsEachRowOnOneLineUnderItsHeadings)
{
    const std::string book = m_folder / "faulty.xlsx";
    WriteBook(book, "['Name', 'Company', 'Balance', 'Number'], ['Bolt', 'Bolt\\nand Sons', 'x', 'BN 1']");
    Choose(book, "Sheet");

    // Columns 0 to 3 go to fields 1, 4, 2 and 51. The balance 'x' is no amount, and with error
    // handling 1 that keeps the entire row out. Import still succeeds: a bad row shows in the log,
    // not in the status.
    ASSERT_TRUE(Import(AddMapping(ImportTypes::kCustomer, {1, 4, 2, 51}), 1).Succeeded());
    // The line break after 'Bolt' turns into a space, and field 51 with its 'BN 1' is absent from
    // heading and row alike, so five headings stand over five values.
    EXPECT_EQ(FileContent(LogPath()),
              "\"Job or Customer Name\",\"Company Name\",\"Opening Balance\",\"Error\",\"Import Status\"\r\n"
              "\"Bolt\",\"Bolt and Sons\",\"x\","
              "\"Opening Balance: Invalid Amount Format | Error Record: User selected to Skip\",\"Not Imported\"\r\n");
}

} // namespace
} // namespace Testing
