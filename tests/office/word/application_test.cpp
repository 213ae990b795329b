/*
 * Drives the Word server through its automation interface, by IDispatch calls with member ids, as
 * a client program would. The tests cover separate instances, the add-in with its macros, the
 * menu, envelope printing and simulated faults. The fixture supplies a running instance in m_word
 * and a scratch folder; tests that run macros install the add-in first. What a macro did is then
 * checked through the object model, by reading back a saved file, or through an installed
 * presenter that notes the documents it is shown.
 */
#include "word_fixture.h"

#include "include/platform/com/com_error.h"
#include "office/word/document.h"
#include "office/word/document_presenter.h"
#include "platform/com/server_faults.h"

#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>

namespace WordServer::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class WordApplication : public WordServerTest
{
protected:
    // Asks the instance it is given rather than m_word, so that a test can look at a second
    // instance too.
    IDispatchPtr Documents(IDispatch* word) { return Dispatch::Get<IDispatchPtr>(word, Id::Application::kDocuments); }
};

TEST_F(WordApplication, InstancesAreIndependent)
{
    // Started before m_word is changed, so that a setting, document or add-in leaking from one
    // instance to the other would show up below.
    const IDispatchPtr other = StartWord();
    Dispatch::Put(m_word, Id::Application::kVisible, true);
    Dispatch::Call<IDispatchPtr>(Documents(m_word), Id::Documents::kAdd);
    InstallAddIn(m_word);

    EXPECT_FALSE(Dispatch::Get<bool>(other, Id::Application::kVisible)) << "a new instance starts hidden";
    EXPECT_EQ(Dispatch::Get<int32_t>(Documents(other), Id::Documents::kCount), 0);
    EXPECT_THROW(RunMacro(other, {_variant_t("LHShowOTM")}), _com_error) << "its add-ins are its own";

    // The pointer is still held after Quit, so the object exists, but its calls have to fail with
    // an error while m_word goes on working.
    Dispatch::Call(other, Id::Application::kQuit);
    EXPECT_THROW(Dispatch::Get<bool>(other, Id::Application::kVisible), _com_error) << "a quit instance is gone";
    EXPECT_TRUE(Dispatch::Get<bool>(m_word, Id::Application::kVisible));
}

TEST_F(WordApplication, MacrosRunByRunAndThroughTheParent)
{
    InstallAddIn(m_word);
    EXPECT_TRUE(static_cast<bool>(RunMacro(m_word, {_variant_t("LHShowOTM")})));
    // The same macro is called through the application's Run with its name in lower case, not
    // through the RunMacro helper.
    const _variant_t byRun = Dispatch::Call<_variant_t>(m_word, Id::Application::kRun, "lhshowotm");
    EXPECT_TRUE(static_cast<bool>(byRun)) << "names ignore case";

    // The letter-type macros tag the active document, which keeps the tag when saved.
    const IDispatchPtr document = Dispatch::Call<IDispatchPtr>(Documents(m_word), Id::Documents::kAdd);
    Dispatch::Call(m_word, Id::Application::kRun, "LHSetDocPropertyToAllNamesLetter");
    const std::string file = m_folder / "template.dot";
    Dispatch::Call(document, Id::Document::kSaveAs, file, Word::wdFormatDocument);
    // The tag is read from the saved file rather than from the open document, which shows that it
    // was written out.
    EXPECT_EQ(ReadBack(file).letterType, "5");
}

