#include "src/import/dialogs/template_import_manager.h"

#include "include/host/forms/messages.h"
#include "include/host/util/file_redirect.h"
#include "include/host/util/tstring_wide.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/template_error_logger.h"
#include "src/import/dialogs/template_mapping.h"
#include "src/import/dialogs/template_reader.h"
#include "src/import/engine/import_data_reader.h"
#include "src/import/engine/import_excel_data_reader.h"
#include "src/import/engine/import_mapping.h"
#include "src/import/engine/item_import_record.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr SHORT kOfficeErrors = 1700;
constexpr SHORT kNoDataFile = 20;
constexpr SHORT kCannotOpenDataFile = 3;
constexpr SHORT kTemplateImport = 1708;
constexpr SHORT kNotATemplate = 1;
constexpr SHORT kTemplateChanged = 2;
constexpr SHORT kTemplatesMissing = 3;
constexpr SHORT kAnotherTemplateOpen = 5;
constexpr SHORT kCloseUnsavedQuestion = 6;
constexpr SHORT kWarningTitle = 7;
constexpr SHORT kYes = 1;
constexpr const char* kSheetName = "Data";
constexpr const char* kErrorsSuffix = "-Errors";
constexpr const char16_t* kTemplateFolder = u"Components\\Templates\\DataIn\\";

struct TemplateFile
{
    std::uint16_t type;
    const char* file;
};

constexpr TemplateFile kTemplateFiles[] = {
    {TemplateTypes::kCustomers, "Import_Customers.xlt"},
    {TemplateTypes::kVendors, "Import_Vendors.xlt"},
    {TemplateTypes::kProducts, "Import_Products.xlt"},
};

/// The import errors that end a run early: the user hears of them, and what was done by then counts.
constexpr std::int32_t kStoppingErrors[] = {3, 8, 19, 20, 21, 24, 39, 41, 43, 45, 50, 51, 53};
/// The import errors that the user hears of without the run's results: the data file was open elsewhere, or the
/// company file refused a commit, so that the rows of that commit are not in it although they were counted.
constexpr std::int32_t kToldErrors[] = {10, 70};

void Warn(SHORT table, SHORT entry)
{
    WarnMsgO(0, Util::SourceContext(), GetModuleInstance(), table, entry, false);
}

/// The name of the error workbook: the file's name with "-Errors" before its extension, in the same folder. Only
/// the file's own name is split at its dots; a dot in a folder's name is part of the folder.
std::string ErrorWorkbookName(const std::string& path)
{
    const std::size_t nameStart = path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1;
    const std::string folder = path.substr(0, nameStart);
    std::vector<std::string> parts;
    std::size_t start = nameStart;
    while (start <= path.size())
    {
        const std::size_t dot = std::min(path.find('.', start), path.size());
        if (dot > start)
            parts.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    if (parts.empty())
        return folder + kErrorsSuffix;
    if (parts.size() == 1)
        return folder + parts.front() + kErrorsSuffix;
    std::string name = folder;
    for (std::size_t index = 0; index + 1 < parts.size(); ++index)
        name += (index == 0 ? "" : ".") + parts[index];
    return name + kErrorsSuffix + "." + parts.back();
}

/// Passes the run's reports on, and tells which rows the error workbook took although the run didn't count them
/// as failed: such a row counts as failed, and leaves the imported count only when the run had counted it there.
class RowAccounting final : public ITemplateImportNotify
{
public:
    RowAccounting(ITemplateImportNotify* notify, const ExcelErrorLogger& logger) : m_notify(notify), m_logger(logger) {}
    void Watch(const ImportManager* run) { m_run = run; }

    bool OnTemplateImportStart(const Util::TString<char>* fileName, int importType) override
    {
        return m_notify == nullptr || m_notify->OnTemplateImportStart(fileName, importType);
    }
    bool OnTemplateImportProgress(std::int32_t row, std::int32_t total, const Util::Status& rowStatus) override
    {
        const std::int32_t logged = m_logger.GetRowsWritten();
        const std::int32_t imported = m_run != nullptr ? m_run->GetTemplateImportedCount() : 0;
        if (logged > m_logged && rowStatus.Succeeded())
        {
            ++m_loggedNotFailed;
            if (imported > m_imported)
                ++m_loggedImported;
        }
        m_logged = logged;
        m_imported = imported;
        return m_notify == nullptr || m_notify->OnTemplateImportProgress(row, total, rowStatus);
    }
    void OnTemplateImportEnd(Util::Status) override {}

    std::int32_t LoggedNotFailed() const { return m_loggedNotFailed; }
    std::int32_t LoggedImported() const { return m_loggedImported; }

private:
    ITemplateImportNotify* m_notify;
    const ExcelErrorLogger& m_logger;
    const ImportManager* m_run = nullptr;
    std::int32_t m_logged = 0;
    std::int32_t m_imported = 0;
    std::int32_t m_loggedNotFailed = 0;
    std::int32_t m_loggedImported = 0;
};

} // namespace

