/*
 * Drives the template manager over a folder tree with real documents, answering its dialogs from
 * scripts. The fixture makes the tree, and Answer has to be called before each operation that asks
 * something. The manager keeps a list of rows for one letter type, and the tests compare that list
 * with the expected names and, after some changes, with the files on disk.
 */
#include "../../letters/letters_fixture.h"
#include "host/company/company.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "host/settings/session.h"
#include "src/letters/folders/template_manager.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fs = std::filesystem;

namespace
{

using ::testing::ElementsAre;

// Writes a Word document in the newer zipped format whatever the extension, so "A first.doc" is
// such a file too.
constexpr const char* kTemplateWriter = R"PY(
import sys
import docx
document = docx.Document()
document.add_paragraph('Dear customer')
document.save(sys.argv[1])
)PY";

class TemplateManager : public LettersTesting::WordLayerTest
{
protected:
    TemplateManager()
    {
        m_company = Host::Company::Create(m_folder.Path() / "books.lhc", "Books");
        m_session = std::make_unique<Host::Session>(*m_company);
        for (const char* type : {"Collection Letters", "Customer Letters", "Vendor Letters", "Employee Letters",
                                 "Other Names Letters", "Invoice Letters", "Estimate Letters"})
            fs::create_directories(Root() / type);
        // The lock file gets the same contents as the others, so its name alone can rule it out.
        // The text file below is there to be ruled out by its extension.
        for (const char* name : {"b Second.docx", "A first.doc", "~$A first.doc"})
            Testing::RunPython(kTemplateWriter, {(Root() / "Collection Letters" / name).string()});
        std::ofstream(Root() / "Collection Letters" / "notes.txt") << "not a template";
    }

    fs::path Root() const { return m_folder.Path() / "Ledgerhawk Letter Templates"; }

    std::vector<std::string> Names(const CWLTemplateManager& manager) const
    {
        std::vector<std::string> names;
        for (const auto& row : manager.Rows())
            names.push_back(row.displayName);
        return names;
    }

    // Each call replaces the former script with its answers, so UsedAll speaks for the last script
    // only.
    void Answer(const std::string& script)
    {
        m_answers = std::make_unique<Unattended::FrontEnd>(Unattended::Answers::Parse(script));
        Forms::SetFrontEnd(m_answers.get());
    }

    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
    std::unique_ptr<Unattended::FrontEnd> m_answers;
};

} // namespace

TEST_F(TemplateManager, ListsTheTypesTemplatesByNameWithoutWordsLockFiles)
{
    CWLTemplateManager manager;
    ASSERT_TRUE(manager.Init(kCollectionLetter));
    // Display names come without the extension, while the row's file name keeps it.
    EXPECT_THAT(Names(manager), ElementsAre("A first", "b Second"));
    EXPECT_EQ(manager.Rows()[1].fileName, "b Second.docx");
}

TEST_F(TemplateManager, DuplicatesRenamesMovesAndDeletes)
{
    CWLTemplateManager manager;
    ASSERT_TRUE(manager.Init(kCollectionLetter));
    // The row goes in as the template to work on and comes out as the row of the result: the copy
    // of row 0 is sorted in as row 2.
    std::int16_t row = 0;
    // OK without a typed name accepts the one that the dialog proposes, "copy of A first".
    Answer("dialog 1921\n  click OK\n");
    ASSERT_TRUE(manager.DuplicateLetterAtRow(row));
    EXPECT_THAT(Names(manager), ElementsAre("A first", "b Second", "copy of A first"));
    EXPECT_EQ(row, 2);

    Answer("dialog 1921\n  set Name \"Past due\"\n  click OK\n");
    ASSERT_TRUE(manager.RenameLetterAtRow(row));
    // Sorting ignores case: by character codes the capital P of "Past due" would come before the
    // small b.
    EXPECT_THAT(Names(manager), ElementsAre("A first", "b Second", "Past due"));
    EXPECT_EQ(row, 2);

    // A move asks twice, first for the type and then for confirmation. Afterwards the manager
    // shows the type moved to, and the document itself carries the new type.
    Answer("dialog 1922\n  set Customer on\n  click OK\ndialog \"Moving Selected Letter Template\"\n  click Yes\n");
    ASSERT_TRUE(manager.MoveLetterAtRow(row));
    EXPECT_EQ(manager.Type(), kCustomerLetter);
    EXPECT_THAT(Names(manager), ElementsAre("Past due"));
    EXPECT_EQ(LettersTesting::LetterTypeOf((Root() / "Customer Letters" / "Past due.doc").string()), "1");

    Answer("dialog \"Deleting Selected Letter Template\"\n  click Yes\n");
    ASSERT_TRUE(manager.DeleteLetterAtRow(0));
    EXPECT_TRUE(manager.Rows().empty());
    EXPECT_FALSE(fs::exists(Root() / "Customer Letters" / "Past due.doc"));
}

TEST_F(TemplateManager, RefusedNamesAndTypesChangeNothing)
{
    CWLTemplateManager manager;
    ASSERT_TRUE(manager.Init(kCollectionLetter));
    std::int16_t row = 0;
    // After a refusal the message has to be answered as well, so each script holds a second
    // dialog, matched by part of its text.
    Answer("dialog 1921\n  set Name \"b Second\"\n  click OK\ndialog \"This letter template already exists\"\n  click "
           "OK\n");
    EXPECT_FALSE(manager.RenameLetterAtRow(row));
    Answer("dialog 1921\n  set Name \"past.due\"\n  click OK\ndialog \"illegal characters\"\n  click OK\n");
    EXPECT_FALSE(manager.DuplicateLetterAtRow(row));
    // Moving to the type it has already is refused with the message that asks for another type.
    Answer("dialog 1922\n  click OK\ndialog \"select a different letter type\"\n  click OK\n");
    EXPECT_FALSE(manager.MoveLetterAtRow(row));
    EXPECT_TRUE(m_answers->UsedAll());
    // The folder is read again, so the check covers the files and not just the rows in memory.
    ASSERT_TRUE(manager.Init(kCollectionLetter));
    EXPECT_THAT(Names(manager), ElementsAre("A first", "b Second"));
}