TEST_F(WordApplication, AnAddInIsAReadableTemplateThatCarriesItsMacros)
{
    const IDispatchPtr addIns = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kAddIns);
    const std::string plain = WriteTemplateWithoutMergeFields(m_folder);
    EXPECT_THROW(Dispatch::Call<IDispatchPtr>(addIns, Id::AddIns::kAdd, plain), _com_error)
        << "a document without macros is no add-in";
    // Nothing was written to the scratch folder under this name, so the file can't be read.
    EXPECT_THROW(Dispatch::Call<IDispatchPtr>(addIns, Id::AddIns::kAdd, m_folder / "LHWord.dot"), _com_error);

    // The zero is the Install argument of Word's AddIns.Add: the add-in is listed but its macros
    // can't run until Installed is set.
    const IDispatchPtr addIn =
        Dispatch::Call<IDispatchPtr>(addIns, Id::AddIns::kAdd, LH_WORD_ADDIN_FILE, static_cast<int16_t>(0));
    EXPECT_FALSE(Dispatch::Get<bool>(addIn, Id::AddIn::kInstalled));
    EXPECT_THROW(RunMacro(m_word, {_variant_t("LHShowOTM")}), _com_error) << "not installed yet";
    Dispatch::Put(addIn, Id::AddIn::kInstalled, true);
    EXPECT_NO_THROW(RunMacro(m_word, {_variant_t("LHShowOTM")}));
}

TEST_F(WordApplication, TheMenuKeepsItsItemsAndInsertsMergeFields)
{
    InstallAddIn(m_word);
    const IDispatchPtr document = Dispatch::Call<IDispatchPtr>(Documents(m_word), Id::Documents::kAdd);
    Dispatch::Call(m_word, Id::Application::kRun, "LHCreateToolbars");
    // The item names a macro that the add-in has, so it is accepted; the next call differs in
    // naming one that doesn't exist, and fails.
    RunMacro(m_word, {_variant_t("LHAddMenuItem"), _variant_t("33"), _variant_t("Customer Name"),
                      _variant_t("CustomerName"), _variant_t("LHAddMergeField")});
    EXPECT_THROW(RunMacro(m_word, {_variant_t("LHAddMenuItem"), _variant_t("1"), _variant_t("Bad"), _variant_t("X"),
                                   _variant_t("NoSuchMacro")}),
                 _com_error);
    // The macro is given a field name but no document: the field goes into the active one, which
    // is the document added above.
    RunMacro(m_word, {_variant_t("LHAddMergeField"), _variant_t("CustomerName")});

    const IDispatchPtr merge = Dispatch::Get<IDispatchPtr>(document, Id::Document::kMailMerge);
    const IDispatchPtr fields = Dispatch::Get<IDispatchPtr>(merge, Id::MailMerge::kFields);
    ASSERT_EQ(Dispatch::Get<int32_t>(fields, Id::FieldCollection::kCount), 1);
    // Items are counted from 1.
    const IDispatchPtr field = Dispatch::Call<IDispatchPtr>(fields, Id::kItem, 1);
    // The code comes back with a space at both ends.
    EXPECT_EQ(Dispatch::Get<std::string>(field, Id::MailMergeField::kCode), " MERGEFIELD CustomerName ");
}