TemplateImportManager::TemplateImportManager()
    : m_sheetName(std::make_unique<Util::TString<char>>(kSheetName)),
      m_baseDirectory(
          Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::ReDirectFile::kBaseDirectory))
{
}

TemplateImportManager::~TemplateImportManager()
{
    m_errorWriter.reset();
    m_userWriter.reset();
}

int TemplateImportManager::SetFilePath(const Util::TString<char>& path)
{
    m_filePath = path;
    m_errorName[0] = '\0';
    if (path.IsEmpty())
        return 0;
    const std::string name = ErrorWorkbookName(path.c_str());
    // A name that doesn't fit is left empty rather than cut into the name of some other file.
    if (name.size() < sizeof(m_errorName))
        std::memcpy(m_errorName, name.c_str(), name.size() + 1);
    return 0;
}

void TemplateImportManager::GetTemplatePath(std::uint16_t type, Util::TString<char>* result) const
{
    if (result == nullptr)
        return;
    result->Empty();
    for (const TemplateFile& known : kTemplateFiles)
        if (known.type == type)
        {
            *result = m_baseDirectory;
            *result += MakeTStringFromWide(kTemplateFolder);
            *result += known.file;
        }
}

bool TemplateImportManager::ReplaceUserWorkbook()
{
    if (m_userWriter && m_userWriter->IsVisible() && m_userWriter->HasUnsavedChanges())
    {
        Warn(kTemplateImport, kAnotherTemplateOpen);
        return false;
    }
    m_userWriter.reset();
    return true;
}

Util::Status TemplateImportManager::LaunchTemplateInstance()
{
    if (m_templateType == TemplateTypes::kNone)
        return {};
    Util::TString<char> path;
    GetTemplatePath(m_templateType, &path);
    if (!ReplaceUserWorkbook())
        return Util::Status::Failure(E_FAIL, "Another import template is open.");
    m_userWriter = std::make_unique<ExcelWriter>(&path, m_sheetName.get());
    const std::int32_t shown = m_userWriter->ShowAndWait(true);
    if (shown == TemplateResult::kSuccess)
        return {};
    if (shown == TemplateResult::kCannotOpen)
        Warn(kTemplateImport, kTemplatesMissing);
    else if (shown == TemplateResult::kNoAnswer)
        Warn(kTemplateImport, kNotATemplate);
    return Util::Status::Failure(E_FAIL, "The template could not be shown.");
}

Util::Status TemplateImportManager::OpenExcelFile()
{
    if (m_filePath.IsEmpty())
    {
        Warn(kOfficeErrors, kNoDataFile);
        return Util::Status::Failure(E_FAIL, "No data file.");
    }
    if (!ReplaceUserWorkbook())
        return Util::Status::Failure(E_FAIL, "Another import template is open.");
    m_userWriter = std::make_unique<ExcelWriter>(&m_filePath, m_sheetName.get());
    const std::int32_t shown = m_userWriter->ShowAndWait(false);
    if (shown == TemplateResult::kSuccess)
        return {};
    Warn(shown == TemplateResult::kCannotOpen ? kOfficeErrors : kTemplateImport,
         shown == TemplateResult::kCannotOpen ? kCannotOpenDataFile : kNotATemplate);
    return Util::Status::Failure(E_FAIL, "The data file could not be shown.");
}

bool TemplateImportManager::HasOpenedExcelInstances(bool ask)
{
    bool open = m_userWriter && m_userWriter->IsVisible() && m_userWriter->HasUnsavedChanges();
    if (!open)
        open = m_errorWriter && m_errorWriter->IsVisible() && m_errorWriter->HasUnsavedChanges();
    if (!open || !ask)
        return open;
    Util::TString<char> title;
    title.LoadStringA(GetModuleInstance(), kTemplateImport, kWarningTitle);
    Util::TString<char> question;
    question.LoadStringA(GetModuleInstance(), kTemplateImport, kCloseUnsavedQuestion);
    return MessageContextContainer::YesNoMsgO(Util::SourceContext(), title.c_str(), question.c_str()) == kYes;
}

void TemplateImportManager::ShowErrorWorkbook()
{
    if (m_errorWriter && m_errorWriter->ShowAndWait(true) == TemplateResult::kNoAnswer)
        Warn(kTemplateImport, kNotATemplate);
}

