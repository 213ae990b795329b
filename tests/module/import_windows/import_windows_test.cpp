// The import as a person does it in the real windows: the import centre hands over to "Import a file", where a file
// and a mapping are chosen, the rows with errors are left out on the Preferences tab, and the log is saved.

#include "../import/import_fixture.h"
#include "host/forms/qt/application.h"
#include "host/forms/qt/qt_front_end.h"
#include "src/import/dialogs/centre/import_center_form.h"
#include "src/import/dialogs/mapping_editor/import_mappings_form.h"
#include "src/import/dialogs/setup/import_setup_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

// The system's font library keeps a cache that it never frees; it is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its exact name and C linkage. Leaks whose call stack
    // passes through that library are ignored, and others are still reported.
    return "leak:libfontconfig.so\n";
}

namespace
{

using namespace Testing;
using ::testing::HasSubstr;

// Milliseconds between two looks for a window. With 500 further attempts, a window has about five
// seconds to appear.
constexpr int kPoll = 10;
constexpr int kAttempts = 500;

/// Runs `drive` once a modal window of type T, other than `previous`, is up.
template <class T>
void WhenShown(std::function<void(T&)> drive, QWidget* previous = nullptr, int attempts = kAttempts)
{
    // The timer fires inside the event loop of the modal window, while the code that opened it is
    // still blocked. WhenShown must therefore be called before the step that opens the window. The
    // lambda copies its values because this call has long returned by then.
    QTimer::singleShot(kPoll, [=] {
        auto* shown = qobject_cast<T*>(QApplication::activeModalWidget());
        // The window that was already open stays the active one until the next appears. When both
        // are plain QDialogs the cast cannot tell them apart, so the caller passes the open one as
        // `previous`.
        if (shown == nullptr || shown == previous || !shown->isVisible())
        {
            // Each retry sets a new timer instead of looping here, which leaves the event loop
            // free to bring the window up.
            if (attempts > 0)
                return WhenShown<T>(drive, previous, attempts - 1);
            // Out of attempts: the test fails, and whatever dialog is up gets closed so that its
            // blocked caller can return instead of hanging the run.
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->done(0);
            return;
        }
        // Being visible is not yet being on screen; waiting for the exposure lets screenshots and
        // clicks meet a window that is ready.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        drive(*shown);
    });
}

// Finds a control by its object name, so id 110 looks for "object110". ASSERT macros cannot be
// used in a function that returns a value, so a missing control is reported with its id and null
// still goes back to the caller.
template <class T>
T* Widget(QWidget& dialog, int objectId)
{
    auto* widget = dialog.findChild<T*>(QString("object%1").arg(objectId));
    EXPECT_NE(widget, nullptr) << objectId;
    return widget;
}

// The result of saving is not checked, so a picture that cannot be written does not fail a test. A
// later picture of the same name replaces the earlier one.
void Screenshot(QWidget& widget, const std::string& name)
{
    const std::filesystem::path folder(LH_SCREENSHOTS);
    std::filesystem::create_directories(folder);
    widget.grab().save(QString::fromStdString((folder / name).string()));
}

/// Presses a message box's button by its text, once the box is up.
void AnswerMessage(const QString& button, std::function<void()> then = {})
{
    // `then` runs while the box is still open, before the click. It is the place to arm the wait
    // for whatever window the answer brings up; after the click it could be too late.
    WhenShown<QMessageBox>([=](QMessageBox& box) {
        Screenshot(box, "import-message-" + button.toStdString() + ".png");
        if (then)
            then();
        // Button texts carry an '&' before their shortcut letter, so it is taken out before
        // comparing: "&Yes" matches "Yes".
        for (QAbstractButton* candidate : box.buttons())
            if (candidate->text().remove('&') == button)
                return QTest::mouseClick(candidate, Qt::LeftButton);
        ADD_FAILURE() << "no button " << button.toStdString() << " in " << box.text().toStdString();
        box.done(0);
    });
}

class ImportWindows : public ImportTest
{
protected:
    static void SetUpTestSuite()
    {
        // Qt reads the platform when the application object is made, so this has to come before
        // EnsureApplication. The offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormsQt::EnsureApplication();
    }
    // The base fixture is constructed first, so the Qt front end is installed on top of whatever
    // that set up.
    ImportWindows() { FormsQt::Install(); }
};

TEST_F(ImportWindows, AFileAndAMappingImportAndTheLogIsSaved)
{
    // Acme's row is good; "12x" is not a number, so Bolt's row is the one that must be left out
    // and logged.
    const std::string file = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\nBolt,12x\n");
    AddMapping(ImportTypes::kCustomer, {1, 2}, "People");
    const std::string log = m_folder / "people-log.csv";

    // The handlers are nested in the order the windows appear, and each wait is armed before the
    // click that opens its window. Nothing here runs until centre.Run() below starts the event
    // loop, so the locals captured by reference are still alive.
    WhenShown<QDialog>([&](QDialog& centre) {
        Screenshot(centre, "import-centre.png");
        WhenShown<QDialog>(
            [&](QDialog& dialog) {
                QLineEdit* field = Widget<QLineEdit>(dialog, 110);
                // The field needs the focus first, so that Tab can take it away and end the edit.
                field->setFocus();
                QTest::keyClicks(field, QString::fromStdString(file));
                QTest::keyClick(field, Qt::Key_Tab);
                QComboBox* mappings = Widget<QComboBox>(dialog, 114);
                const int people = mappings->findText("People");
                mappings->setCurrentIndex(people);
                // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
                // user, so the signal is sent by hand.
                emit mappings->activated(people);
                Screenshot(dialog, "import-setup.png");
                auto* tabs = Widget<QTabWidget>(dialog, 100);
                tabs->setCurrentIndex(1);
                // Check boxes and radio buttons react only on their mark and text. A click in the
                // middle of a wide one can miss, so this one goes near the top left corner.
                QTest::mouseClick(Widget<QAbstractButton>(dialog, 125), Qt::LeftButton, {}, QPoint(8, 8));
                Screenshot(dialog, "import-preferences.png");
                // The mapping was made for another file; then the notice before adding data, and the question
                // whether to save the log of the row that had errors.
                AnswerMessage("Use the Mapping", [&] {
                    AnswerMessage("Continue", [&] {
                        AnswerMessage("Yes", [&] {
                            WhenShown<QFileDialog>([&](QFileDialog& save) {
                                // The first line edit inside Qt's file dialog takes the file name,
                                // and Return then accepts the dialog. ASSERT_NE leaves only this
                                // lambda, not the test.
                                auto* name = save.findChild<QLineEdit*>();
                                ASSERT_NE(name, nullptr);
                                name->setText(QString::fromStdString(log));
                                Screenshot(save, "import-save-log.png");
                                QTest::keyClick(name, Qt::Key_Return);
                            });
                        });
                    });
                });
                // The chain of answers above must already be armed, since the boxes come up while
                // this click is being handled.
                QTest::mouseClick(Widget<QAbstractButton>(dialog, 104), Qt::LeftButton);
            },
            &centre);
        QTest::mouseClick(Widget<QAbstractButton>(centre, 102), Qt::LeftButton);
    });
    ImportCenterForm centre(ImportTypes::kCustomer, 1);
    centre.Run();

    // The checks wait until Run has returned and the windows are done. Bolt must be absent from
    // the company file and present in the saved log.
    const StoredFile stored = Stored();
    EXPECT_EQ(stored.Value("SELECT count(*) FROM names WHERE full_name = 'Acme'"), "1");
    EXPECT_EQ(stored.Value("SELECT count(*) FROM names WHERE full_name = 'Bolt'"), "0");
    std::ifstream saved(log);
    std::stringstream text;
    text << saved.rdbuf();
    EXPECT_THAT(text.str(), HasSubstr("Bolt"));
}

TEST_F(ImportWindows, AddNewOpensTheMappingEditorAndCancelLeavesNoChoice)
{
    const std::string file = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\n");
    // Filled while the editor is open and compared after all windows have closed. If the editor
    // never opens it stays empty and the last check fails.
    QString editorTitle;
    WhenShown<QDialog>([&](QDialog& dialog) {
        QLineEdit* field = Widget<QLineEdit>(dialog, 110);
        field->setFocus();
        QTest::keyClicks(field, QString::fromStdString(file));
        QTest::keyClick(field, Qt::Key_Tab);
        WhenShown<QDialog>(
            [&](QDialog& editor) {
                Screenshot(editor, "import-mapping-editor.png");
                editorTitle = editor.windowTitle();
                QTest::mouseClick(Widget<QAbstractButton>(editor, 52), Qt::LeftButton);
                // The setup window gets control back only after the editor's own event loop has
                // ended, so the look at its list is put off by one timer. The second click on 52
                // then closes the setup window and lets RunImportSetupForm return.
                QTimer::singleShot(kPoll, [&] {
                    QComboBox* mappings = Widget<QComboBox>(dialog, 114);
                    // Cancelled: the choice is back on the first entry.
                    EXPECT_EQ(mappings->currentText().trimmed().toStdString(), "Add or Select a Mapping");
                    QTest::mouseClick(Widget<QAbstractButton>(dialog, 52), Qt::LeftButton);
                });
            },
            &dialog);
        QComboBox* mappings = Widget<QComboBox>(dialog, 114);
        // findText matches the whole text by default, so the leading space counts; without it the
        // result would be -1.
        const int addNew = mappings->findText(" < Add New >");
        mappings->setCurrentIndex(addNew);
        emit mappings->activated(addNew);
    });
    RunImportSetupForm(ImportTypes::kCustomer);
    EXPECT_EQ(editorTitle.toStdString(), "Mappings");
}

/// The import from the formatted spreadsheets played by a stand-in: two rows go in and one fails.
class TwoInOneFailed final : public CentreTemplateImport
{
public:
    void SetTemplateType(std::uint16_t) override {}
    Util::Status LaunchTemplateInstance() override { return {}; }
    void SetFilePath(const Util::TString<char>& path) override { m_path = path; }
    Util::TString<char> GetFilePath() override { return m_path; }
    Util::Status OpenExcelFile() override { return {}; }
    void ShowErrorWorkbook() override {}
    // Plays a complete run within one call: start, progress for rows 1 to 3 of 3, then end. The
    // counts below agree with it, as 2 imported and 1 failed make 3.
    Util::Status Import(ITemplateImportNotify* notify) override
    {
        notify->OnTemplateImportStart(&m_path, ImportTypes::kCustomer);
        for (std::int32_t row = 1; row <= 3; ++row)
            notify->OnTemplateImportProgress(row, 3, {});
        notify->OnTemplateImportEnd({});
        return {};
    }
    std::int32_t GetImportedCount() override { return 2; }
    std::int32_t GetErrorCount() override { return 1; }
    bool HasOpenedExcelInstances(bool) override { return false; }

private:
    Util::TString<char> m_path;
};

TEST_F(ImportWindows, TheCentreWalksThroughItsStepsToTheResults)
{
    const std::string spreadsheet = m_folder / "my customers.xlsx";
    QString added;
    QString failed;
    WhenShown<QDialog>([&](QDialog& centre) {
        Screenshot(centre, "centre-1-select.png");
        AnswerMessage("Continue", [&] {
            // The message box is still open at this point. The delay lets it close and the centre
            // move to its second step before the controls there are used.
            QTimer::singleShot(kPoll, [&] {
                Screenshot(centre, "centre-2-add.png");
                // The button must stay disabled until a spreadsheet has been named.
                EXPECT_FALSE(Widget<QAbstractButton>(centre, 114)->isEnabled());
                QLineEdit* field = Widget<QLineEdit>(centre, 112);
                QTest::keyClicks(field, QString::fromStdString(spreadsheet));
                // Enter takes the name, which lets in the window's default button: Add My Data Now.
                QTest::keyClick(field, Qt::Key_Return);
                // Another turn of the event loop, so that the key press has been dealt with and
                // the results are showing.
                QTimer::singleShot(kPoll, [&] {
                    Screenshot(centre, "centre-3-results.png");
                    // Reading the text as a property works whatever widget class shows it. Both
                    // texts are taken before the click on 145 closes the centre.
                    added = Widget<QWidget>(centre, 123)->property("text").toString();
                    failed = Widget<QWidget>(centre, 124)->property("text").toString();
                    QTest::mouseClick(Widget<QAbstractButton>(centre, 145), Qt::LeftButton);
                });
            });
        });
        QTest::mouseClick(Widget<QAbstractButton>(centre, 126), Qt::LeftButton);
    });
    ImportCenterForm centre(ImportTypes::kCustomer, 1, std::make_unique<TwoInOneFailed>());
    centre.Run();
    EXPECT_EQ(added.toStdString(), "2 Excel record(s) were added to your Ledgerhawk Customer List");
    EXPECT_EQ(failed.toStdString(), "1 Excel record(s) contain errors and were partially or not imported.");
}

/// Types a path into a field and takes it, as Tab would.
void TypePath(QDialog& dialog, int objectId, const std::string& path)
{
    QLineEdit* field = Widget<QLineEdit>(dialog, objectId);
    QTest::keyClicks(field, QString::fromStdString(path));
    // Sending the signal directly spares the focus changes that a real Tab would need.
    emit field->editingFinished();
}

// Exports a mapping from one company into a file, then switches to a second company and imports it
// there. Both halves go through runEditor, which differs only in what is done in the mapping file
// window.
TEST_F(ImportWindows, MappingsTravelToAnotherCompanyThroughAMappingFile)
{
    AddMapping(ImportTypes::kCustomer, {1, 2}, "People");
    const std::string carried = m_folder / "people.map";
    const std::string file = m_folder.Write("people.csv", "Name,Balance\nAcme,10.00\n");
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    ImportExternalFieldMgr* columns = nullptr;
    ASSERT_TRUE(m_manager->GetExternalFieldMgr(&columns).Succeeded());
    ImportTypeMgr types;
    // Opens the mapping editor, goes on to its mapping file window, lets the caller fill that in,
    // confirms it and closes the editor. Members and `columns` are captured by reference, so the
    // second call works with the new company's manager.
    const auto runEditor = [&](std::function<void(QDialog&)> inMappingFile) {
        WhenShown<QDialog>([&, inMappingFile](QDialog& editor) {
            WhenShown<QDialog>(
                [&, inMappingFile](QDialog& mappingFile) {
                    inMappingFile(mappingFile);
                    QTest::mouseClick(Widget<QAbstractButton>(mappingFile, 51), Qt::LeftButton);

                    // The editor can be closed only once the mapping file window above it has
                    // gone, hence the delay.
                    QTimer::singleShot(kPoll,
                                       [&] { QTest::mouseClick(Widget<QAbstractButton>(editor, 52), Qt::LeftButton); });
                },
                &editor);
            QTest::mouseClick(Widget<QAbstractButton>(editor, 105), Qt::LeftButton);
        });
        ImportMappingsForm editor(m_manager->GetMappingMgr(), &types, columns, name);
        Util::Status status;
        std::uint32_t id = 0;
        SHORT result = 0;
        // Returns when the editor has closed. Its outputs are not checked here; the exported file
        // and the stored records show whether it worked.
        editor.EditMapping(status, 0, ImportMappingsForm::kDefaultMappingLimit, id, result);
    };
    runEditor([&](QDialog& dialog) {
        QTest::mouseClick(Widget<QAbstractButton>(dialog, 101), Qt::LeftButton, {}, QPoint(8, 8));
        TypePath(dialog, 105, carried);
        // Nobody picked a mapping: all of them go.
        EXPECT_EQ(Widget<QComboBox>(dialog, 107)->currentText().toStdString(), "< Export all mappings >");
        Screenshot(dialog, "mapping-file-export.png");
    });
    // Without the exported file the second half would have nothing to import, so the test stops
    // here.
    ASSERT_TRUE(std::filesystem::exists(carried));

    // Taken down from the top: the manager first, then the session, which was built on the
    // company, and only then is the company replaced.
    m_manager.reset();
    m_session.reset();
    m_company = Host::Company::Create(m_folder / "other.lhc", "Other Books");
    m_session = std::make_unique<Host::Session>(*m_company);
    m_manager = std::make_unique<ImportManager>();
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    // The earlier `columns` pointer came from the manager that is now gone, so it is fetched again
    // before the editor uses it.
    ASSERT_TRUE(m_manager->GetExternalFieldMgr(&columns).Succeeded());
    runEditor([&](QDialog& dialog) {
        TypePath(dialog, 102, carried);
        QComboBox* mappings = Widget<QComboBox>(dialog, 104);
        EXPECT_EQ(mappings->count(), 2);
        Screenshot(dialog, "mapping-file-import.png");
    });
    // Exactly one: none would mean that the mapping was not brought over, and two that it was
    // stored twice.
    EXPECT_EQ(Stored().Value("SELECT count(*) FROM records WHERE type = 52"), "1");
}

} // namespace
