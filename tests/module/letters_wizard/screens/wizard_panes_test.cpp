// A bookkeeper goes through the Write Letters wizard in its real window: collection letters, letters to vendors,
// and the letter templates. Each pane is kept as a picture.

#include "../../letters/letters_fixture.h"
#include "host/company/company.h"
#include "host/document_window/presenter.h"
#include "host/document_window/template_window.h"
#include "host/forms/qt/application.h"
#include "host/forms/qt/form_dialog.h"
#include "host/forms/qt/qt_front_end.h"
#include "host/settings/session.h"
#include "include/host/letters/letter_sources.h"
#include "include/host/model/transactions.h"
#include "include/host/model/vendor_items.h"
#include "office/word/document_presenter.h"
#include "src/frame/module_targets.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/launch/letters_launch.h"
#include "tests/support/files/locations.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

// The system's font library keeps a cache that it never frees; it is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    // The leak checker reads this text when it starts; leaks whose call stack passes through the
    // named library are left out of its report.
    return "leak:libfontconfig.so\n";
}

namespace
{

namespace fs = std::filesystem;

// Button ids, which Widget turns into object names: 55 becomes "object55". kOk and kFinish are the
// same number in two different dialogs, so the dialog that is searched decides which button is
// meant.
constexpr int kNext = 55;
constexpr int kBack = 54;
constexpr int kCancel = 52;
constexpr int kOk = 51;
constexpr int kFinish = 51;

// Running the wizard blocks until its window closes, so each test first hands its steps to
// WhenShown and then starts the wizard. The steps run inside the wizard's own event loop and have
// to end by closing it. What they see is mostly kept in local variables and checked after the run;
// those variables outlive the steps, which makes capturing them by reference possible.
class WizardPanes : public LettersTesting::WordLayerTest
{
protected:
    WizardPanes()
    {
        // Qt picks its platform when the application object is made, so this has to be set before
        // EnsureApplication. The tests then need no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormsQt::EnsureApplication();
        FormsQt::Install();
        // Each test gets a new company file, so letters and templates saved by one test don't show
        // up in another.
        const Testing::ProgramResult made =
            Testing::RunProgram({(Testing::BuildDirectory() / "bin" / "ledgerhawk").string(), "new", "--sample",
                                 (m_folder.Path() / "sample.lhc").string()});
        EXPECT_EQ(made.status, 0) << made.err;
        m_company = Host::Company::Open(m_folder.Path() / "sample.lhc");
        m_session = std::make_unique<Host::Session>(*m_company);
    }

    /// Runs `drive` once the wizard's window is up; a window that doesn't come fails the test.
    static void WhenShown(std::function<void(QDialog&)> drive, int attempts = 300)
    {
        constexpr int kPoll = 10;
        // A timer is used because the window appears during a call that hasn't been made yet. Each
        // try that finds nothing starts a new timer with one attempt less: 301 looks at 10 ms give
        // the wizard about three seconds.
        QTimer::singleShot(kPoll, [drive, attempts] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The Next button tells the wizard from another modal dialog that may be up first.
            if (shown == nullptr || !shown->isVisible() || shown->findChild<QPushButton*>("object55") == nullptr)
            {
                if (attempts > 0)
                    return WhenShown(drive, attempts - 1);
                ADD_FAILURE() << "the wizard did not come up";
                return;
            }
            // A window can be visible before it is ready for input, so the steps wait until it is
            // exposed.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
            drive(*shown);
        });
    }

