// What the host shows for a Word that the letters hand to the user: the letters open in the desktop's word
// processor, a template opens there with the host's window beside it, and a run that a script answers opens nothing.

#include "document_window_fixture.h"
#include "host/document_window/presenter.h"
#include "host/document_window/template_window.h"
#include "host/forms/qt/qt_front_end.h"
#include "host/forms/unattended/unattended_front_end.h"
#include "office/word/document_presenter.h"
#include "office/word/hand_over.h"

#include <gmock/gmock.h>

namespace
{

using ::testing::ElementsAre;
namespace Id = Word::DispId;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<DocumentWindow::TemplateWindow*> TemplateWindows()
{
    std::vector<DocumentWindow::TemplateWindow*> windows;
    // Qt also lists message boxes and hidden windows here. The cast drops the former and the
    // visibility check the latter, so a window that is closed but not yet deleted does not count.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow::TemplateWindow*>(widget); window && window->isVisible())
            windows.push_back(window);
    return windows;
}

class Presenter : public DocumentWindowTesting::DocumentWindowTest
{
protected:
    Presenter()
    {
        // The base constructor has already run, so Word exists and PATH leads to the test's own
        // opener.
        FormsQt::Install();
        DocumentWindow::Install(true);
    }
    ~Presenter() override
    {
        // This body runs before the base destructor, so both hooks are given null while m_word
        // still holds Word.
        WordServer::InstallDocumentPresenter(nullptr);
        Forms::SetFrontEnd(nullptr);
    }

    /// Letters merged and saved, as letter creation hands them over.
    std::filesystem::path SavedLetters()
    {
        // The blank in the folder's name matters: the opener's script logs only its first
        // argument, so a path split at the blank would show up as a shortened line.
        const std::filesystem::path file = m_folder.Path() / "Company Letters" / "Customers_12-29-26_1.doc";
        std::filesystem::create_directories(file.parent_path());
        const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kDocuments);
        const IDispatchPtr letters = Dispatch::Call<IDispatchPtr>(
            documents, Id::Documents::kAdd, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing);
        Dispatch::Call(letters, Id::Document::kSaveAs, file.string());
        return file;
    }

    // Setting Visible is the step that brings documents to the user, so each test prepares its
    // documents and any answers before calling this.
    void Show() { Dispatch::Put(m_word, Id::Application::kVisible, true); }
};

TEST_F(Presenter, SavedLettersOpenInTheWordProcessorWithTheNoticeOfMissingValuesOnce)
{
    const std::filesystem::path letters = SavedLetters();
    // Set by hand, in place of a merge that met missing values.
    Word().AddIn().noticeShown = true;
    std::string told;
    // Queued before Show, since a modal box would hold up the test there. The timer tries again
    // every 10 ms until a message box is the active modal widget, then notes its text and clicks
    // OK.
    AnswerNextMessage("OK", [&](QMessageBox& box) { told = box.text().toStdString(); });
    Show();
    // Opened polls for up to 200 times 20 ms, about four seconds, because the opener is a separate
    // process.
    EXPECT_THAT(Opened(1), ElementsAre(letters.string()));
    EXPECT_THAT(told, HasSubstr("**MISSING*INFORMATION**"));
    EXPECT_FALSE(Word().AddIn().noticeShown) << "the user has seen it";
    EXPECT_THAT(TemplateWindows(), IsEmpty());
}

TEST_F(Presenter, ADocumentNeverSavedIsHandedOverOnceAndOpened)
{
    const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kDocuments);
    // No SaveAs follows, so the document has no path of its own when Word is shown.
    Dispatch::Call<IDispatchPtr>(documents, Id::Documents::kAdd, Dispatch::Missing, Dispatch::Missing,
                                 Dispatch::Missing, Dispatch::Missing);
    Show();
    const std::vector<std::string> opened = Opened(1);
    // Stops the test here if nothing was opened, as the lines below index the first entry.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(opened[0]).filename(), "Letters.docx");
    EXPECT_TRUE(std::filesystem::exists(opened[0]));
    // The file is the user's from now on: the end of the run reports it and writes nothing over it.
    std::ofstream(opened[0], std::ios::app) << "edited";
    // Read after the append, whose temporary stream has closed the file by now, so the text to
    // compare with includes the edit.
    const std::string edited = Testing::FileContent(opened[0]);
    EXPECT_THAT(WordServer::HandOverShownDocuments(m_folder.Path(), "Letters"), ElementsAre(opened[0]));
    EXPECT_EQ(Testing::FileContent(opened[0]), edited);
}

TEST_F(Presenter, ATemplateOpensWithTheHostsWindowWhichGoesWhenWordQuits)
{
    // NewTemplate saves into this folder but does not create it.
    std::filesystem::create_directories(m_folder.Path() / "Customer Letters");
    NewTemplate(m_folder.Path() / "Customer Letters" / "Welcome.doc");
    Show();
    ASSERT_EQ(TemplateWindows().size(), 1u);
    // Taken as a copy while the window exists, because quitting Word below takes the window and
    // its session away.
    const std::filesystem::path copy = TemplateWindows().front()->Session().WorkingCopy();
    EXPECT_THAT(Opened(1), ElementsAre(copy.string()));
    Dispatch::Call(m_word, Id::Application::kQuit, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing);
    // Deletions requested through deleteLater wait for an event loop, which this test body does
    // not run, so they are delivered by hand before the windows are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(TemplateWindows(), IsEmpty());
}

TEST_F(Presenter, ARunThatAScriptAnswersOpensNothing)
{
    // Comes after the fixture has installed the Qt front end and before Show, so it is in place
    // when Word becomes visible.
    Unattended::Install(Unattended::Answers());
    std::filesystem::create_directories(m_folder.Path() / "Customer Letters");
    NewTemplate(m_folder.Path() / "Customer Letters" / "Welcome.doc");
    Show();
    EXPECT_THAT(TemplateWindows(), IsEmpty());
    // The base fixture points XDG_DATA_HOME at the scratch folder, which is why working copies are
    // looked for here.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "Ledgerhawk/Working Copies"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "opened.txt"));
}

} // namespace
