// The dialog with every kind of control, used with real clicks and keys in Qt's offscreen platform.

#include "../sample_dialog.h"

#include "host/forms/qt/application.h"
#include "host/forms/qt/form_dialog.h"
#include "host/forms/qt/qt_front_end.h"
#include "include/host/util/trace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

// The system's font library keeps a cache that it never frees; it is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks this hook up by name, so it needs C linkage. Each line of the text is
    // one pattern, matched against the stack of a reported allocation.
    return "leak:libfontconfig.so\n";
}

namespace
{

// A form or message box runs modally, so the call that opens it returns only after it has closed.
// Each test therefore queues its clicks with WhenShown first and opens the window second. The
// queued code has to end by closing the window, or the opening call keeps waiting.
class QtForms : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Qt chooses its platform plugin when the application object is constructed, so the
        // variable has to be set before EnsureApplication.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormsQt::EnsureApplication();
        FormsQt::Install();
    }

    /// Runs `drive` once a modal window of type T is up. A window that doesn't come fails the test, and whatever is
    /// up then is closed, so that the run ends rather than waits.
    template <class T = QDialog>
    static void WhenShown(std::function<void(T&)> drive, int attempts = 300)
    {
        constexpr int kPoll = 10;
        // The timer fires after WhenShown has returned, so the closure holds its own copy of the
        // callback. Up to 300 retries at 10 ms each give the window about three seconds to appear.
        QTimer::singleShot(kPoll, [drive, attempts] {
            // The cast gives null while another kind of window is the active modal one, so a wait
            // for a message box can be queued while the form is still on top.
            auto* shown = qobject_cast<T*>(QApplication::activeModalWidget());
            if (shown == nullptr || !shown->isVisible())
            {
                if (attempts > 0)
                    return WhenShown<T>(drive, attempts - 1);
                ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up";
                if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    other->done(0);
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
            drive(*shown);
        });
    }

    template <class T>
    static T* Widget(QWidget& dialog, int objectId)
    {
        // Controls are found by a name made from their id in the form text: id 110 is "object110".
        // A control that isn't there is reported, but null still comes back, because EXPECT_NE
        // doesn't end the function.
        auto* widget = dialog.findChild<T*>(QString("object%1").arg(objectId));
        EXPECT_NE(widget, nullptr) << objectId;
        return widget;
    }

    /// Clicks a check box or radio on its box, where a person would.
    static void Press(QAbstractButton* button)
    {
        // The layout may stretch the button well past its text, and Qt ignores a click outside the
        // button's hit area, so the middle of the widget could miss. Eight pixels from the left
        // edge falls on the box.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    static void ClickRow(QTableView* view, int row, int column)
    {
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the view. The cell has to be scrolled into sight beforehand.
        QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    /// Presses a message box's button by its text.
    static void AnswerMessage(const QString& button)
    {
        // Call this before the action that raises the box, since that action blocks until the box
        // is answered. The mnemonic sign is removed before comparing, so "&OK" matches "OK".
        WhenShown<QMessageBox>([button](QMessageBox& box) {
            for (QAbstractButton* candidate : box.buttons())
                if (candidate->text().remove('&') == button)
                    QTest::mouseClick(candidate, Qt::LeftButton);
        });
    }

    static std::string Screenshot(QWidget& widget, const std::string& name)
    {
        std::filesystem::path folder = std::filesystem::path(LH_SCREENSHOTS);
        std::filesystem::create_directories(folder);
        std::string path = (folder / name).string();
        widget.grab().save(QString::fromStdString(path));
        return path;
    }

    // googletest constructs a new fixture for each test, so every test starts from the default
    // answers.
    Sample::Options options;
};

// The lambda runs inside the modal loop of Sample::Run, while the checks after Run look at what
// the bindings and the form procedure left in the options.
TEST_F(QtForms, EveryKindOfControlTakesItsAnswer)
{
    WhenShown<FormsQt::FormDialog>([](FormsQt::FormDialog& dialog) {
        // The name by its label's mnemonic.
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QLineEdit* name = Widget<QLineEdit>(dialog, 110);
        EXPECT_TRUE(name->hasFocus());
        QTest::keyClicks(name, "Acme");
        QTest::keyClick(name, Qt::Key_Tab);
        QPlainTextEdit* notes = Widget<QPlainTextEdit>(dialog, 111);
        EXPECT_TRUE(notes->hasFocus());
        // Enter in a multi-line edit starts a new line; it doesn't press the default button.
        QTest::keyClicks(notes, "two");
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, "lines");
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(notes, Qt::Key_Tab);

        Press(Widget<QCheckBox>(dialog, 112));
        // The check box has to be pressed before this radio: choosing 114 sets the mode to 2, and
        // FormProc then disables 112. The tick itself survives, as keepFonts is still expected to
        // be true at the end.
        Press(Widget<QRadioButton>(dialog, 114));
        EXPECT_FALSE(Widget<QCheckBox>(dialog, 112)->isEnabled());
        QComboBox* mapping = Widget<QComboBox>(dialog, 115);
        // The leading spaces sort these two entries above the real mappings. They also keep them
        // out of the way of the A key below, which lands on "Alpha" and so gives mapping the value
        // 1.
        EXPECT_EQ(mapping->itemText(0), "  Add or Select a Mapping");
        EXPECT_EQ(mapping->itemText(1), " < Add New >");
        QTest::keyClick(mapping, Qt::Key_A);

        auto* tabs = Widget<QTabWidget>(dialog, 116);
        // Edit 131 is on the second tab and check box 130 on the first, so each page is brought to
        // the front before its control is clicked.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        EXPECT_EQ(tabs->currentIndex(), 1);
        QLineEdit* sheet = Widget<QLineEdit>(dialog, 131);
        QTest::mouseClick(sheet, Qt::LeftButton);
        QTest::keyClicks(sheet, "Data");
        QTest::keyClick(sheet, Qt::Key_Tab);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        Press(Widget<QCheckBox>(dialog, 130));

        ClickRow(Widget<QTableView>(dialog, 119), 1, 1);
        QTableView* names = Widget<QTableView>(dialog, 120);
        // Space toggles the mark of the current row, so rows 1 and 3 end up marked and the others
        // don't.
        ClickRow(names, 1, 1);
        QTest::keyClick(names, Qt::Key_Space);
        ClickRow(names, 3, 1);
        QTest::keyClick(names, Qt::Key_Space);
        // Type-ahead searches onward from the current row: from "Adams" in row 3 the next name
        // with an S is "Stone" in row 4, not "Smith" in row 0.
        QTest::keyClick(names, Qt::Key_S);
        EXPECT_EQ(names->currentIndex().row(), 4);

        QTableView* table = Widget<QTableView>(dialog, 121);
        EXPECT_EQ(table->model()->rowCount(), Sample::kTableRows);
        // Rows count from zero, so this is the row labelled "Row 70000". It is far outside the
        // first screenful and must be scrolled to before it can be clicked.
        QModelIndex cell = table->model()->index(69999, 1);
        table->scrollTo(cell);
        EXPECT_TRUE(table->model()->flags(cell) & Qt::ItemIsEditable);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QTest::keyClick(table, Qt::Key_F2);
        // The line edit exists only while a cell is being edited, so it is looked up after F2.
        // Return commits the text, which reaches options.edited through TableProc.
        auto* editor = table->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "corrected");
        QTest::keyClick(editor, Qt::Key_Return);

        Screenshot(dialog, "sample-options.png");
        QTest::mouseClick(Widget<QPushButton>(dialog, 51), Qt::LeftButton);
    });
    SHORT result = Sample::Run(options);
    EXPECT_EQ(result, 51);
    EXPECT_STREQ(options.name.c_str(), "Acme");
    EXPECT_STREQ(options.record.notes.c_str(), "two\nlines");
    EXPECT_TRUE(options.record.keepFonts);
    EXPECT_EQ(options.record.mode, 2);
    EXPECT_EQ(options.mapping, 1);
    EXPECT_STREQ(options.sheet.c_str(), "Data");
    EXPECT_TRUE(options.headerRows);
    EXPECT_EQ(options.listRow, 1);
    EXPECT_EQ(options.marks, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(options.edited.at(69999), "corrected");
}

// Return in the name field presses the default button, OK. With an empty name FormProc warns and
// answers 1, which keeps the form open; Escape then ends it with 52, the id of Cancel.
TEST_F(QtForms, EnterOnARefusedOkWarnsAndEscapeCancels)
{
    WhenShown<FormsQt::FormDialog>([](FormsQt::FormDialog& dialog) {
        AnswerMessage("OK");
        QTest::keyClick(Widget<QLineEdit>(dialog, 110), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Sample::Run(options), 52);
}

TEST_F(QtForms, ProgressCancelStopsALongRun)
{
    WhenShown<FormsQt::FormDialog>([](FormsQt::FormDialog& dialog) {
        // The timer fires inside the run, while the progress window is up.
        WhenShown<QProgressDialog>([](QProgressDialog& progress) {
            Screenshot(progress, "sample-progress.png");
            QTest::keyClick(&progress, Qt::Key_Escape);
            // Queued from inside the progress window, because the message about the stopped run
            // comes up while the click on 123 is still being handled.
            AnswerMessage("OK");
        });
        // Returns once the run and its closing message are over, so the Escape that follows
        // reaches the form and not the progress window.
        QTest::mouseClick(Widget<QPushButton>(dialog, 123), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Sample::Run(options);
    // ranToEnd is false from the start, so this alone wouldn't show that a run took place.
    // stoppedAt does: it starts at -1 and becomes positive only when a step was cancelled.
    EXPECT_FALSE(options.ranToEnd);
    EXPECT_GT(options.stoppedAt, 0);
    EXPECT_LT(options.stoppedAt, Sample::kProgressSteps);
}

TEST_F(QtForms, OneTimeMessagesRememberDontShowAgain)
{
    WhenShown<QMessageBox>([](QMessageBox& box) {
        ASSERT_NE(box.checkBox(), nullptr);
        QTest::mouseClick(box.checkBox(), Qt::LeftButton);
        Screenshot(box, "one-time-message.png");
        QTest::keyClick(&box, Qt::Key_Return);
    });
    // The queued code ticks the box and presses Return, and the answer is 1. Nothing is queued for
    // the second call, so a window there would have nobody to close it.
    EXPECT_EQ(OneTimeMessage(nullptr, 2215, nullptr, nullptr, nullptr), 1);
    // Asked again, it answers at once without a window.
    EXPECT_EQ(OneTimeMessage(nullptr, 2215, nullptr, nullptr, nullptr), 1);
}

} // namespace

#include "../sample_wizard.h"

namespace
{

// The first Next is pressed with no choice made and must raise a warning; the second, after radio
// 2 is chosen, moves on to the pane with the name.
TEST_F(QtForms, AWizardShowsOnePaneAfterTheOther)
{
    SampleWizard::Wizard wizard;
    WhenShown<FormsQt::FormDialog>([](FormsQt::FormDialog& dialog) {
        auto* next = Widget<QPushButton>(dialog, 55);
        AnswerMessage("OK");
        QTest::mouseClick(next, Qt::LeftButton);
        // The warning has gone, and the wizard has the keyboard again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Press(Widget<QRadioButton>(dialog, 2));
        Screenshot(dialog, "wizard-first-pane.png");
        QTest::mouseClick(next, Qt::LeftButton);
        QLineEdit* name = Widget<QLineEdit>(dialog, 3);
        ASSERT_NE(name, nullptr);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, "Acme");
        QTest::keyClick(name, Qt::Key_Tab);
        EXPECT_FALSE(next->isVisible());
        EXPECT_TRUE(Widget<QPushButton>(dialog, 60)->isVisible());
        Screenshot(dialog, "wizard-last-pane.png");
        QTest::mouseClick(Widget<QPushButton>(dialog, 51), Qt::LeftButton);
    });
    EXPECT_EQ(SampleWizard::Run(wizard), 51);
    // Two entries for three expected stages of clicking: the refused Next must not show a pane
    // again.
    EXPECT_EQ(wizard.shown, (std::vector<SHORT>{9501, 9502}));
    EXPECT_EQ(wizard.data.choice, 2);
    EXPECT_STREQ(wizard.data.name.c_str(), "Acme");
}

} // namespace

#include "include/platform/windows/messages.h"

namespace
{

/// A run that moves a progress bar row by row and looks for Escape in the thread's queue, as the import centre's
/// template import does; its Stop button asks it to stop too.
struct LongRun
{
    // Set in two ways: by the loop itself when it sees Escape, or by the Stop button, whose event
    // enters LongRunProc again while the loop is still running in the outer call.
    bool stopRequested = false;
    // Doubles as the loop counter, so after the run a value below kRunRows shows that it was cut
    // short.
    int rows = 0;
    bool sawEscape = false;
};

constexpr int kRunRows = 2000;

LONGLONG LongRunProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG, LONGLONG)
{
    auto* run = static_cast<LongRun*>(FormWinGetRefCon(window));
    if (event != FormEvent::Clicked)
        return 0;
    if (objectId == 2)
        run->stopRequested = true;
    if (objectId != 1)
        return 0;
    FormObjTag* bar = FormWinGetObjHandle(window, 3);
    for (run->rows = 0; run->rows < kRunRows && !run->stopRequested; ++run->rows)
    {
        // Row 500 of 2000 gives 25, and the last row, 1999, gives 99. A click on Stop has to be
        // delivered during the calls made in this loop, as the loop never goes back to the
        // window's own event loop.
        bar->Request(FormObjRequest::SetProgress, run->rows * 100 / kRunRows, 0);
        MSG message;
        // PM_NOREMOVE only looks at the message at the front and leaves it in the queue. The
        // virtual key code is in wParam for WM_KEYDOWN.
        if (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message == WM_KEYDOWN &&
            message.wParam == VK_ESCAPE)
            run->sawEscape = run->stopRequested = true;
    }
    return 0;
}

// The parameter is true for stopping with Escape and false for stopping with the button.
class LongRunTest : public QtForms, public testing::WithParamInterface<bool>
{
};

TEST_P(LongRunTest, EscapeOrStopReachesARunThatMovesItsProgressBar)
{
    bool byEscape = GetParam();
    // The handle is never used as a real module here; an address unique to this test keeps its
    // form 78 apart from resources registered under other handles.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&LongRunProc);
    Forms::RegisterResourceText(
        module, Forms::ResourceType::Form, 78,
        "form 78 \"Adding Data\"\nprogress 3\nbuttons\n button 1 \"&Add\"\n button 2 \"&Stop\"\n"
        " button 52 \"Close\"\nend\n");
    LongRun run;
    WhenShown<FormsQt::FormDialog>([byEscape](FormsQt::FormDialog& dialog) {
        // Pressed once the run is under way: the timer fires while the progress bar moves.
        QTimer::singleShot(5, [&dialog, byEscape] {
            if (byEscape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.WidgetOf(2), Qt::LeftButton);
        });
        // This click doesn't return until the loop in LongRunProc has ended, which is why the
        // timer has to be started before it.
        QTest::mouseClick(dialog.WidgetOf(1), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "Escape during the run is the run's, not the window's";
        QTest::mouseClick(dialog.WidgetOf(52), Qt::LeftButton);
    });
    SHORT result = 0;
    FormWinCreate(module, 78, LongRunProc, nullptr, 0, nullptr, 0, 0, &run, 1, &result, 0);
    EXPECT_TRUE(run.stopRequested);
    EXPECT_LT(run.rows, kRunRows);
    // Tells the two ways of stopping apart: with the button, stopRequested is set but sawEscape
    // must stay false.
    EXPECT_EQ(run.sawEscape, byEscape);
    EXPECT_EQ(result, 52);
}

INSTANTIATE_TEST_SUITE_P(ByKeyAndByButton, LongRunTest, testing::Values(true, false));

} // namespace