Util::Status TemplateImportManager::Import(ITemplateImportNotify* notify)
{
    m_errorCount = 0;
    m_importedCount = 0;
    if (m_filePath.IsEmpty())
    {
        Warn(kOfficeErrors, kNoDataFile);
        return Util::Status::Failure(E_FAIL, "No data file.");
    }
    m_errorWriter.reset();
    bool stopped = false;
    Util::Status result;
    try
    {
        result = RunImport(notify, stopped);
    }
    catch (...)
    {
        // Whatever went wrong inside, the centre still hears how the run ended.
        result = Util::Status::Failure(E_UNEXPECTED, "The template import failed.");
    }
    if (stopped)
        result = m_errorCount >= 1 || m_importedCount >= 1 ? Util::Status()
                                                           : Util::Status::Failure(E_FAIL, "Nothing was imported.");
    if (notify != nullptr)
        notify->OnTemplateImportEnd(result);
    return result;
}

Util::Status TemplateImportManager::RunImport(ITemplateImportNotify* notify, bool& stopped)
{
    ExcelTemplateReader templateReader(&m_filePath, m_sheetName.get());
    std::int32_t opened = TemplateResult::kSuccess;
    if (!templateReader.IsTemplate(&opened))
    {
        Warn(opened == TemplateResult::kCannotOpen ? kOfficeErrors : kTemplateImport,
             opened == TemplateResult::kCannotOpen ? kCannotOpenDataFile : kNotATemplate);
        return Util::Status::Failure(E_FAIL, "The data file is no import template.");
    }
    m_templateType = static_cast<std::uint16_t>(templateReader.GetTemplateType());
    if (m_templateType == TemplateTypes::kProducts)
        ItemImportRecord::CreateDefaultAccounts();
    ImportMapping mapping;
    if (CreateTemplateMapping(m_templateType, &templateReader, &mapping) != 0)
    {
        Warn(kTemplateImport, kTemplateChanged);
        return Util::Status::Failure(E_FAIL, "The template has been changed.");
    }
    auto errors = std::make_unique<ImportErrorMgr>(ImportErrorMgr::kImportErrorTable);
    std::unique_ptr<ImportDataReader> reader;
    Util::TString<char> dataFile = m_filePath;
    if (Util::Status made = ImportDataReader::CreateImportDataReader(reader, &dataFile, errors.get()); made.Failed())
    {
        LHWarnMsgO(0, Util::SourceContext(), made.Text().c_str(), false);
        return made;
    }
    // The template was proved by its content, but the reader follows the file's name: a template renamed to
    // ".csv" would be read as text, so it is refused as no template.
    auto* excelReader = dynamic_cast<ImportExcelDataReader*>(reader.get());
    if (excelReader == nullptr)
    {
        Warn(kTemplateImport, kNotATemplate);
        return Util::Status::Failure(E_FAIL, "The data file is no workbook.");
    }
    excelReader->SetTemplateMode(true);
    reader->SetSheetName(m_sheetName.get());
    const std::int32_t firstRow = templateReader.GetDataStartRow();
    reader->SetFirstDataRowIndex(static_cast<std::uint32_t>(std::max(firstRow, 1) - 1));
    templateReader.Close();

    Util::TString<char> templatePath;
    GetTemplatePath(m_templateType, &templatePath);
    m_errorWriter = std::make_unique<ExcelWriter>(&templatePath, m_sheetName.get());
    m_errorWriter->SetSaveAsFileName(Util::TString<char>(m_errorName));
    ExcelErrorLogger logger(m_errorWriter.get());
    RowAccounting accounting(notify, logger);
    ImportManager run(&mapping, std::move(reader), &logger, std::move(errors));
    accounting.Watch(&run);
    Util::Status result = run.ImportWithCallback(&accounting);

    // A row that went to the error workbook (saved with a warning, or after a failed save) is an error of the run;
    // it leaves the imported count only when it was counted there, so the counts never take a row twice or never.
    m_errorCount = run.GetTemplateErrorCount() + accounting.LoggedNotFailed();
    m_importedCount = run.GetTemplateImportedCount() - accounting.LoggedImported();
    stopped = run.WasAbortedByCallback();
    if (result.Failed())
    {
        const std::int32_t id = run.ErrorIDFromUtilStatus(result);
        if (std::ranges::find(kStoppingErrors, id) != std::end(kStoppingErrors))
        {
            LHWarnMsgO(0, Util::SourceContext(), result.Text().c_str(), false);
            stopped = true;
        }
        else if (std::ranges::find(kToldErrors, id) != std::end(kToldErrors))
            LHWarnMsgO(0, Util::SourceContext(), result.Text().c_str(), false);
    }
    return result;
}