    /// Presses a button of the next dialog that comes up over the wizard.
    static void AnswerOtherDialog(QDialog& wizard, int button, int attempts = 300)
    {
        constexpr int kPoll = 10;
        // This has to be called before the click that opens the dialog, because that click doesn't
        // return until the dialog is closed. The wizard is captured by reference and must still
        // exist when the timer fires.
        QTimer::singleShot(kPoll, [&wizard, button, attempts] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Until the other dialog comes up, the active modal window is the wizard itself, which
            // therefore doesn't count as an answer.
            if (shown == nullptr || shown == &wizard || !shown->isVisible())
            {
                if (attempts > 0)
                    return AnswerOtherDialog(wizard, button, attempts - 1);
                ADD_FAILURE() << "no dialog came up over the wizard";
                return;
            }
            if (auto* pressed = shown->findChild<QPushButton*>(QString("object%1").arg(button)))
                QTest::mouseClick(pressed, Qt::LeftButton);
        });
    }

    template <class T>
    static T* Widget(QWidget& dialog, int objectId)
    {
        // Controls are found by name at any depth below the dialog. A missing one fails the test
        // with its id and gives nullptr, so callers test the pointer where they go on to use it
        // for more than one step.
        auto* widget = dialog.findChild<T*>(QString("object%1").arg(objectId));
        EXPECT_NE(widget, nullptr) << objectId;
        return widget;
    }

    static void Click(QWidget& dialog, int objectId)
    {
        // QAbstractButton covers push buttons and radio buttons alike. The click goes near the
        // left edge, because a radio button reacts only on its mark and label, and the middle of a
        // wide one may lie beyond its text.
        if (auto* button = Widget<QAbstractButton>(dialog, objectId))
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        // The widgets of a pane that has gone are deleted later; none of them is to be found again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Gives the new pane a moment to be laid out and drawn before it is searched or pictured.
        QTest::qWait(20);
    }

    /// Types into an edit and leaves it, as a person does before pressing Next.
    static void Type(QLineEdit* edit, const char* text)
    {
        // A missing edit ends this helper only; the steps that called it go on.
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        // Everything is selected first, so the typed text replaces what the edit held instead of
        // being added to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        // Tab moves the focus away, so that the edit's leave handling runs before the next click.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // The heading may hold markup, which is cut out so that the plain words can be compared. The
    // label itself isn't changed, as text() returns a copy. Without a heading the result is an
    // empty string, which then fails the comparison.
    static std::string Title(QWidget& dialog)
    {
        auto* heading = dialog.findChild<QLabel*>("object32000");
        return heading ? heading->text().remove(QRegularExpression("<[^>]*>")).toStdString() : std::string();
    }

    /// Keeps the pane as a picture, and answers its heading.
    std::string Keep(QWidget& dialog, const std::string& name)
    {
        const fs::path folder = fs::path(LH_SCREENSHOTS);
        fs::create_directories(folder);
        // The name given becomes part of the file name: "1904-recipients" is kept as
        // letters-1904-recipients.png. Names have to differ between tests, or a later picture
        // replaces an earlier one.
        dialog.grab().save(QString::fromStdString((folder / ("letters-" + name + ".png")).string()));
        return Title(dialog);
    }

    // The session is declared after the company it was made from, so it is destroyed first.
    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
};

