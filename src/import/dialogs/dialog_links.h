#pragma once

// The windows that the import centre and the advanced import dialog open and that live in files of their own: the
// preview, the mapping editor and the import of the formatted spreadsheets. Each is reached through one function.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/types.h"
#include "src/import/engine/import_manager.h"

#include <cstdint>
#include <memory>

/// Runs the preview of the manager's file: an import error id when it could not be made, otherwise the button that
/// ended it (51 OK, 137 Import, 52 closed).
SHORT RunImportPreviewForm(ImportManager* manager);

/// The mapping editor's add shape for a new mapping of `importType`; the new id and the button that ended it.
Util::Status RunAddMappingForm(ImportMappingMgr* mappings, ImportTypeMgr* types, ImportExternalFieldMgr* columns,
                               const Util::TString<char>& dataFile, std::uint16_t importType, std::uint32_t& mappingId,
                               SHORT& formResult);
/// The mapping editor's edit shape, showing `currentMapping`; the id it saved and the button that ended it.
Util::Status RunEditMappingForm(ImportMappingMgr* mappings, ImportTypeMgr* types, ImportExternalFieldMgr* columns,
                                const Util::TString<char>& dataFile, std::uint32_t currentMapping,
                                std::uint16_t mappingLimit, std::uint32_t& mappingId, SHORT& formResult);

/// What the import centre asks of the import from the formatted spreadsheets.
class CentreTemplateImport
{
public:
    virtual ~CentreTemplateImport() = default;
    virtual void SetTemplateType(std::uint16_t type) = 0;
    /// Opens a new spreadsheet from the type's template for the user and waits until the user is done with it.
    virtual Util::Status LaunchTemplateInstance() = 0;
    virtual void SetFilePath(const Util::TString<char>& path) = 0;
    virtual Util::TString<char> GetFilePath() = 0;
    /// Opens the spreadsheet of the file path for the user and waits until the user is done with it.
    virtual Util::Status OpenExcelFile() = 0;
    /// Shows the error workbook of the last import and waits until the user is done with it.
    virtual void ShowErrorWorkbook() = 0;
    /// Imports the spreadsheet of the file path; `notify` hears of its start, each row and its end.
    virtual Util::Status Import(ITemplateImportNotify* notify) = 0;
    virtual std::int32_t GetImportedCount() = 0;
    virtual std::int32_t GetErrorCount() = 0;
    /// Whether a spreadsheet is open for the user; with `ask`, only when the user wants to keep it open.
    virtual bool HasOpenedExcelInstances(bool ask) = 0;
};

/// The import from the formatted spreadsheets, for one import centre.
std::unique_ptr<CentreTemplateImport> MakeCentreTemplateImport();
