/*
 * Runs the calls that create, open and retag Word templates against the registered Word server and
 * checks what they leave behind: the tag in the file, the messages, the session in
 * gWordApplication and the Words still running. A successful creation hands its Word to the user
 * and ends the session, while retagging keeps a hidden Word for the next call. The tests with
 * damaged files or a bad path expect no session and no running Word afterwards.
 */
#include "src/letters/template_documents.h"
#include "src/letters/word_session.h"

#include "include/platform/com/activation.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/windows/modules.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "letters_fixture.h"
#include "office/word/application.h"
#include "office/word/word_registration.h"
#include "platform/com/server_faults.h"

#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class TemplateDocuments : public LettersTesting::WordLayerTest
{
};

using LettersTesting::LetterTypeOf;

TEST_F(TemplateDocuments, ANewTemplateIsTaggedSavedAndHandedToTheUser)
{
    const std::string file = m_folder / "Friendly reminder.dot";
    ASSERT_TRUE(LHWordCreateNewFile(file.c_str(), kAllNamesLetter));

    EXPECT_EQ(LetterTypeOf(file), "5");
    EXPECT_EQ(gWordApplication, nullptr) << "the session ended with the hand-over";
    ASSERT_EQ(Running().size(), 1u);
    WordServer::Application& word = *Running().front();
    EXPECT_TRUE(word.Visible());
    EXPECT_TRUE(word.AddIn().toolbarsShown);
    ASSERT_FALSE(word.AddIn().menu.empty());
    EXPECT_EQ(word.AddIn().menu.back().text, "Insert My Company Logo") << "the logo item comes last";
    EXPECT_THAT(m_frontEnd.texts, IsEmpty());
}

TEST_F(TemplateDocuments, ATypeOutsideTheTableSavesWithoutATag)
{
    const std::string file = m_folder / "plain.dot";
    // The file is still saved, but this type has no tag, so the reader finds no property and
    // returns an empty string.
    ASSERT_TRUE(LHWordCreateNewFile(file.c_str(), kCustomiseLetterTemplates));
    EXPECT_EQ(LetterTypeOf(file), "");
}

TEST_F(TemplateDocuments, RetaggingReusesOneHiddenWord)
{
    const std::string first = m_folder / "first.dot";
    const std::string second = m_folder / "second.dot";
    ASSERT_TRUE(LHWordCreateNewFile(first.c_str(), kCustomerLetter));
    ASSERT_TRUE(LHWordCreateNewFile(second.c_str(), kCustomerLetter));
    // Both creations handed their Word to the user and those keep running, so the retags are
    // measured against this count and not against zero.
    const size_t shown = Running().size();

    LHWordSetLetterType(first.c_str(), kVendorLetter);
    LHWordSetLetterType(second.c_str(), kEmployeeLetter);

    EXPECT_EQ(LetterTypeOf(first), "2");
    EXPECT_EQ(LetterTypeOf(second), "3");
    EXPECT_EQ(Running().size(), shown + 1) << "one more Word, kept for the next operation";
    ASSERT_NE(gWordApplication, nullptr);
    EXPECT_FALSE(Dispatch::Get<bool>(gWordApplication->Word(), Word::DispId::Application::kVisible));
}

TEST_F(TemplateDocuments, AFailedRetagExplainsAndKeepsNoDeadSession)
{
    const std::string file = m_folder.Write("damaged.dot", "PK\x03\x04 not a template");
    // Kept to show below that a failed retag leaves the file byte for byte as it was.
    const std::string before = Testing::FileContent(file);

    LHWordSetLetterType(file.c_str(), kVendorLetter);

    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("could not change the internal type of the template")));
    EXPECT_EQ(gWordApplication, nullptr) << "the Word that quit is not kept";
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_EQ(Testing::FileContent(file), before);
}

TEST_F(TemplateDocuments, ATemplateThatCantBeSavedLeavesNoWordBehind)
{
    // The parent folder doesn't exist, so the save fails. The session must then be closed as well,
    // because no user would ever see that hidden Word.
    EXPECT_FALSE(LHWordCreateNewFile((m_folder / "no such folder/New.dot").c_str(), kVendorLetter));
    EXPECT_EQ(gWordApplication, nullptr);
    EXPECT_THAT(Running(), IsEmpty()) << "neither a hidden Word nor its unsaved document stays";
}

TEST_F(TemplateDocuments, OpeningAFileThatIsNoDocumentExplainsAndQuitsWord)
{
    const std::string file = m_folder.Write("binary.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    EXPECT_FALSE(LHWordOpenFile(file.c_str()));
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("could not open Word file")));
    EXPECT_EQ(gWordApplication, nullptr);
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(TemplateDocuments, AnOldOrMissingWordGivesItsMessageAndNoSession)
{
    Com::Faults::MakeOld(Word::kApplicationClass, "8.0");
    // No any.dot is ever written, and yet the one message is about Word itself: the version is
    // reported whether or not the file exists.
    EXPECT_FALSE(LHWordOpenFile((m_folder / "any.dot").c_str()));
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("You have Microsoft Word version 8.0")));
    EXPECT_EQ(gWordApplication, nullptr);

    Com::Faults::ClearAll();
    Com::Faults::MakeAbsent(Word::kApplicationClass);
    // ElementsAre compares the whole list, so the first message has to go before the second one is
    // checked.
    m_frontEnd.texts.clear();
    EXPECT_FALSE(LHWordOpenFile((m_folder / "any.dot").c_str()));
    EXPECT_THAT(m_frontEnd.texts, ElementsAre(HasSubstr("Microsoft Word could not be found")));
}

} // namespace
