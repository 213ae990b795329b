// The window that stands for a visible import template, with real clicks in Qt's offscreen platform: it names the
// working copy, hands the saved spreadsheet over only when asked, and keeps the user's typing when closed.

#include "host/forms/qt/application.h"
#include "host/workbook_window/template_window.h"
#include "include/host/core/directories.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "office/excel/application.h"
#include "office/excel/excel_registration.h"
#include "office/excel/workbook.h"
#include "tests/support/files/scratch_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

// LeakSanitizer looks this hook up by its unmangled name, hence the C linkage. Leaks whose stack
// passes through libfontconfig are not reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace
{

/// The callback object of the importing program: it remembers what the template handed over.
class Callback final : public IDispatch
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid != IID_IDispatch && iid != IID_IUnknown)
            return E_NOINTERFACE;
        *object = static_cast<IDispatch*>(this);
        return S_OK;
    }
    // The object is a member of the fixture and ends with it, so the counts are constants and
    // Release deletes nothing.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override
    {
        // Only the first name is looked up. The ids 1 and 2 are this object's own choice and must
        // agree with Invoke.
        const std::string name = _bstr_t(static_cast<const OLECHAR*>(names[0])).Narrow();
        *ids = name == "MarkForImport" ? 1 : name == "MarkTemplateReady" ? 2 : DISPID_UNKNOWN;
        return *ids == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // COM passes arguments in reverse order, so index 1 is the last but one, the first of a
        // two-argument call. MarkTemplateReady is accepted too but leaves no trace.
        if (id == 1)
            marked = Com::ValueAs<std::string>(parameters->rgvarg[1]);
        return S_OK;
    }
    // Empty until MarkForImport arrives, which the tests read as nothing handed over.
    std::string marked;
};

class TemplateWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormsQt::EnsureApplication();
    }

    // Builds the state an importing program would leave: the server is registered before its class
    // is created, the template is opened, and its macros receive the callback and the file name to
    // save under. Only then does a session wrap the running application and its active workbook.
    TemplateWindowTest()
    {
        CoInitialize(nullptr);
        m_registration = OfficeServers::RegisterExcel();
        IDispatchPtr created;
        EXPECT_EQ(CoCreateInstance(Excel::kApplicationClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&created)),
                  S_OK);
        m_excel = Xl::Application(created);
        const std::string file = std::string(GetStartupDir()) + "Components/Templates/DataIn/Import_Customers.xlt";
        m_excel.Workbooks().Add(file);
        m_excel.Run("SetLedgerhawkContext", static_cast<IDispatch*>(&m_callback));
        m_excel.Run("SetSaveAsFileName", m_folder / "customers-Errors.xlsx");
        // Steps from the COM interface down to the implementing class, which works only because
        // the server object lives in this process.
        auto* application = static_cast<ExcelServer::Application*>(
            static_cast<Excel::_Application*>(m_excel.As<Excel::_Application>().GetInterfacePtr()));
        auto session = std::make_unique<WorkbookWindow::WorkingCopySession>(
            _com_ptr_t<ExcelServer::Application>(application), _com_ptr_t<ExcelServer::Workbook>(application->Active()),
            m_folder / "copies");
        // The copy is written before the session moves into the window, since the local pointer is
        // empty afterwards.
        EXPECT_TRUE(session->Write());
        m_window = std::make_unique<WorkbookWindow::TemplateWindow>(std::move(session), true);
        m_window->show();
    }
    ~TemplateWindowTest() override
    {
        // The window owns the session with its COM pointers, so it goes before the registration
        // and before COM is shut down.
        m_window.reset();
        m_registration.reset();
        CoUninitialize();
    }

    QPushButton* Button(const QString& text) const
    {
        // Qt marks the shortcut letter with '&' in a button's text; it is removed from a copy
        // before comparing. An unknown text records a failure and gives null.
        for (QPushButton* button : m_window->findChildren<QPushButton*>())
            if (button->text().remove('&') == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    /// Presses the button of the next message box that comes up.
    static void AnswerNextMessage(const QString& answer, std::function<void()> then = {})
    {
        // A modal box blocks the click that raised it, so the answer must be queued before that
        // click; the timer then fires inside the box's own event loop.
        QTimer::singleShot(10, [answer, then] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No box is up yet, so it tries again after another 10 ms, for as long as it takes.
            if (box == nullptr)
                return AnswerNextMessage(answer, then);
            // Runs before the click, so that it can queue the answer to a following box before
            // this one closes.
            if (then)
                then();
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove('&') == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
        });
    }

    // Declared first and so destroyed last, after the members that use files in it.
    Testing::ScratchFolder m_folder;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration;
    Xl::Application m_excel;
    Callback m_callback;
    std::unique_ptr<WorkbookWindow::TemplateWindow> m_window;
};

TEST_F(TemplateWindowTest, NamesTheWorkingCopyAndHandsTheSpreadsheetOverOnlyWhenAsked)
{
    const std::filesystem::path copy = m_window->Session().WorkingCopy();
    EXPECT_EQ(copy.extension(), ".xlsx");
    bool named = false;
    for (QLabel* label : m_window->findChildren<QLabel*>())
        named = named || label->text().toStdString() == copy.string();
    EXPECT_TRUE(named);
    const std::filesystem::path shots(LH_SCREENSHOTS);
    std::filesystem::create_directories(shots);
    // The picture is only stored for people to look at; no check compares it.
    m_window->grab().save(QString::fromStdString((shots / "template_window.png").string()));

    QTest::mouseClick(Button("Save"), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "customers-Errors.xlsx"));
    // Saving writes the file but must not tell the importing program; only the next button does
    // that, with the same path.
    EXPECT_EQ(m_callback.marked, "");
    QTest::mouseClick(Button("Add My Data"), Qt::LeftButton);
    EXPECT_EQ(m_callback.marked, m_folder / "customers-Errors.xlsx");
}

TEST_F(TemplateWindowTest, ClosingWithTypingThatWasNotSavedKeepsTheWorkingCopy)
{
    const std::filesystem::path copy = m_window->Session().WorkingCopy();
    // Changes the file behind the session's back, as a spreadsheet program does when the user
    // saves there.
    std::ofstream(copy, std::ios::app) << "typed";
    bool told = false;
    // The second answer is queued from within the first, so told becomes true only if another box
    // follows the discarded one.
    AnswerNextMessage("Discard", [&] { AnswerNextMessage("OK", [&] { told = true; }); });
    QTest::mouseClick(Button("Close"), Qt::LeftButton);
    EXPECT_TRUE(told);
    EXPECT_FALSE(m_window->isVisible());
    // Closing the window also ends the application it stood for.
    EXPECT_TRUE(ExcelServer::Application::Running().empty());
    // Destroys the window and its session as well, to show that neither step removes the changed
    // copy.
    m_window.reset();
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(m_callback.marked, "");
}

} // namespace
