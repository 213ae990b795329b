/*
 * Stands up the environment in which the template import runs and produces the workbooks that it
 * reads. The constructor registers the Excel server and installs a presenter that turns a shown
 * workbook into a working copy session, then schedules the next queued user action on the
 * fixture's clock. The destructor takes this down in an order that matters, because sessions,
 * presenter and registration depend on COM and on the fixture. The free functions drive Excel
 * through COM to save a data file, and Python edits or reads such files from outside Excel.
 */
#include "template_fixture.h"

#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "office/excel/application.h"
#include "office/excel/workbook.h"
#include "platform/windows/paths.h"
#include "src/frame/excelhelper/excel_mediator.h"
#include "tests/support/files/programs.h"

namespace Testing
{

namespace
{

constexpr std::chrono::seconds kUserDelay{1};

/// Shows a workbook by handing its working copy to the test's user.
class UserPresenter final : public ExcelServer::WorkbookPresenter
{
public:
    explicit UserPresenter(std::function<void(ExcelServer::Application&, ExcelServer::Workbook&)> shown)
        : m_shown(std::move(shown))
    {
    }
    void Show(ExcelServer::Application& application, ExcelServer::Workbook& workbook) override
    {
        m_shown(application, workbook);
    }
    void Quitting(ExcelServer::Application&) override {}

private:
    std::function<void(ExcelServer::Application&, ExcelServer::Workbook&)> m_shown;
};

} // namespace

// The presenter captures `this`, so it may stay installed only as long as the fixture lives; the
// destructor puts back the one returned here.
TemplateImport::TemplateImport()
{
    CoInitialize(nullptr);
    m_registration = OfficeServers::RegisterExcel();
    m_previousPresenter = ExcelServer::InstallWorkbookPresenter(
        std::make_shared<UserPresenter>([this](ExcelServer::Application& application, ExcelServer::Workbook& workbook) {
            ++m_shown;
            // Constructing a _com_ptr_t from a raw pointer adds a reference, so the session can
            // keep both objects after this call has returned.
            auto session = std::make_unique<WorkbookWindow::WorkingCopySession>(
                _com_ptr_t<ExcelServer::Application>(&application), _com_ptr_t<ExcelServer::Workbook>(&workbook),
                m_folder / "copies");
            EXPECT_TRUE(session->Write());
            // The raw pointer is taken before the move and stays valid while m_sessions grows,
            // since the vector moves the owners and not the sessions themselves.
            WorkbookWindow::WorkingCopySession* shown = session.get();
            m_sessions.push_back(std::move(session));
            // A workbook without a queued action is still written and counted; the user then just
            // leaves it alone.
            if (m_actions.empty())
                return;
            // Actions are used up in the order of the WhenShown calls: the first goes to the first
            // workbook shown, the second to the next.
            UserAction action = std::move(m_actions.front());
            m_actions.erase(m_actions.begin());
            m_clock->After(kUserDelay, [shown, action] { action(*shown); });
        }));
}

// Sessions hold references to the server's objects and go first. m_manager is released here
// because its own destructor would run only after CoUninitialize.
TemplateImport::~TemplateImport()
{
    m_sessions.clear();
    ExcelServer::InstallWorkbookPresenter(m_previousPresenter);
    m_manager.reset();
    m_registration.reset();
    CoUninitialize();
}

// `rows` is pasted into the script as Python source, so it must be a valid expression: "[['Acme',
// 'Ann']]" writes A2 and B2. The path travels as an argument and needs no quoting.
void TemplateImport::FillIn(const std::filesystem::path& file, const std::string& rows)
{
    RunPython("import openpyxl, sys\n"
              "book = openpyxl.load_workbook(sys.argv[1])\n"
              "sheet = book['Data']\n"
              "for r, values in enumerate(" +
                  rows +
                  ", start=2):\n"
                  "    for c, value in enumerate(values, start=1):\n"
                  "        sheet.cell(row=r, column=c, value=value)\n"
                  "book.save(sys.argv[1])\n",
              {file.string()});
}

std::string TemplateImport::ImportedName() const
{
    return LHExcelMediator::GetInstance()->GetImportName().GetString();
}

// An empty cell prints as nothing between the bars: Acme, empty, 7 gives "Acme||7".
std::string TemplateImport::RowOf(const std::filesystem::path& file, int row) const
{
    return RunPython("import openpyxl, sys\n"
                     "sheet = openpyxl.load_workbook(sys.argv[1])['Data']\n"
                     "print('|'.join('' if c.value is None else str(c.value) for c in sheet[int(sys.argv[2])]))\n",
                     {file.string(), std::to_string(row)});
}

} // namespace Testing

namespace Testing
{

std::filesystem::path InstalledTemplate(std::uint16_t type)
{
    TemplateImportManager manager;
    Util::TString<char> path;
    manager.GetTemplatePath(type, &path);
    return Platform::NativePath(path.c_str());
}

// A failed ASSERT leaves this function only, and the calling test carries on.
void MakeDataFile(std::uint16_t type, const std::vector<std::vector<std::string>>& rows,
                  const std::filesystem::path& file, const std::string& edit)
{
    IDispatchPtr created;
    ASSERT_EQ(CoCreateInstance(Excel::kApplicationClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&created)),
              S_OK);
    const Xl::Application excel(created);
    const Xl::Workbook book = excel.Workbooks().Add(InstalledTemplate(type).string());
    const Xl::Worksheet sheet = book.Worksheets().Item("Data");
    // Indexes from zero become Excel's from one, below the heading row: rows[0][6] goes to G2. An
    // empty text leaves the template's cell untouched.
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            if (!rows[row][column].empty())
                sheet.Cells()
                    .Item(static_cast<int32_t>(row + 2), static_cast<int32_t>(column + 1))
                    .SetValue(rows[row][column]);
    book.SaveAs(file.string());
    excel.Quit();
    if (edit.empty())
        return;
    // `edit` is inserted at the script's top level, so it must not be indented. Parts are decoded
    // as UTF-8 text, and a part deleted from the dict is missing from the rewritten package.
    RunPython("import sys, zipfile\n"
              "with zipfile.ZipFile(sys.argv[1]) as package:\n"
              "    parts = {name: package.read(name).decode() for name in package.namelist()}\n" +
                  edit +
                  "\nwith zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as package:\n"
                  "    for name, text in parts.items():\n"
                  "        package.writestr(name, text)\n",
              {file.string()});
}

} // namespace Testing