TEST_F(WizardPanes, CollectionLettersFromTheRecipientsToTheEnvelopes)
{
    std::vector<std::string> headings;
    WhenShown([&](QDialog& dialog) {
        headings.push_back(Keep(dialog, "1904-recipients"));
        Click(dialog, kNext);
        headings.push_back(Keep(dialog, "1905-overdue"));
        Click(dialog, kNext);
        auto* templates = Widget<QTableView>(dialog, 1946);
        ASSERT_NE(templates, nullptr);
        // The double-click below goes to row 1, so there must be two rows at least.
        EXPECT_GE(templates->model()->rowCount(), 2);
        headings.push_back(Keep(dialog, "1906-template"));
        // A double-click on a template goes on as Next does.
        const QRect cell = templates->visualRect(templates->model()->index(1, 0));
        // A single click selects the row first. The double-click then has to move the wizard on by
        // itself: Next isn't pressed here, and finding the name edit below shows that the
        // signature pane has come.
        QTest::mouseClick(templates->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::qWait(50);
        QTest::mouseDClick(templates->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::qWait(50);
        QLineEdit* name = Widget<QLineEdit>(dialog, 1975);
        ASSERT_NE(name, nullptr);
        Type(name, "Ann Boss");
        headings.push_back(Keep(dialog, "1914-signature"));
        Click(dialog, kNext);
        headings.push_back(Keep(dialog, "1916-envelopes"));
        // Next asks for the envelopes' options first, in a dialog of its own.
        AnswerOtherDialog(dialog, kOk);
        Click(dialog, kNext);
        headings.push_back(Keep(dialog, "1917-review"));
        // Finish closes the wizard, which lets RunLettersWizard return.
        Click(dialog, kFinish);
    });
    // The largest unsigned value stands in the place where a later test passes kKindInvoice; here
    // no kind is chosen beforehand.
    RunLettersWizard(1990, kCollectionLetter, static_cast<unsigned>(-1), 0, nullptr);
    // The headings are compared as one list, so a pane that is left out, repeated or out of order
    // fails the test and the whole road is printed.
    EXPECT_EQ(headings, (std::vector<std::string>{"Choose the Recipients", "Review and Edit Recipients",
                                                  "Choose a Letter Template", "Enter a Name and Title",
                                                  "Print Letters and Envelopes", "Review Letters and Envelopes"}));
    // One run leaves one file of letters, however many recipients it had. Counting also fails if
    // nothing was saved.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path() / "Company Letters"), fs::directory_iterator()), 1);
}

TEST_F(WizardPanes, LettersToVendorsStartWithTheirNames)
{
    std::string heading;
    std::string column;
    WhenShown([&](QDialog& dialog) {
        heading = Keep(dialog, "1908-names");
        // Column 0 holds the check marks, so the heading that names the list is that of column 1.
        // If the list isn't found, the text stays empty and the check after the run fails.
        if (auto* names = Widget<QTableView>(dialog, 1971))
            column = names->model()->headerData(1, Qt::Horizontal).toString().toStdString();
        Click(dialog, kNext);
        Keep(dialog, "1906-vendor-template");
        // The run stops at the templates, since only the start of this road is of interest.
        Click(dialog, kCancel);
    });
    RunLettersWizard(1991, kVendorLetter, static_cast<unsigned>(-1), 0, nullptr);
    EXPECT_EQ(heading, "Review and Edit Recipients");
    EXPECT_EQ(column, "Vendors");
}

// The host asks for customer letters from a job: the wizard lists customers and jobs, and only that job is marked and
// selected.
TEST_F(WizardPanes, LettersForACallersJobStartWithThatJob)
{
    const auto job = HostLetters::LetterSource::Current()->FindName("Alder Street Dental:Courtyard Planting");
    // Checked before the wizard starts, as the record is read in the next line and the name is
    // used again after the run.
    ASSERT_TRUE(job);
    // The wizard is given the address of this object, so it has to live until the run is over.
    CName caller(job->record, 1);
    std::string selected;
    std::vector<std::string> marked;
    WhenShown([&](QDialog& dialog) {
        auto* names = Widget<QTableView>(dialog, 1971);
        ASSERT_NE(names, nullptr);
        QAbstractItemModel& model = *names->model();
        // All rows are searched, not just the job's own, so that a mark on another name is found
        // too.
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked)
                marked.push_back(model.data(model.index(row, 1)).toString().toStdString());
        // This label shows the name of the selected row, which is checked apart from the marks: a
        // row can be marked without being selected.
        selected = Widget<QLabel>(dialog, 1972)->text().toStdString();
        Keep(dialog, "1908-callers-job");
        Click(dialog, kCancel);
    });
    RunLettersWizard(1993, kCustomerLetter, static_cast<unsigned>(-1), 0, &caller);
    // Comparing with a list of one name covers both cases, a job that isn't marked and a second
    // name that is.
    EXPECT_EQ(marked, std::vector<std::string>{job->fullName});
    EXPECT_EQ(selected, job->fullName);
}

// The letter for an open invoice starts on its templates, with no way back to recipients it never chose.
TEST_F(WizardPanes, AnInvoiceLetterStartsOnItsTemplates)
{
    // The invoice is looked up by its number in the sample company. The test keeps ownership and
    // lends the wizard a plain pointer, so the invoice must outlive the run.
    const std::unique_ptr<CSalesTransaction> invoice =
        CSalesTransaction::Open(HostLetters::TransactionKind::Invoice, "1001");
    ASSERT_TRUE(invoice);
    std::string heading;
    std::string choice;
    // Starts as true so that the check for a disabled Back button fails if the steps never run.
    bool back = true;
    WhenShown([&](QDialog& dialog) {
        heading = Keep(dialog, "1906-invoice");
        // The ampersand in the expected text marks the shortcut letter and is part of the label's
        // text.
        choice = Widget<QRadioButton>(dialog, 101)->text().toStdString();
        back = Widget<QPushButton>(dialog, kBack)->isEnabled();
        Click(dialog, kCancel);
    });
    RunInvoiceLetterWizard(invoice.get());
    EXPECT_EQ(heading, "Choose a Letter Template");
    EXPECT_EQ(choice, "&Letter templates available for invoice letters.");
    EXPECT_FALSE(back);
}

TEST_F(WizardPanes, TheTemplateRoadLeadsToEachOfItsPanes)
{
    std::vector<std::string> headings;
    WhenShown([&](QDialog& dialog) {
        headings.push_back(Keep(dialog, "1909-action"));
        // Each action is chosen on the first pane, followed with Next, pictured and left with
        // Back, so the next one starts from the same pane again. The order here is the order of
        // the headings expected at the end.
        const struct
        {
            int radio;
            const char* picture;
        } actions[] = {
            {1937, "1911-new"}, {1938, "1912-convert"}, {1934, "1910-view-or-edit"}, {1936, "1913-organize"}};
        for (const auto& action : actions)
        {
            Click(dialog, action.radio);
            Click(dialog, kNext);
            headings.push_back(Keep(dialog, action.picture));
            Click(dialog, kBack);
        }
        // A new customer template.
        Click(dialog, 1937);
        Click(dialog, kNext);
        // The letter type has to be chosen here because the run was started without a kind. This
        // choice puts the template among the customer letters.
        Click(dialog, 1947);
        Type(Widget<QLineEdit>(dialog, 1945), "Spring offer");
        Click(dialog, kNext);
        headings.push_back(Keep(dialog, "1918-use-new"));
        EXPECT_TRUE(Widget<QPushButton>(dialog, 60)->isVisible()) << "Use Template";
        // The wizard is cancelled, yet the template is expected on disk afterwards: it is made
        // when Next is pressed on the naming pane, not at the end.
        Click(dialog, kCancel);
    });
    RunLettersWizard(1992, kCustomiseLetterTemplates, static_cast<unsigned>(-1), 0, nullptr);
    // From an invoice letter's "create or edit": the kind comes chosen, and organizing is not offered.
    bool organizeHidden = false;
    WhenShown([&](QDialog& dialog) {
        organizeHidden = !Widget<QRadioButton>(dialog, 1936)->isVisible();
        // No letter type is clicked this time; the kind passed to the run decides that the
        // template goes to the invoice letters.
        Click(dialog, 1937);
        Click(dialog, kNext);
        Type(Widget<QLineEdit>(dialog, 1945), "Spring invoice");
        Click(dialog, kNext);
        headings.push_back(Keep(dialog, "1919-use-new-invoice"));
        Click(dialog, kCancel);
    });
    RunLettersWizard(1992, kCustomiseLetterTemplates, kKindInvoice, 1, nullptr);
    EXPECT_TRUE(organizeHidden);
    // Seven headings from two runs: the first pane, the four actions, and the last pane of each
    // run.
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "Choose What You Want to Do", "Choose the Letter Type and Name the Template",
                            "Choose an Existing Microsoft Word Document", "Choose a Letter Template to View or Edit",
                            "Choose a Letter Template", "Use the New Letter Template", "Use the New Letter Template"}));
    const fs::path templates = m_folder.Path() / "Ledgerhawk Letter Templates";
    EXPECT_TRUE(fs::exists(templates / "Customer Letters" / "Spring offer.doc"));
    EXPECT_TRUE(fs::exists(templates / "Invoice Letters" / "Spring invoice.doc"));
}