TEST_F(WordApplication, EnvelopesGoToOneSpoolDocumentLeftForTheUser)
{
    InstallAddIn(m_word);
    // The first argument marks the last envelope of a run: the spool document is collected until
    // then and shown afterwards.
    const auto print = [&](bool last, bool returnAddress, const char* size, const char* to) {
        return static_cast<bool>(RunMacro(m_word, {_variant_t("LHPrintEnvelope"), _variant_t(last),
                                                   _variant_t(returnAddress), _variant_t(false), _variant_t(size),
                                                   _variant_t("\nMy Shop\n1 Main St\n"), _variant_t(to)}));
    };
    // The refused envelope must leave no trace: the counts below expect one document with two
    // pages from the two accepted envelopes.
    EXPECT_FALSE(print(false, true, "Size 99", "Nobody\n")) << "a size without a name prints nothing";
    EXPECT_TRUE(print(false, true, "Size 10", "Ann Lee\n2 Oak Rd\n"));
    EXPECT_TRUE(print(true, true, "DL", "Bob Ray\n"));
    EXPECT_EQ(Dispatch::Get<int32_t>(Documents(m_word), Id::Documents::kCount), 1);
    EXPECT_TRUE(Dispatch::Get<bool>(m_word, Id::Application::kVisible)) << "the envelopes are shown to print";

    const IDispatchPtr spool = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kActiveDocument);
    const std::string file = m_folder / "envelopes.doc";
    Dispatch::Call(spool, Id::Document::kSaveAs, file);
    const Reading reading = ReadBack(file);
    // The two envelopes differ in size, and a page size belongs to a section, so there is one
    // orientation entry for each.
    EXPECT_EQ(reading.orientations.size(), 2u) << "one page of its own size for each envelope";
    std::string text;
    // The paragraphs are joined so that an address line is found wherever it stands; the bar keeps
    // text from running together across two paragraphs.
    for (const std::string& paragraph : reading.paragraphs)
        text += paragraph + "|";
    EXPECT_THAT(text, HasSubstr("Ann Lee"));
    EXPECT_THAT(text, HasSubstr("My Shop"));
    EXPECT_THAT(text, HasSubstr("Bob Ray"));

    // The previous envelope was marked as last, so this one can't join its spool, which is still
    // open and counts as the first of the two.
    EXPECT_TRUE(print(true, false, "Size 10", "Cy\n"));
    EXPECT_EQ(Dispatch::Get<int32_t>(Documents(m_word), Id::Documents::kCount), 2) << "a new run, a new spool";
}

/// Notes each document that Word shows the user.
class ShownDocuments final : public DocumentPresenter
{
public:
    // Keeps the bare address and doesn't own the document, so an entry may be used only while that
    // document is open.
    void Show(Application&, Document& document) override { shown.push_back(&document); }
    void Quitting(Application&) override {}

    std::vector<Document*> shown;
};

TEST_F(WordApplication, FinishedEnvelopesAreShownOnceWhetherWordWasShownOrHidden)
{
    InstallAddIn(m_word);
    // The test keeps its own shared pointer, so that it can read and clear the notes while the
    // presenter is installed.
    const auto presenter = std::make_shared<ShownDocuments>();
    InstallDocumentPresenter(presenter);
    // Runs the same two envelopes with Word hidden and then with Word visible, since the document
    // has to be presented once in either case.
    for (const bool visible : {false, true})
    {
        Dispatch::Put(m_word, Id::Application::kVisible, visible);
        // Cleared for each round, or the second would count the document shown in the first.
        presenter->shown.clear();
        // The first envelope must not bring up the document; the second ends the run and does.
        for (const bool last : {false, true})
            RunMacro(m_word, {_variant_t("LHPrintEnvelope"), _variant_t(last), _variant_t(false), _variant_t(false),
                              _variant_t("Size 10"), _variant_t(""), _variant_t("Ann Lee\n")});
        ASSERT_EQ(presenter->shown.size(), 1u) << "shown before: " << visible;
        EXPECT_TRUE(presenter->shown.front()->ForUser());
        Dispatch::Put(m_word, Id::Application::kVisible, false);
    }
    // The presenter is installed without naming an application, so it would stay in place for
    // later tests if it weren't taken out here.
    InstallDocumentPresenter(nullptr);
}

TEST_F(WordApplication, FaultsOnDemandReachItsCalls)
{
    // Faults are set for a class and not for an instance, so they reach m_word although it was
    // started before.
    Com::Faults::MakeOld(Word::kApplicationClass, "8.0");
    EXPECT_EQ(Dispatch::Get<std::string>(m_word, Id::Application::kVersion), "8.0");
    Com::Faults::MakeDead(Word::kApplicationClass, 1);
    EXPECT_THROW(Dispatch::Get<bool>(m_word, Id::Application::kVisible), _com_error);
    // Ends both faults at once: the next call succeeds again and reports the usual version instead
    // of 8.0.
    Com::Faults::ClearAll();
    EXPECT_EQ(Dispatch::Get<std::string>(m_word, Id::Application::kVersion), "16.0");
}

} // namespace
} // namespace WordServer::Testing
