/*
 * Runs the command-line program on a fresh company file and checks its exit status, its output and
 * the rows it stored. Status 0 means that everything went in, 3 that some row was left out or went
 * in incomplete, 1 that the import couldn't start with what it was given, and 2 that the arguments
 * were wrong. Standard output carries nothing but the path of a log that was written, so a script
 * can pick it up, while explanations go to standard error.
 */
#include "../../host/cli/program.h"
#include "tests/support/files/scratch_folder.h"
#include "tests/support/files/stored_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::HasSubstr;

namespace
{

class UnattendedImport : public ::testing::Test
{
protected:
    // An ASSERT can't be used in a constructor, as it returns from the function, so a failure to
    // create the company is recorded and the test still runs.
    UnattendedImport() { EXPECT_EQ(Ledgerhawk({"new", m_company}).status, 0); }

    // The count comes back as text, so callers compare it with "1", not 1. Both arguments go into
    // the SQL as they stand.
    std::string Count(const std::string& table, const std::string& where) const
    {
        return StoredValue(m_company, "SELECT count(*) FROM " + table + " WHERE " + where);
    }

    ScratchFolder m_folder;
    // Must stay below m_folder: members are initialised in the order they are declared, and this
    // path is built from the folder.
    std::string m_company = m_folder / "books.lhc";
};

TEST_F(UnattendedImport, CustomersGoInByTheirHeadingsAndBadRowsGoToTheLog)
{
    // The quoted comma must stay inside one value, and the Extra column, which matches no field,
    // must not stop the import.
    const std::string csv =
        m_folder.Write("customers.csv", "Job or Customer Name,Company Name,Opening Balance,Extra\r\n"
                                        "Acme,\"Acme, Inc.\",125.50,x\r\n"
                                        "Bolt,Bolt Co,12x,y\r\n");
    const ProgramResult run = Ledgerhawk({"import", m_company, "customers", csv});

    // Bolt's opening balance is wrong: such a row is always left out, and logged.
    EXPECT_EQ(run.status, 3) << run.err;
    // Without --log, the log lands beside the source under its name: customers.csv gives
    // customers-Errors.csv.
    const std::string log = m_folder / "customers-Errors.csv";
    EXPECT_EQ(run.out, log + "\n");
    EXPECT_THAT(FileContent(log), HasSubstr("Opening Balance: Invalid Amount Format"));
    EXPECT_EQ(StoredValue(m_company, "SELECT company_name FROM names WHERE full_name = 'Acme'"), "Acme, Inc.");
    EXPECT_EQ(Count("names", "kind = 0"), "1");
    EXPECT_THAT(run.err, HasSubstr("opening balance"));
    // The mapping made from the headings lasts only for the run.
    EXPECT_EQ(Count("records", "type = 52 AND hex(substr(data, 1, 1)) <> '01'"), "0");
}

TEST_F(UnattendedImport, AccountsGoInAndACleanRunWritesNoLog)
{
    const std::string csv = m_folder.Write("accounts.csv", "Type,Number,Name,Description\n"
                                                           "Bank,1010,Checking,Main account\n"
                                                           "Expense,6100,Rent,\n");
    const std::string log = m_folder / "log.csv";
    const ProgramResult run = Ledgerhawk({"import", m_company, "accounts", csv, "--log", log});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Naming a log doesn't create one: the file appears only when there is something to report.
    // Rent's empty description is no error either.
    EXPECT_FALSE(std::filesystem::exists(log));
    EXPECT_EQ(StoredValue(m_company, "SELECT description FROM accounts WHERE full_name = 'Checking'"), "Main account");
    EXPECT_EQ(Count("accounts", "full_name = 'Rent' AND number = '6100' AND type = 12"), "1");
}

TEST_F(UnattendedImport, DuplicatesAreKeptOrReplacedAsAsked)
{
    const std::string first = m_folder.Write("a.csv", "Job or Customer Name,Company Name\nAcme,Old\n");
    const std::string second = m_folder.Write("b.csv", "Job or Customer Name,Company Name\nAcme,New\n");
    ASSERT_EQ(Ledgerhawk({"import", m_company, "customers", first}).status, 0);
    // A kept duplicate is a row that didn't go in: it is logged.
    EXPECT_EQ(Ledgerhawk({"import", m_company, "customers", second}).status, 3);
    EXPECT_EQ(StoredValue(m_company, "SELECT company_name FROM names WHERE full_name = 'Acme'"), "Old");
    // The same file that was just refused now goes in, and as no row is left out, the status is 0.
    // Keeping the old record is what happens when --duplicates isn't given.
    EXPECT_EQ(Ledgerhawk({"import", m_company, "customers", second, "--duplicates", "replace"}).status, 0);
    EXPECT_EQ(StoredValue(m_company, "SELECT company_name FROM names WHERE full_name = 'Acme'"), "New");
}

TEST_F(UnattendedImport, RowsWithErrorsGoInWithoutTheBadFieldOrNotAtAll)
{
    const std::string csv = m_folder.Write("typed.csv", "Job or Customer Name,Customer Type\nAcme,Bad::Type\n");
    const std::string log = m_folder / "log.csv";
    const ProgramResult imported = Ledgerhawk({"import", m_company, "customers", csv, "--log", log});
    // Unlike a wrong opening balance, a wrong customer type costs only that field by default: Acme
    // is stored, but the status is still 3 because the row is incomplete.
    EXPECT_EQ(imported.status, 3) << imported.err;
    EXPECT_EQ(imported.out, log + "\n");
    EXPECT_THAT(FileContent(log), HasSubstr("Partially Imported"));
    EXPECT_EQ(Count("names", "full_name = 'Acme'"), "1");

    // A new name is needed here: Acme is already stored from the first run, so its count couldn't
    // show that --errors skip kept the row out.
    const std::string other = m_folder.Write("other.csv", "Job or Customer Name,Customer Type\nBolt,Bad::Type\n");
    EXPECT_EQ(Ledgerhawk({"import", m_company, "customers", other, "--errors", "skip", "--log", log}).status, 3);
    EXPECT_EQ(Count("names", "full_name = 'Bolt'"), "0");
    EXPECT_THAT(FileContent(log), HasSubstr("Not Imported"));
}

TEST_F(UnattendedImport, AScriptedImportWithBadRowsSaysSoInItsStatus)
{
    const std::string csv = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\nBolt,12x\n");
    // Each run makes its own mapping in the editor.
    const auto script = [&](const std::string& name, const char* lastAnswer) {
        // Each )" ends a stretch of raw text so that the path or the name can be put between the
        // quotes of the answer. The name serves both the answers file and the mapping, so the
        // second run doesn't meet the first run's mapping.
        return m_folder.Write(name + ".answers", std::string(R"(dialog 3000
  click "#102"
dialog "Import a file"
  set "File" ")") + csv + R"("
  set "#113" on
  choose "Choose a mapping" " < Add New >"
  click "Import"
dialog 2100
  set "#100" ")" + name + R"("
  choose "#101" "Customer"
  cell "#102" 1 2 "Name"
  cell "#102" 2 2 "Balance"
  click "Save"
dialog 2215
  click Continue
)" + lastAnswer);
    };
    const std::string log = m_folder / "people log.csv";
    // Only a run with bad rows is offered a log, so these answers say Yes and give a path; the
    // clean run below just clicks OK. Both import one record: Acme here, Crane there.
    const std::string saveLog = R"(dialog "Import is finished. 1 records"
  click Yes
dialog "Save Import Error Log As"
  file ")" + log + "\"\n";
    const ProgramResult bad = Ledgerhawk({"--answers", script("bad", saveLog.c_str()), "import", m_company});
    EXPECT_EQ(bad.status, 3) << bad.err;
    EXPECT_EQ(Count("names", "full_name = 'Acme'"), "1");
    // The log went where the script said, and the program names it as it names every file that it writes.
    EXPECT_EQ(bad.out, log + "\n");
    EXPECT_THAT(FileContent(log), HasSubstr("Bolt"));

    // Written over the same path, because the script's File answer names it.
    m_folder.Write("people.csv", "Name,Balance\nCrane,10.00\n");
    const ProgramResult clean = Ledgerhawk({"--answers", script("clean", R"(dialog "Import is finished. 1 records"
  click OK
)"),
                                            "import", m_company});
    EXPECT_EQ(clean.status, 0) << clean.err;
}

TEST_F(UnattendedImport, RefusalsChangeNothingAndSaySo)
{
    const std::string unnamed = m_folder.Write("unnamed.csv", "Who,What\nAcme,Old\n");
    const std::string good = m_folder.Write("good.csv", "Job or Customer Name\nAcme\n");
    // A list or file that can't be used gives 1; an unknown option value or a missing file
    // argument gives 2.
    const struct
    {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"customers", unnamed}, 1, "No column"},
        {{"customers", m_folder / "missing.csv"}, 1, "could not be found"},
        {{"customers", good, "--mapping", "Nothing"}, 1, "the mapping \"Nothing\""},
        {{"customers", good, "--duplicates", "merge"}, 2, ""},
        {{"customers"}, 2, ""},
    };
    for (const auto& refused : cases)
    {
        std::vector<std::string> arguments = {"import", m_company};
        arguments.insert(arguments.end(), refused.arguments.begin(), refused.arguments.end());
        const ProgramResult run = Ledgerhawk(arguments);
        EXPECT_EQ(run.status, refused.status) << refused.arguments.back() << run.err;
        EXPECT_THAT(run.err, HasSubstr(refused.says)) << refused.arguments.back();
        EXPECT_EQ(run.out, "");
    }
    // good.csv holds a valid customer, so a count of 0 shows that the refusal came before any row
    // was stored.
    EXPECT_EQ(Count("names", "kind = 0"), "0");
}

} // namespace
