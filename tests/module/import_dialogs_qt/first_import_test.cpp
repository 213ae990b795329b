// A new user's first import in the real windows: a mapping made in the editor, the file previewed, a wrong figure
// corrected there, and the import that follows, checked in the company file. Pictures of each window are kept
// beside the build.

#include "../import/import_fixture.h"

#include "host/forms/qt/application.h"
#include "host/forms/qt/form_dialog.h"
#include "host/forms/qt/qt_front_end.h"
#include "src/import/dialogs/import_preference_keys.h"
#include "src/import/dialogs/mapping_editor/import_mappings_form.h"
#include "src/import/dialogs/preview/import_preview_form.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

// The system's font library keeps a cache that it never frees; it is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace Testing
{
namespace
{

constexpr SHORT kPreviewImport = 137;

class FirstImport : public ImportTest
{
protected:
    FirstImport()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormsQt::EnsureApplication();
        FormsQt::Install();
    }

    /// Runs `drive` once a modal window of the form system is up. One that takes longer than the limit fails the
    /// test and is closed when it comes, so that a slow machine can't leave the test waiting in the window for ever.
    static void WhenShown(std::function<void(FormsQt::FormDialog&)> drive)
    {
        constexpr std::chrono::seconds kLimit{120};
        QElapsedTimer waited;
        waited.start();
        PollForWindow(std::move(drive), waited, std::chrono::milliseconds(kLimit).count());
    }

    static void PollForWindow(std::function<void(FormsQt::FormDialog&)> drive, QElapsedTimer waited, qint64 limit)
    {
        constexpr int kPoll = 10;
        QTimer::singleShot(kPoll, [drive = std::move(drive), waited, limit]() mutable {
            auto* shown = qobject_cast<FormsQt::FormDialog*>(QApplication::activeModalWidget());
            if (shown == nullptr || !shown->isVisible())
                return PollForWindow(std::move(drive), waited, limit);
            if (waited.elapsed() > limit)
            {
                ADD_FAILURE() << "the window came up only after " << waited.elapsed() << " ms";
                shown->reject();
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
            drive(*shown);
        });
    }

    template <class T>
    static T* Widget(QWidget& dialog, int objectId)
    {
        auto* widget = dialog.findChild<T*>(QString("object%1").arg(objectId));
        EXPECT_NE(widget, nullptr) << objectId;
        return widget;
    }

    /// Chooses in a closed pick list by typing, as a person does.
    static void Type(QComboBox* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    /// Opens a table cell's editor with F2, puts the text in, and leaves it: a pick list with Tab, a text with Enter.
    static void EditCell(QTableView* table, int row, int column, const QString& text)
    {
        const QModelIndex cell = table->model()->index(row, column);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        if (auto* box = qobject_cast<QComboBox*>(editor))
        {
            box->setCurrentText(text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
        {
            line->selectAll();
            QTest::keyClicks(line, text);
            QTest::keyClick(line, Qt::Key_Return);
        }
        else
            ADD_FAILURE() << "no editor opened in row " << row;
        // The view stores what Enter gives at the next turn of the loop, and the closed editor goes then too.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::string Screenshot(QWidget& widget, const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::path(LH_SCREENSHOTS);
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        widget.grab().save(QString::fromStdString(path));
        return path;
    }

    static QString Cell(QTableView* view, int row, int column)
    {
        return view->model()->index(row, column).data().toString();
    }
};

TEST_F(FirstImport, AMappingMadeInTheEditorThenAPreviewedAndCorrectedFile)
{
    const std::string file = m_folder.Write("shop customers.csv", "Name,Phone,Balance\n"
                                                                  "Acme Roofing,555-0100,125.50\n"
                                                                  "Bolt Hardware,555-0101,12x\n"
                                                                  "Crane Builders,555-0102,40.00\n");
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    ImportExternalFieldMgr* columns = nullptr;
    ASSERT_TRUE(m_manager->GetExternalFieldMgr(&columns).Succeeded());

    WhenShown([](FormsQt::FormDialog& editor) {
        QLineEdit* mappingName = Widget<QLineEdit>(editor, 100);
        mappingName->selectAll();
        QTest::keyClicks(mappingName, "Shop customers");
        Type(Widget<QComboBox>(editor, 101), "C");
        QTableView* fields = Widget<QTableView>(editor, 102);
        EXPECT_EQ(Cell(fields, 0, 0), "Job or Customer Name");
        EditCell(fields, 0, 1, "Name");
        EditCell(fields, 1, 1, "Balance");
        EditCell(fields, 9, 1, "Phone");
        EXPECT_EQ(Cell(fields, 9, 1), "Phone");
        fields->scrollToTop();
        Screenshot(editor, "mapping-editor.png");
        QTest::mouseClick(Widget<QPushButton>(editor, 51), Qt::LeftButton);
    });
    ImportTypeMgr types;
    ImportMappingsForm editor(m_manager->GetMappingMgr(), &types, columns, name);
    Util::Status status;
    std::uint32_t mapping = 0;
    SHORT result = 0;
    editor.AddMapping(status, mapping, result, 0);
    ASSERT_TRUE(status.Succeeded()) << status.Text();
    PrefGetPrefHandle()->SetUserNumber(kImportMappingKey, static_cast<std::int32_t>(mapping));

    WhenShown([](FormsQt::FormDialog& preview) {
        QTableView* rows = Widget<QTableView>(preview, 133);
        QTableView* details = Widget<QTableView>(preview, 134);
        EXPECT_EQ(Widget<QLabel>(preview, 139)->text(), "3  rows processed with  1  errors ( 33 % of the file)");
        EXPECT_EQ(Cell(rows, 1, 0), "ERROR");
        const QModelIndex bolt = rows->model()->index(1, 0);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(bolt).center());
        EXPECT_EQ(Cell(details, 1, 2), "12x");
        EXPECT_EQ(Cell(details, 1, 3), "Invalid Amount Format");
        Screenshot(preview, "preview-with-error.png");
        EditCell(details, 1, 2, "12.00");
        EXPECT_EQ(Cell(details, 1, 3), "");
        EXPECT_EQ(Cell(rows, 1, 0), "OK");
        EXPECT_EQ(Widget<QLabel>(preview, 139)->text(), "3  rows processed with  0  errors ( 0 % of the file)");
        Screenshot(preview, "preview-corrected.png");
        QTest::mouseClick(Widget<QPushButton>(preview, kPreviewImport), Qt::LeftButton);
    });
    ImportPreviewForm preview(m_manager.get());
    ASSERT_EQ(preview.Run(), kPreviewImport);

    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    ASSERT_TRUE(m_manager->Import(mapping).Succeeded());
    EXPECT_EQ(m_manager->GetImportedCount(), 3);
    EXPECT_EQ(Stored().Value("SELECT group_concat(full_name || ' ' || phone || ' ' || opening_balance, '; ') "
                             "FROM (SELECT * FROM names ORDER BY full_name)"),
              "Acme Roofing 555-0100 12550; Bolt Hardware 555-0101 1200; Crane Builders 555-0102 4000");
}

TEST_F(FirstImport, ThePreviewOfAHundredThousandRowsScrollsAtOnce)
{
    constexpr int kRows = 100000;
    std::string text = "Name,Balance\n";
    for (int row = 1; row <= kRows; ++row)
        text += "Customer " + std::to_string(row) + "," + (row % 10 == 0 ? "x" : "1.00") + "\n";
    const std::string file = m_folder.Write("many.csv", text);
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    PrefGetPrefHandle()->SetUserNumber(kImportMappingKey, AddMapping(ImportTypes::kCustomer, {1, 2}));

    qint64 scrolled = 0;
    WhenShown([&](FormsQt::FormDialog& preview) {
        QTableView* rows = Widget<QTableView>(preview, 133);
        EXPECT_EQ(rows->model()->rowCount(), kRows);
        QElapsedTimer timer;
        timer.start();
        // Down the list in pages, as a user holding Page Down would, and to its end.
        for (int page = 0; page < 50; ++page)
            rows->verticalScrollBar()->setValue(page * kRows / 50);
        rows->scrollToBottom();
        preview.grab();
        scrolled = timer.elapsed();
        EXPECT_EQ(Cell(rows, kRows - 1, 1), QString::number(kRows));
        Screenshot(preview, "preview-many-rows.png");
        QTest::mouseClick(Widget<QPushButton>(preview, 52), Qt::LeftButton);
    });
    ImportPreviewForm preview(m_manager.get());
    EXPECT_EQ(preview.Run(), 52);
    std::printf("Scrolling 100,000 preview rows took %lld ms\n", static_cast<long long>(scrolled));
    // Only the rows in view are drawn: scrolling costs the same for any length of file.
    EXPECT_LT(scrolled, 1000);
}

} // namespace
} // namespace Testing
