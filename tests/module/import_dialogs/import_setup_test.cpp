// "Import a file" as the host's form system runs it, answered from a script: what it refuses before an import, what
// it says after one, and what it keeps of the user's choices.

#include "../import/import_fixture.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "refused_mappings.h"
#include "src/import/dialogs/setup/import_setup_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using namespace Testing;

// Runs the "Import a file" dialog from scripted answers and checks what it refuses, what it
// reports and what it stores. The fixture adds a customer mapping, "People", for a name and an
// opening balance; a test then writes a data file, passes a script to RunWith and reads the
// company file and the preferences afterwards. The script names each message by its text, so a
// true result from RunWith also shows that the expected messages appeared.
class ImportSetup : public ImportTest
{
protected:
    ImportSetup() { m_mapping = AddMapping(ImportTypes::kCustomer, {1, 2}, "People"); }

    /// Runs the dialog for customers with the script's answers; answers whether every answer was used.
    bool RunWith(const std::string& script)
    {
        // The answers must be installed before the dialog runs, because the call below returns
        // only when it has closed. Each call installs a new script, so one test can open the
        // dialog several times.
        Unattended::FrontEnd& frontEnd = Unattended::Install(Unattended::Answers::Parse(script, "setup.answers"));
        RunImportSetupForm(ImportTypes::kCustomer);
        return frontEnd.UsedAll();
    }

    std::int32_t m_mapping = 0;
};

TEST_F(ImportSetup, ImportNeedsAFileAndAMappingFirst)
{
    const std::string file = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\n");
    // The first Import has no file and the second has a file but no mapping, so each gets its own
    // message. The raw string ends just after an opening quote and resumes with the closing one,
    // which puts the path between quotes in the script.
    EXPECT_TRUE(RunWith(R"(
dialog "Import a file"
  click "Import"
  set "File" ")" + file +
                        R"("
  click "Import"
  close
dialog "Please specify a file to import."
  click OK
dialog "Please specify a mapping before trying to preview or import."
  click OK
)"));
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM names"), "0");
}

TEST_F(ImportSetup, RowsWithErrorsAreLeftOutAndTheLogIsOffered)
{
    const std::string file = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\nBolt,12x\n");
    // Dialog 2210 asks about using the mapping because "People" has not been used with this file
    // before. Bolt's "12x" is not an amount, so the closing message counts one error and is a
    // question, answered here with No.
    EXPECT_TRUE(RunWith(R"(
dialog "Import a file"
  set "File" ")" + file +
                        R"("
  choose "Choose a mapping" "People"
  tab "#100" "Preferences"
  set "Do not import rows with errors" on
  click "Import"
dialog 2210
  click "Use the Mapping"
dialog 2215
  click Continue
dialog "Import is finished. 1 records have been imported and 1 records had errors/warnings."
  click No
)"));
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM names WHERE full_name = 'Acme'"), "1");
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM names WHERE full_name = 'Bolt'"), "0");
    // The choices were stored before the import: the next dialog opens with them.
    EXPECT_EQ(PrefGetPrefHandle()->GetUserNumber("IMPORT_ERRORS", -1), 1);
    // The stored file and mapping let the second run press Import without setting either.
    EXPECT_EQ(PrefGetPrefHandle()->GetUserText("IMPORT_FILE").c_str(), file);
    // The mapping now knows the file it was used for, and does not ask again.
    EXPECT_TRUE(RunWith(R"(
dialog "Import a file"
  click "Import"
dialog 2215
  click Cancel
)"));
}

TEST_F(ImportSetup, AMappingMadeInTheEditorIsChosenAndImports)
{
    const std::string file = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\n");
    // Script cells count from 1: row 1, cell 2 is the data column of the first field, the name,
    // and row 2 is the opening balance. The new mapping was made from this very file, so dialog
    // 2210 is not expected. Without errors the closing message has just OK.
    EXPECT_TRUE(RunWith(R"(
dialog "Import a file"
  set "File" ")" + file +
                        R"("
  choose "Choose a mapping" " < Add New >"
  click "Import"
dialog 2100
  set "#100" "By name"
  cell "#102" 1 2 "Name"
  cell "#102" 2 2 "Balance"
  click "Save"
dialog 2215
  click Continue
dialog "Import is finished. 1 records have been imported and 0 records had errors/warnings."
  click OK
)"));
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM names WHERE full_name = 'Acme'"), "1");
}

TEST_F(ImportSetup, AMappingThatCannotBeStoredIsSaidAndNotChosen)
{
    const std::string file = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\n");
    // Called after the fixture has stored "People", so that mapping exists and only later writes
    // are refused.
    RefuseMappingWrites(m_company->File());
    // The second message shows that the failed mapping was not chosen: Import finds a file but no
    // mapping.
    EXPECT_TRUE(RunWith(R"(
dialog "Import a file"
  set "File" ")" + file +
                        R"("
  choose "Choose a mapping" " < Add New >"
  click "Import"
  close
dialog 2100
  set "#100" "By name"
  cell "#102" 1 2 "Name"
  click "Save"
dialog "The mapping could not be stored. disk full"
  click OK
dialog "Please specify a mapping before trying to preview or import."
  click OK
)"));
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM names"), "0");
    // The failed save added no record; the one counted was there before.
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM records WHERE type = 52"), "1");
}

TEST_F(ImportSetup, AFileWithoutRowsSaysSoAndWritesNoLog)
{
    const std::string file = m_folder.Write("people.csv", "Name,Balance\n");
    // A header without rows passes the same two dialogs as any file, and the message about missing
    // data then takes the place of the one with the counts.
    EXPECT_TRUE(RunWith(R"(
dialog "Import a file"
  set "File" ")" + file +
                        R"("
  choose "Choose a mapping" "People"
  click "Import"
dialog 2210
  click "Use the Mapping"
dialog 2215
  click Continue
dialog "No records were imported because there was no data in the file you selected."
  click OK
)"));
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM names"), "0");
}

TEST_F(ImportSetup, ClosingKeepsThePreferencesAsTheyWere)
{
    PrefGetPrefHandle()->SetUserNumber("IMPORT_DUPLICATES", 1);
    // The option's label is written with its ampersand, which marks the access key.
    EXPECT_TRUE(RunWith(R"(
dialog "Import a file"
  tab "#100" "Preferences"
  set "Repl&ace existing data with import data, including blank fields" on
  click "Close"
)"));
    // Import stores the choices, Close drops them: the value set before the dialog opened is still
    // there.
    EXPECT_EQ(PrefGetPrefHandle()->GetUserNumber("IMPORT_DUPLICATES", -1), 1);
}

} // namespace
