/*
 * Follows one Word session through its life: started hidden on the first request, shared by later
 * requests, then handed to the user or quit when idle. The tests hold their own COM pointers to
 * that Word and compare them with gWordApplication and the list of running Words. They also check
 * that the letter tools fill the add-in's menu and that a Word whose add-in template can't be
 * loaded is quit.
 */
#include "src/letters/word_session.h"

#include "include/host/core/directories.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "letters_fixture.h"

#include <gmock/gmock.h>

namespace
{

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace Id = Word::DispId;

class WordSession : public LettersTesting::WordLayerTest
{
};

TEST_F(WordSession, OneHiddenWordServesUntilItIsHandedOver)
{
    IDispatchPtr first;
    IDispatchPtr second;
    GetWordApplication(first);
    GetWordApplication(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.GetInterfacePtr(), second.GetInterfacePtr()) << "no second Word is started";
    EXPECT_FALSE(Dispatch::Get<bool>(first, Id::Application::kVisible));
    EXPECT_TRUE(Running().front()->AddIn().eventHandler);
    EXPECT_EQ(Running().front()->AddIn().dataPath, GetStartupDir());

    ShowWordToUser(first, false);
    EXPECT_EQ(gWordApplication, nullptr);
    IDispatchPtr third;
    GetWordApplication(third);
    // The second pointer still holds the old Word, so the new one can't have been given the same
    // address by chance.
    EXPECT_NE(third.GetInterfacePtr(), second.GetInterfacePtr()) << "a new session has a Word of its own";
    EXPECT_THAT(Running(), SizeIs(2));
}

TEST_F(WordSession, OnlyAnIdleHiddenWordQuits)
{
    IDispatchPtr word;
    GetWordApplication(word);
    const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(word, Id::Application::kDocuments);
    const IDispatchPtr document = Dispatch::Call<IDispatchPtr>(documents, Id::Documents::kAdd);

    // QuitWordIfIdle clears the pointer it is given, so each call gets a copy and word stays
    // usable for the next step.
    IDispatchPtr copy(word);
    EXPECT_FALSE(QuitWordIfIdle(copy, false)) << "a Word with a document stays";
    EXPECT_FALSE(copy) << "the pointer is released either way";
    Dispatch::Call(document, Id::Document::kClose, 0);
    // With the document closed, being visible is the one thing left that can keep this Word
    // running.
    Dispatch::Put(word, Id::Application::kVisible, true);
    copy = word;
    EXPECT_FALSE(QuitWordIfIdle(copy, false)) << "a visible Word stays";
    Dispatch::Put(word, Id::Application::kVisible, false);
    copy = word;
    EXPECT_TRUE(QuitWordIfIdle(copy, false));
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(WordSession, TheLetterToolsPutTheCatalogueIntoTheMenuWithTheLogoLast)
{
    IDispatchPtr word;
    GetWordApplication(word);
    ASSERT_TRUE(InstallLetterTools());
    const std::vector<WordServer::MenuItem>& menu = Running().front()->AddIn().menu;
    // One item per catalogue field and one more for the logo.
    ASSERT_EQ(menu.size(), gWordApplication->Fields().size() + 1);
    EXPECT_EQ(menu.front().keyword, "MyCompanyName");
    EXPECT_EQ(menu.front().mask, "32");
    EXPECT_EQ(menu.front().macro, "LHAddMergeField");
    EXPECT_EQ(menu.back().text, "Insert My Company Logo");
    EXPECT_EQ(menu.back().keyword, GetStartupDir());
    EXPECT_TRUE(Running().front()->AddIn().toolbars);
}

TEST_F(WordSession, AWordWithoutTheAddInIsDropped)
{
    // The add-in template is read at each start; one that can't be loaded gives its message and no session.
    Com::Faults::MakeBusy(Word::kApplicationClass, 3, RPC_E_CALL_REJECTED, 1);
    IDispatchPtr word;
    GetWordApplication(word);
    // The empty pointer is how a caller learns that no session started.
    EXPECT_FALSE(word);
    EXPECT_EQ(gWordApplication, nullptr);
    EXPECT_THAT(m_frontEnd.texts, ::testing::ElementsAre(::testing::HasSubstr("could not load Word template")));
    EXPECT_THAT(Running(), IsEmpty()) << "the hidden Word was quit";
}

} // namespace
