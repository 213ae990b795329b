// The "Send Report to Excel" dialog and its neighbours on screen: a person's clicks change what the dialog shows,
// and each state is kept as a picture.

#include "host/forms/qt/application.h"
#include "host/forms/qt/form_dialog.h"
#include "host/forms/qt/qt_front_end.h"
#include "include/host/reports/excel_export.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/workbook.h"
#include "include/platform/windows/modules.h"
#include "office/excel/excel_registration.h"
#include "src/frame/module_targets.h"
#include "tests/support/files/scratch_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace
{

class ExportDialogOnScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormsQt::EnsureApplication();
        FormsQt::Install();
        HMODULE module = LoadLibraryA("lhoxintg.dll");
        ASSERT_TRUE(module != nullptr && DllMain(module, DLL_PROCESS_ATTACH, nullptr) != FALSE);
    }

    ExportDialogOnScreen()
    {
        setenv("LEDGERHAWK_SETTINGS", m_folder.Path().c_str(), 1);
        CoInitialize(nullptr);
    }
    ~ExportDialogOnScreen() override
    {
        m_registration.reset();
        CoUninitialize();
        unsetenv("LEDGERHAWK_SETTINGS");
    }

    /// Runs `drive` once a new modal window is up; a window that doesn't come fails the test.
    static void WhenShown(QWidget* under, std::function<void(FormsQt::FormDialog&)> drive, int attempts = 500)
    {
        QTimer::singleShot(10, [under, drive, attempts] {
            auto* shown = qobject_cast<FormsQt::FormDialog*>(QApplication::activeModalWidget());
            if (shown == nullptr || shown == under || !shown->isVisible())
            {
                if (attempts > 0)
                    return WhenShown(under, drive, attempts - 1);
                ADD_FAILURE() << "no dialog came up";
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

    static void Press(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    static void Screenshot(QWidget& widget, const std::string& name)
    {
        const std::filesystem::path folder = LH_SCREENSHOTS;
        std::filesystem::create_directories(folder);
        widget.grab().save(QString::fromStdString((folder / name).string()));
    }

    std::string UsersWorkbook()
    {
        const std::string file = m_folder / "budget.xlsx";
        ExcelWorkbookHolder* holder = CreateNewExcelFile(file.c_str(), nullptr);
        EXPECT_NE(holder, nullptr);
        const Xl::Workbook workbook{IDispatchPtr(holder->Workbook())};
        workbook.ActiveSheet().SetName("Budget");
        workbook.Worksheets().AddAfter(workbook.ActiveSheet()).SetName("Actuals");
        workbook.Worksheets().AddAfter(workbook.ActiveSheet()).SetName("Ledgerhawk Desktop Export Tips");
        workbook.Save();
        workbook.Close(false);
        ReleaseExcelWorkbook(holder);
        return file;
    }

    Testing::ScratchFolder m_folder;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration = OfficeServers::RegisterExcel();
};

TEST_F(ExportDialogOnScreen, EachChoiceShowsWhatItNeedsAndTheUsersSheetsAreOffered)
{
    const std::string book = UsersWorkbook();
    QStringList offered;
    WhenShown(nullptr, [&](FormsQt::FormDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Send Report to Excel");
        EXPECT_TRUE(Widget<QRadioButton>(dialog, 1801)->isVisible());
        EXPECT_FALSE(Widget<QLineEdit>(dialog, 1825)->isVisible());
        Screenshot(dialog, "export-new-workbook.png");

        Press(Widget<QRadioButton>(dialog, 1895));
        EXPECT_TRUE(Widget<QLineEdit>(dialog, 1825)->isVisible());
        Screenshot(dialog, "export-existing-workbook.png");

        Press(Widget<QRadioButton>(dialog, 1802));
        EXPECT_FALSE(Widget<QRadioButton>(dialog, 1801)->isVisible());
        QLineEdit* path = Widget<QLineEdit>(dialog, 1803);
        EXPECT_TRUE(path->isVisible());
        QTest::mouseClick(path, Qt::LeftButton);
        QTest::keyClicks(path, QString::fromStdString(book));
        QTest::keyClick(path, Qt::Key_Tab);
        QComboBox* sheets = Widget<QComboBox>(dialog, 1844);
        EXPECT_TRUE(sheets->isEnabled());
        for (int i = 0; i < sheets->count(); ++i)
            offered << sheets->itemText(i);
        sheets->setCurrentIndex(2);
        Screenshot(dialog, "export-replace-worksheet.png");

        WhenShown(&dialog, [](FormsQt::FormDialog& advanced) {
            EXPECT_EQ(advanced.windowTitle(), "Advanced Excel Options");
            Screenshot(advanced, "export-advanced-options.png");
            QTest::mouseClick(Widget<QPushButton>(advanced, 51), Qt::LeftButton);
        });
        QTest::mouseClick(Widget<QPushButton>(dialog, 1846), Qt::LeftButton);

        WhenShown(&dialog, [](FormsQt::FormDialog& howItWorks) {
            EXPECT_EQ(howItWorks.windowTitle(), "How It Works");
            Screenshot(howItWorks, "export-how-it-works.png");
            QTest::mouseClick(Widget<QPushButton>(howItWorks, 51), Qt::LeftButton);
        });
        QTest::mouseClick(Widget<QLabel>(dialog, 1834), Qt::LeftButton);

        Press(Widget<QRadioButton>(dialog, 1842));
        Screenshot(dialog, "export-update-worksheet.png");
        Press(Widget<QRadioButton>(dialog, 1841));
        EXPECT_FALSE(Widget<QLineEdit>(dialog, 1803)->isVisible());
        Screenshot(dialog, "export-csv.png");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(RunSendReportToExcelDialog(true, 0, kExcelExportKeepStoredMode, 1), nullptr);
    EXPECT_EQ(offered, (QStringList{"Select a sheet", "Budget", "Actuals"}));
}

} // namespace
