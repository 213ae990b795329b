#pragma once

// The template import as the import centre drives it, with the Excel server registered as the host does and a user
// who works in the visible workbook's working copy with another program while the module waits.

#include "host/workbook_window/working_copy_session.h"
#include "import_fixture.h"
#include "office/excel/excel_registration.h"
#include "office/excel/workbook_presenter.h"
#include "platform/windows/clock.h"
#include "src/import/dialogs/template_import_manager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing
{

/// What the user does with a shown workbook, some time after it appeared.
using UserAction = std::function<void(WorkbookWindow::WorkingCopySession& session)>;

/// Hears the template import's start, rows and end.
class RecordingNotify final : public ITemplateImportNotify
{
public:
    bool OnTemplateImportStart(const Util::TString<char>*, int type) override
    {
        startedWith = type;
        return true;
    }
    bool OnTemplateImportProgress(std::int32_t, std::int32_t, const Util::Status& status) override
    {
        rows.push_back(status.Succeeded());
        return stopAfter < 0 || static_cast<int>(rows.size()) < stopAfter;
    }
    void OnTemplateImportEnd(Util::Status status) override { ended = status.Succeeded(); }

    std::optional<int> startedWith;
    std::vector<bool> rows;
    std::optional<bool> ended;
    int stopAfter = -1;
};

class TemplateImport : public ImportTest
{
protected:
    TemplateImport();
    ~TemplateImport() override;

    /// The next shown workbook gets this action one second after it appeared; without one the user does nothing.
    void WhenShown(UserAction action) { m_actions.push_back(std::move(action)); }
    /// Python that fills rows of the sheet "Data" in the file sys.argv[1], from row 2: a list of lists.
    static void FillIn(const std::filesystem::path& file, const std::string& rows);
    std::string ImportedName() const;
    /// The values of one row of the sheet "Data", as openpyxl reads them.
    std::string RowOf(const std::filesystem::path& file, int row) const;

    Platform::ScopedVirtualClock m_clock;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_registration;
    std::shared_ptr<ExcelServer::WorkbookPresenter> m_previousPresenter;
    std::vector<UserAction> m_actions;
    std::vector<std::unique_ptr<WorkbookWindow::WorkingCopySession>> m_sessions;
    int m_shown = 0;
};

} // namespace Testing

namespace Testing
{

/// The packed template of a type, as the installation carries it.
std::filesystem::path InstalledTemplate(std::uint16_t type);

/// Saves a workbook made from the template of `type` with the rows (cell texts from column A, from row 2), the way
/// a user's Excel would, then lets `edit` (Python on the saved package's parts, which it finds as `parts`, a dict
/// from part name to text) change it as another program might.
void MakeDataFile(std::uint16_t type, const std::vector<std::vector<std::string>>& rows,
                  const std::filesystem::path& file, const std::string& edit = "");

} // namespace Testing