TEST_F(WizardPanes, ANewTemplateOpensInTheWordProcessorWithTheHostsWindowAndKeepsItsField)
{
    // The desktop's opener is one that opens nothing.
    const fs::path bin = m_folder.Path() / "bin";
    fs::create_directories(bin);
    // A shell script with nothing but its first line does nothing and reports success. It needs
    // the execute permission, or it would be passed over when the program is looked up.
    Testing::RunPython("import os, sys\nopen(sys.argv[1], 'w').write('#!/bin/sh\\n')\nos.chmod(sys.argv[1], 0o700)\n",
                       {(bin / "xdg-open").string()});
    // The value is copied into a string, since the pointer from getenv may no longer hold once
    // PATH is changed. The copy is also what PATH is set back to.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    ::setenv("XDG_DATA_HOME", m_folder.Path().c_str(), 1);
    // From here on, documents shown by the word processor come with the host's own window. The
    // presenter holds for the whole process, so it is taken out again after the run.
    DocumentWindow::Install(true);
    std::string heading;
    WhenShown([&](QDialog& dialog) {
        Click(dialog, 1937);
        Click(dialog, kNext);
        Click(dialog, 1947);
        Type(Widget<QLineEdit>(dialog, 1945), "Spring offer");
        Click(dialog, kNext);
        DocumentWindow::TemplateWindow* window = nullptr;
        // The template window isn't searched for inside the wizard but among all top-level
        // windows, and hidden ones are passed over.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<DocumentWindow::TemplateWindow*>(widget); shown && shown->isVisible())
                window = shown;
        ASSERT_NE(window, nullptr) << "the new template comes with the host's window";
        auto* fields = window->findChild<QListWidget*>();
        const auto found = fields->findItems("Customer Name", Qt::MatchStartsWith);
        // Exactly one field may start with these words, so there is no doubt which one is
        // inserted.
        ASSERT_EQ(found.size(), 1);
        EXPECT_TRUE(fields->findItems("Vendor Name", Qt::MatchStartsWith).isEmpty()) << "a customer letter's fields";
        fields->setCurrentItem(found.front());
        // The button is found by its text, with the ampersand of its shortcut.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == "&Insert Field")
                QTest::mouseClick(button, Qt::LeftButton);
        // Once the window is closed the wizard carries on, and its heading is read to show that it
        // did.
        window->close();
        EXPECT_FALSE(window->isVisible());
        heading = Title(dialog);
        Click(dialog, kCancel);
    });
    RunLettersWizard(1992, kCustomiseLetterTemplates, static_cast<unsigned>(-1), 0, nullptr);
    // The presenter and PATH are both set for the whole process, so both are put back before the
    // checks.
    WordServer::InstallDocumentPresenter(nullptr);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(heading, "Use the New Letter Template");
    const fs::path made = m_folder.Path() / "Ledgerhawk Letter Templates" / "Customer Letters" / "Spring offer.doc";
    // The template is a zip archive in spite of its .doc name. Its main part is read as raw XML,
    // because the field's code is wanted and not the text shown for it.
    EXPECT_THAT(Testing::RunPython("import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).read('word/document.xml')"
                                   ".decode())",
                                   {made.string()}),
                testing::HasSubstr(" MERGEFIELD CustomerName "));
    // Inserting the field must not cost the document its letter type, by which it is known as a
    // customer letter.
    EXPECT_EQ(LettersTesting::LetterTypeOf(made.string()), "1");
}

} // namespace
