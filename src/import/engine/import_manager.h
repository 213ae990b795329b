#pragma once

// One import of list records from a data file into the company file: each row becomes a record that is checked,
// decided on (import, update, skip, abort), saved and, when something went wrong, logged. The run lies in one bulk
// session and, for a single user, in transactions of 25 rows, so that a stopped or killed run keeps whole records.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/engine/import_data_reader.h"
#include "src/import/engine/import_error_log.h"
#include "src/import/engine/import_error_mgr.h"
#include "src/import/engine/import_mapping.h"
#include "src/import/engine/import_record.h"
#include "src/import/engine/import_settings.h"
#include "src/import/engine/import_types.h"

#include <memory>
#include <vector>

class ITemplateImportNotify
{
public:
    virtual ~ITemplateImportNotify() = default;
    virtual bool OnTemplateImportStart(const Util::TString<char>* fileName, int importType) = 0;
    virtual bool OnTemplateImportProgress(std::int32_t row, std::int32_t total, const Util::Status& rowStatus) = 0;
    /// The template import has ended, whatever its result.
    virtual void OnTemplateImportEnd(Util::Status status) = 0;
};

class ImportManager
{
public:
    /// Rows between two commits of a single-user run.
    static constexpr std::int32_t kRowsPerTransaction = 25;
    /// The id that the template run passes for its preset mapping.
    static constexpr std::uint32_t kTemplateMappingId = 0xFFFFFFFF;

    /// For the advanced import dialog.
    ImportManager();
    /// For the template import: the reader and the error manager pass to the run; mapping and log stay the caller's.
    ImportManager(ImportMapping* mapping, std::unique_ptr<ImportDataReader> reader, ImportErrorLog* log,
                  std::unique_ptr<ImportErrorMgr> errors);
    ~ImportManager();
    ImportManager(const ImportManager&) = delete;
    ImportManager& operator=(const ImportManager&) = delete;

    Util::Status SetFile(const Util::TString<char>* fileName);
    void SetHasHeaderRow(bool hasHeader);
    Util::Status SetSheet(const Util::TString<char>* sheet);
    bool SetImportSettings(GetImportSettings* settings);

    Util::Status CheckFileType(Util::TString<char>* fileName, ImportFileType* type);
    Util::Status GetSheetNames(std::vector<std::string>** sheets);
    Util::Status GetExternalFieldMgr(ImportExternalFieldMgr** fields);
    Util::Status RefreshExternalFieldMgr();
    const Util::TString<char>* GetFileName() const;
    ImportFileType GetFileType() const;
    ImportMappingMgr* GetMappingMgr() const { return m_mappings.get(); }

    bool IsPreviewGenerated() const { return m_previewGenerated; }
    std::size_t GetPreviewRecordCount() const { return m_preview.size(); }
    ImportRecord* GetPreviewRecord(std::size_t index) const;
    bool BeginPreviewIteration();

    std::int32_t GetErrorCount() const { return m_errorCount; }
    std::int32_t GetImportedCount() const { return m_importedCount; }
    std::int32_t GetTemplateErrorCount() const { return m_templateErrorCount; }
    std::int32_t GetTemplateImportedCount() const { return m_templateImportedCount; }
    bool WasAbortedByCallback() const { return m_abortedByCallback; }
    std::int32_t ErrorIDFromUtilStatus(const Util::Status& status) const;

    Util::Status Import(std::uint32_t mappingId);
    Util::Status ImportWithCallback(ITemplateImportNotify* notify);
    Util::Status GeneratePreview(std::uint32_t mappingId);
    void ResetPreview();
    /// Lets the user save the log when rows were logged; else throws it away. With a path, saves it there.
    bool FinishErrorLog(const char* path = nullptr);

private:
    Util::Status ValidateMapping(std::uint32_t mappingId);
    Util::Status ImportFromFile();
    Util::Status ImportFromPreview();
    Util::Status SaveImportRecord(ImportRecord* record);
    /// The text of a save's warning: what didn't apply to the element's type.
    Util::TString<char> SetImportWarningText(const Util::Status& status) const;
    std::uint16_t HandleUserImportAbortUI();
    void ClearPreview();
    Util::Status StatusFromErrorId(std::uint16_t id) const;
    void BeginTransaction();
    /// Commits after every 25th row; false when a commit failed.
    bool TransactionStep();
    bool EndTransaction();
    void TrackVendorItemImport() const;

    bool m_templateMode = false;
    bool m_abortedByCallback = false;
    ITemplateImportNotify* m_notify = nullptr;
    std::unique_ptr<ImportDataReader> m_reader;
    bool m_hasHeaderRow = true;
    std::unique_ptr<ImportErrorLog> m_ownLog;
    ImportErrorLog* m_log = nullptr;
    std::unique_ptr<ImportMappingMgr> m_mappings;
    ImportMapping* m_mapping = nullptr;
    std::unique_ptr<ImportExternalFieldMgr> m_sourceColumns;
    std::unique_ptr<ImportErrorMgr> m_errors;
    std::unique_ptr<GetImportSettings> m_ownSettings;
    GetImportSettings* m_settings = nullptr;
    std::uint32_t m_previewMappingId = 0;
    bool m_openingBalanceWarningShown = false;
    std::vector<std::unique_ptr<ImportRecord>> m_preview;
    std::size_t m_previewCursor = 0;
    bool m_previewGenerated = false;
    bool m_readerOpen = false;
    bool m_logOpen = false;
    bool m_iterating = false;
    bool m_transactionOpen = false;
    bool m_commitFailed = false;
    std::int32_t m_rowsInTransaction = 0;
    /// Records saved since the last commit: they count only once it holds.
    std::int32_t m_uncommittedImported = 0;
    std::int32_t m_errorCount = 0;
    std::int32_t m_importedCount = 0;
    /// Rows written to the log of this run; the error count also holds those that no log could take.
    std::int32_t m_loggedCount = 0;
    enum class RowOutcome
    {
        Blank,
        Saved,
        NotSaved,
    };
    RowOutcome m_lastOutcome = RowOutcome::Blank;
    std::int32_t m_templateErrorCount = 0;
    std::int32_t m_templateImportedCount = 0;
};
