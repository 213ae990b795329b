#include "template_fixture.h"

#include "include/platform/com/automation.h"
#include "office/excel/application.h"
#include "office/excel/workbook.h"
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

TemplateImport::TemplateImport()
{
    CoInitialize(nullptr);
    m_registration = OfficeServers::RegisterExcel();
    m_previousPresenter = ExcelServer::InstallWorkbookPresenter(
        std::make_shared<UserPresenter>([this](ExcelServer::Application& application, ExcelServer::Workbook& workbook) {
            ++m_shown;
            auto session = std::make_unique<WorkbookWindow::WorkingCopySession>(
                _com_ptr_t<ExcelServer::Application>(&application), _com_ptr_t<ExcelServer::Workbook>(&workbook),
                m_folder / "copies");
            EXPECT_TRUE(session->Write());
            WorkbookWindow::WorkingCopySession* shown = session.get();
            m_sessions.push_back(std::move(session));
            if (m_actions.empty())
                return;
            UserAction action = std::move(m_actions.front());
            m_actions.erase(m_actions.begin());
            m_clock->After(kUserDelay, [shown, action] { action(*shown); });
        }));
}

TemplateImport::~TemplateImport()
{
    m_sessions.clear();
    ExcelServer::InstallWorkbookPresenter(m_previousPresenter);
    m_manager.reset();
    m_registration.reset();
    CoUninitialize();
}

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

std::string TemplateImport::RowOf(const std::filesystem::path& file, int row) const
{
    return RunPython("import openpyxl, sys\n"
                     "sheet = openpyxl.load_workbook(sys.argv[1])['Data']\n"
                     "print('|'.join('' if c.value is None else str(c.value) for c in sheet[int(sys.argv[2])]))\n",
                     {file.string(), std::to_string(row)});
}

} // namespace Testing
