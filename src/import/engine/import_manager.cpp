/*
 * Drives an import from the choice of a file to the finished log. A caller sets file, sheet,
 * header flag and settings, may build a preview, then calls Import, which checks the mapping,
 * reloads the settings, opens the log and takes rows from the preview if there is one, else from
 * the reader. Both paths hand each record to SaveImportRecord, which turns ordinary row failures
 * into counts and log entries and returns a failure to stop the run. Reader, preview and their
 * flags are shared state: changing the file, sheet or header flag drops the preview first. End of
 * file travels as a failed status and is turned into success at the end of a run or preview.
 */
#include "src/import/engine/import_manager.h"

#include "include/host/commands/instance.h"
#include "include/host/forms/messages.h"
#include "include/host/forms/progress.h"
#include "include/host/model/application.h"
#include "include/host/model/list_element.h"
#include "include/host/settings/users.h"
#include "include/host/util/message_text.h"
#include "include/platform/windows/hresult.h"
#include "include/platform/windows/modules.h"
#include "include/platform/windows/system_info.h"
#include "src/frame/module_instance.h"

#include <cstring>

namespace
{

constexpr SHORT kProgressCaptions = 1701;
constexpr SHORT kImportingText = 8;
constexpr SHORT kPreviewText = 7;
constexpr SHORT kWorkingMode = 9;
constexpr SHORT kFixedWords = 1702;
constexpr SHORT kAbortQuestionText = 16;
constexpr SHORT kAccountWarningText = 17;
constexpr SHORT kItemWarningText = 18;
constexpr SHORT kMappingFileTable = 1706;
constexpr SHORT kOpeningBalanceWarning = 6;
constexpr SHORT kAbortQuestion = 15102;
constexpr SHORT kFirstChoice = 1;
constexpr std::size_t kPreviewReserve = 100;
/// The preview holds every row in memory: it stops while this much can still be committed.
constexpr SIZE_T kPreviewMemoryFloor = 0x200000;
constexpr std::uint16_t kCommitFailed = 70;
constexpr const char* kErrorSkipped = "Error Record: User selected to Skip";
constexpr const char* kDuplicateSkipped = "Duplicate Record: User selected to Skip";
constexpr const char* kBridgeLibrary = "FlagBridge.dll";
constexpr const char* kBridgeFunction = "TrackAlternateVendorRelatedActivities";
constexpr const char* kBridgeText = "Advanced Import : Records of Vendor Items type imported.";

// The floor 0x200000 is 2 MiB. GeneratePreview asks before it builds each record and once more at
// the end of the file.
bool MemoryIsShort()
{
    MEMORYSTATUS memory{};
    GlobalMemoryStatus(&memory);
    return memory.dwAvailPageFile < kPreviewMemoryFloor;
}

// Refusals that SaveImportRecord answers with the user's permission setting instead of treating
// them as plain save errors.
bool AsksForPermission(LONG code)
{
    return code == Brov::kNoListPermission || code == Brov::kNoFieldPermission || code == Brov::kNoFeaturePermission;
}

} // namespace

// m_log is filled from m_ownLog, which works because m_ownLog is declared first in the class; keep
// that order. m_settings stays null here, so Import fails with kNoSettings until SetImportSettings
// has been called.
ImportManager::ImportManager()
    : m_ownLog(std::make_unique<ImportErrorLog>()), m_log(m_ownLog.get()),
      m_mappings(std::make_unique<ImportMappingMgr>()),
      m_errors(std::make_unique<ImportErrorMgr>(ImportErrorMgr::kImportErrorTable))
{
    m_preview.reserve(kPreviewReserve);
}

// m_logOpen starts as true although Import hasn't opened a log yet: the first run therefore
// discards what the caller's log holds and initializes it anew. The settings are the manager's
// own, so this mode needs no SetImportSettings. The caller must keep mapping and log alive as long
// as the manager.
ImportManager::ImportManager(ImportMapping* mapping, std::unique_ptr<ImportDataReader> reader, ImportErrorLog* log,
                             std::unique_ptr<ImportErrorMgr> errors)
    : m_templateMode(true), m_reader(std::move(reader)), m_hasHeaderRow(false), m_log(log),
      m_mappings(std::make_unique<ImportMappingMgr>()), m_mapping(mapping), m_errors(std::move(errors)),
      m_ownSettings(std::make_unique<TemplateImportSettings>()), m_settings(m_ownSettings.get()), m_logOpen(true)
{
    m_preview.reserve(kPreviewReserve);
}

// A log that FinishErrorLog hasn't taken is thrown away here, and a transaction still open is
// rolled back, which loses the rows since the last commit.
ImportManager::~ImportManager()
{
    ClearPreview();
    if (m_logOpen && m_log != nullptr)
        m_log->Discard();
    if (m_transactionOpen)
        TransactionManager::AbortTransaction();
}

// Id 0 means success, so a check that yields 0 or an error id can be passed straight through, as
// ValidateMapping does with the unit of measure check.
Util::Status ImportManager::StatusFromErrorId(std::uint16_t id) const
{
    if (id == 0)
        return {};
    return m_errors ? m_errors->StatusFor(id) : Util::Status::Failure(E_POINTER, "No error manager.");
}

// The way back from a status to its id. The loops recognise the end of the file by it, so without
// an error manager, where it gives 0, a normal end would look like a failure.
std::int32_t ImportManager::ErrorIDFromUtilStatus(const Util::Status& status) const
{
    return m_errors ? ImportErrorMgr::GetErrorId(status) : 0;
}

// The old preview and reader go before the new reader is made, so a failure leaves the manager
// without the old file. A null name is passed on as an empty one.
Util::Status ImportManager::SetFile(const Util::TString<char>* fileName)
{
    if (m_previewGenerated)
        ClearPreview();
    // ClearPreview has already closed the reader and cleared the flag if there was a preview; this
    // covers a reader opened by a direct import.
    if (m_reader && m_readerOpen)
        m_reader->Close();
    m_reader.reset();
    m_readerOpen = false;
    Util::TString<char> name = fileName != nullptr ? *fileName : Util::TString<char>();
    Util::Status made = ImportDataReader::CreateImportDataReader(m_reader, &name, m_errors.get());
    if (made.Succeeded() && m_reader)
        m_reader->SetHasHeaderRow(m_hasHeaderRow);
    return made;
}

// The flag changes which row counts as data, so a preview built under the old value can't stay. It
// is also stored, because SetFile passes it to the next reader.
void ImportManager::SetHasHeaderRow(bool hasHeader)
{
    if (m_previewGenerated)
        ClearPreview();
    if (m_reader)
        m_reader->SetHasHeaderRow(hasHeader);
    m_hasHeaderRow = hasHeader;
}

Util::Status ImportManager::SetSheet(const Util::TString<char>* sheet)
{
    if (m_previewGenerated)
        ClearPreview();
    return m_reader ? m_reader->SetSheetName(sheet) : StatusFromErrorId(ImportError::kNoFile);
}

// Null is refused and leaves the earlier settings in place. The object isn't owned: it must
// outlive the last Import.
bool ImportManager::SetImportSettings(GetImportSettings* settings)
{
    if (settings == nullptr)
        return false;
    m_settings = settings;
    return true;
}

Util::Status ImportManager::CheckFileType(Util::TString<char>* fileName, ImportFileType* type)
{
    return ImportDataReader::ValidateFile(fileName, m_errors.get(), type);
}

Util::Status ImportManager::GetSheetNames(std::vector<std::string>** sheets)
{
    if (sheets == nullptr)
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    return m_reader ? m_reader->GetSheetList(sheets) : StatusFromErrorId(ImportError::kNoFile);
}

// The old columns are dropped first, so after a failure none are left, with one exception: an
// empty header still yields a column manager, and the caller gets the failed status along with it.
Util::Status ImportManager::RefreshExternalFieldMgr()
{
    m_sourceColumns.reset();
    if (!m_reader)
        return StatusFromErrorId(ImportError::kNoFile);
    std::uint32_t count = 0;
    Util::Status header = m_reader->ReadHeader(&count);
    if (header.Succeeded() || ErrorIDFromUtilStatus(header) == ImportError::kEmptyHeader)
        m_sourceColumns = std::make_unique<ImportExternalFieldMgr>(*m_reader, static_cast<std::uint16_t>(count));
    return header;
}

Util::Status ImportManager::GetExternalFieldMgr(ImportExternalFieldMgr** fields)
{
    if (fields == nullptr)
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    Util::Status status;
    // While a preview exists its reader is open and has moved past the header, so the columns read
    // earlier are handed out again. The pointer stays the manager's and ends with the next
    // refresh.
    if (!m_previewGenerated)
        status = RefreshExternalFieldMgr();
    *fields = m_sourceColumns.get();
    return status;
}

const Util::TString<char>* ImportManager::GetFileName() const
{
    return m_reader ? m_reader->GetFileName() : nullptr;
}

ImportFileType ImportManager::GetFileType() const
{
    return m_reader ? m_reader->GetFileType() : kImportFileNone;
}

// An index past the end gives null. The record stays the manager's and is gone once the preview is
// cleared.
ImportRecord* ImportManager::GetPreviewRecord(std::size_t index) const
{
    return index < m_preview.size() ? m_preview[index].get() : nullptr;
}

bool ImportManager::BeginPreviewIteration()
{
    if (!m_previewGenerated)
        return false;
    m_previewCursor = 0;
    m_iterating = true;
    return true;
}

// Both Import and GeneratePreview start here and rely on it afterwards: on success m_reader and
// m_mapping are not null and the mapping's fields are read. In template mode the id is ignored and
// the preset mapping is used.
Util::Status ImportManager::ValidateMapping(std::uint32_t mappingId)
{
    if (!m_reader)
        return StatusFromErrorId(ImportError::kNoFile);
    if (!m_templateMode)
        m_mapping = m_mappings->GetMapping(static_cast<std::int32_t>(mappingId));
    if (m_mapping == nullptr)
        return StatusFromErrorId(ImportError::kNoMapping);
    // A mapping whose fields can't be read is as unusable as a missing one.
    if (m_mapping->ReadFields().Failed())
    {
        // The preset mapping of a template run must stay, since no id could bring it back.
        if (!m_templateMode)
            m_mapping = nullptr;
        return StatusFromErrorId(ImportError::kNoMapping);
    }
    const ImportTypeId type = m_mapping->GetImportType();
    if (type == ImportTypes::kItem || type == ImportTypes::kVendorItem)
        return StatusFromErrorId(static_cast<std::uint16_t>(m_mapping->IsUOMFieldMatch()));
    return {};
}

// The library is optional: if it or the function is absent, the import goes on without a word. It
// is unloaded after the call, so the function pointer must not be kept.
void ImportManager::TrackVendorItemImport() const
{
    HMODULE bridge = LoadLibraryA(kBridgeLibrary);
    if (bridge == nullptr)
        return;
    using Track = void (*)(const char*);
    if (auto track = reinterpret_cast<Track>(GetProcAddress(bridge, kBridgeFunction)))
        track(kBridgeText);
    FreeLibrary(bridge);
}

Util::Status ImportManager::Import(std::uint32_t mappingId)
{
    Brov::LHApplication* application = Brov::LHApplication::GetInstance();
    if (application == nullptr)
        return Util::Status::Failure(E_OUTOFMEMORY, "No company file is open.");
    if (Util::Status session = application->RunSessionAsCurrentUser(); session.Failed())
        return session;
    m_errorCount = m_importedCount = m_loggedCount = 0;
    m_templateErrorCount = m_templateImportedCount = 0;
    // A log left from an earlier run is discarded before anything can fail, so its rows never mix
    // with the new ones.
    if (m_logOpen && m_log != nullptr)
    {
        m_log->Discard();
        m_logOpen = false;
    }
    if (Util::Status mapping = ValidateMapping(mappingId); mapping.Failed())
        return mapping;
    if (m_settings == nullptr)
        return StatusFromErrorId(ImportError::kNoSettings);
    m_settings->Reload();
    if (!m_logOpen && m_log != nullptr)
    {
        m_logOpen = m_log->InitializeErrorLog(m_mapping, ',');
        // With any other setting the run goes on without a log; bad rows are still counted in
        // m_errorCount, but not in m_loggedCount.
        if (!m_logOpen && m_settings->GetErrorLogFailureSetting() == kAbortImport)
            return StatusFromErrorId(ImportError::kLogNotCreated);
    }
    if (m_mapping->GetImportType() == ImportTypes::kVendorItem)
        TrackVendorItemImport();
    // Begin and end of the bulk session must stay paired: an early return added between them would
    // leave the session open.
    Brov::EDLBaseListElement::BeginBulkSession();
    Util::Status result = m_previewGenerated ? ImportFromPreview() : ImportFromFile();
    Brov::EDLBaseListElement::EndBulkSession();
    return result;
}

// The notify object isn't owned and the pointer is kept after the run, so it must live through the
// import.
Util::Status ImportManager::ImportWithCallback(ITemplateImportNotify* notify)
{
    m_notify = notify;
    return Import(kTemplateMappingId);
}

void ImportManager::BeginTransaction()
{
    m_rowsInTransaction = 0;
    m_uncommittedImported = 0;
    m_commitFailed = false;
    // With several users, or when the transaction can't be started, the run goes on without one,
    // and each save then counts as imported at once.
    m_transactionOpen = !MultiUserMode() && TransactionManager::BeginTransaction() == 0;
}

bool ImportManager::EndTransaction()
{
    if (!m_transactionOpen)
        return true;
    // Cleared before the commit is tried, so that neither a second call nor the destructor touches
    // this transaction again, whatever the outcome.
    m_transactionOpen = false;
    if (TransactionManager::EndTransaction() != 0)
    {
        // Nothing of the transaction was stored: its records don't count, and the run stops.
        m_commitFailed = true;
        m_uncommittedImported = 0;
        return false;
    }
    m_importedCount += m_uncommittedImported;
    m_uncommittedImported = 0;
    return true;
}

// Blank and skipped rows count as steps too. With 60 rows, commits fall after rows 25 and 50, and
// the last ten are left to the closing EndTransaction. The counter is raised even when no
// transaction is open, because the increment stands first in the test.
bool ImportManager::TransactionStep()
{
    if (++m_rowsInTransaction < kRowsPerTransaction || !m_transactionOpen)
        return true;
    if (!EndTransaction())
        return false;
    m_rowsInTransaction = 0;
    // If no new transaction can be started, the remaining rows are saved without one, and this
    // still returns true.
    m_transactionOpen = TransactionManager::BeginTransaction() == 0;
    return true;
}

// Two things can stop the run: a failed result, or proceed turned false by the template's
// callback. A refusal at the start means the reader is never opened, and the run ends as a success
// with m_abortedByCallback set.
Util::Status ImportManager::ImportFromFile()
{
    const auto total = static_cast<LONG>(m_reader->GetRecordCount());
    if (!m_templateMode)
        DoWorking(GetModuleInstance(), total, kProgressCaptions, kImportingText, kWorkingMode);
    bool proceed = true;
    if (m_templateMode && m_notify != nullptr)
        proceed = m_notify->OnTemplateImportStart(m_reader->GetFileName(), m_mapping->GetImportType());
    Util::Status result;
    if (proceed)
        result = m_reader->Open();
    if (result.Succeeded() && proceed)
    {
        m_readerOpen = true;
        BeginTransaction();
        std::int32_t row = 0;
        while (proceed && result.Succeeded())
        {
            std::unique_ptr<ImportRecord> record;
            Util::Status made;
            // The end of the file shows up here as a failure. The rest of the pass is then mostly
            // skipped and the loop ends.
            result = m_reader->ReadNextRecord(nullptr);
            if (result.Succeeded())
                made = ImportRecord::CreateImportRecord(*m_reader, *m_mapping, m_errors.get(), &record);
            ++row;
            if (result.Succeeded())
            {
                result = made;
                if (result.Succeeded())
                    result = SaveImportRecord(record.get());
                if (m_templateMode && record)
                {
                    Util::Status rowStatus;
                    // A saved row that has field errors counts as an error, and a blank row counts
                    // as neither. Of ten rows with two blank and one faulty, the template counts
                    // show one error and seven imported.
                    if (record->HasErrors() || m_lastOutcome == RowOutcome::NotSaved)
                    {
                        rowStatus = Util::Status::Failure(E_FAIL, "The row was not imported whole.");
                        ++m_templateErrorCount;
                    }
                    else if (m_lastOutcome == RowOutcome::Saved && result.Succeeded())
                        ++m_templateImportedCount;
                    // Returning false stops after this row, but what has been saved is still
                    // committed below.
                    if (m_notify != nullptr)
                        proceed = m_notify->OnTemplateImportProgress(row, total, rowStatus);
                }
            }
            if (!TransactionStep() && result.Succeeded())
                result = StatusFromErrorId(kCommitFailed);
            // FALSE from the progress window doesn't end the run yet: the user is asked first, and
            // 0 from the question lets the loop go on.
            if (!m_templateMode && Percent(1, false) == FALSE && result.Succeeded())
                if (const std::uint16_t abort = HandleUserImportAbortUI(); abort != 0)
                    result = StatusFromErrorId(abort);
        }
        // The end of the file is a normal finish, so a failed commit here must replace it; an
        // earlier real error is kept, as it tells more.
        if (!EndTransaction() && (result.Succeeded() || ErrorIDFromUtilStatus(result) == ImportError::kEndOfFile))
            result = StatusFromErrorId(kCommitFailed);
        m_reader->Close();
    }
    if (!m_templateMode)
        EndWorking();
    if (result.Failed() && ErrorIDFromUtilStatus(result) == ImportError::kEndOfFile)
        result = {};
    m_abortedByCallback = !proceed;
    return result;
}

// Works like the loop over the file, but the rows are already read, so no end of file has to be
// turned into success here.
Util::Status ImportManager::ImportFromPreview()
{
    DoWorking(GetModuleInstance(), static_cast<LONG>(m_preview.size()), kProgressCaptions, kImportingText,
              kWorkingMode);
    Util::Status result;
    if (!m_preview.empty())
    {
        BeginTransaction();
        for (auto& record : m_preview)
        {
            if (result.Failed())
                break;
            result = SaveImportRecord(record.get());
            // Frees the record's memory right after its save. The vector keeps its length, so the
            // loop stays valid.
            record.reset();
            if (!TransactionStep() && result.Succeeded())
                result = StatusFromErrorId(kCommitFailed);
            if (Percent(1, false) == FALSE && result.Succeeded())
                if (const std::uint16_t abort = HandleUserImportAbortUI(); abort != 0)
                    result = StatusFromErrorId(abort);
        }
        if (!EndTransaction() && result.Succeeded())
            result = StatusFromErrorId(kCommitFailed);
        // Also drops the records not reached after a stop. The next Import then reads from the
        // file again.
        ClearPreview();
    }
    EndWorking();
    return result;
}

// Takes one row through checking, the duplicate decision, opening, importing and saving, then logs
// it if needed. The return value tells only whether the run must stop: a row that could not be
// saved still gives success, so the next row gets its turn.
Util::Status ImportManager::SaveImportRecord(ImportRecord* record)
{
    m_lastOutcome = RowOutcome::Blank;
    if (record == nullptr || record->AreAllFieldsBlank())
        return {};
    // Assumed until Save succeeds, so that every other way out reports a row that wasn't stored.
    m_lastOutcome = RowOutcome::NotSaved;
    ImportAction action = kImportRecord;
    std::uint16_t abortId = ImportError::kAborted;
    bool saved = false;
    bool duplicate = false;
    bool hasWarning = false;
    // Kept apart from action, because it holds the choice made when the log itself fails. The
    // starting value means no more than "don't stop".
    ImportAction logDecision = kSkipRecord;
    Util::TString<char> extra;
    Util::Status result;

    bool skipped = false;
    bool openingBalanceFailed = false;
    if (!record->Validate(&openingBalanceFailed))
    {
        action = m_settings->GetErrorSetting();
        // A failed opening balance overrides the choice to import anyway: the row is skipped. The
        // flag lets the message appear once per manager, not once per row or run.
        if (action == kImportRecord && openingBalanceFailed)
        {
            action = kSkipRecord;
            if (!m_openingBalanceWarningShown)
            {
                Util::TString<char> warning;
                warning.LoadStringA(GetModuleInstance(), kMappingFileTable, kOpeningBalanceWarning);
                LHWarnMsgO(0, Util::SourceContext(), warning.c_str(), false);
                m_openingBalanceWarningShown = true;
            }
        }
        if (action == kSkipRecord)
        {
            extra = kErrorSkipped;
            skipped = true;
        }
    }
    if (!skipped && record->IsExisted())
    {
        duplicate = true;
        // The two importing choices differ in how blank fields are treated. Anything else leaves
        // the existing element alone, and if the choice is to abort, action ends the run at the
        // bottom, after the row has been logged.
        action = m_settings->GetDuplicateSetting();
        if (action == kImportRecord)
            record->SetDontImportBlankFields(false);
        else if (action == kImportWithoutBlankFields)
            record->SetDontImportBlankFields(true);
        else
        {
            extra = kDuplicateSkipped;
            skipped = true;
        }
    }
    if (!skipped)
    {
        result = record->Open();
        if (result.Failed())
            extra = result.Text().c_str();
        else
            result = record->Import();
        // Import can add field errors to the record without failing itself, so the error setting
        // is asked again before anything is saved.
        if (result.Succeeded() && record->HasErrors())
        {
            action = m_settings->GetErrorSetting();
            if (action == kAbortImport || action == kSkipRecord)
            {
                record->Cancel();
                extra = kErrorSkipped;
                skipped = true;
            }
        }
        if (!skipped && result.Succeeded())
        {
            result = record->Save();
            // Read on success as well: a successful save may carry a nonzero code, which is a
            // warning.
            const LONG code = result.GetLongAttribute("HRESULT").value_or(0);
            if (result.Failed())
            {
                extra = result.Text().c_str();
                // The setting depends on the import type and on whether the row is a duplicate,
                // and it may change the logged text. Other save errors leave action as it was, so
                // the row is logged and the run goes on; a full list ends it with its own error
                // id.
                if (AsksForPermission(code))
                    action = m_settings->GetPermissionsSetting(m_mapping->GetImportType(), duplicate, &extra);
                else if (code == Brov::kListFull)
                {
                    action = kAbortImport;
                    abortId = ImportError::kListFull;
                }
            }
            else
            {
                saved = true;
                m_lastOutcome = RowOutcome::Saved;
                // Inside a transaction the save may still be undone by a failed commit, so it is
                // held back from the final count until EndTransaction.
                if (m_transactionOpen)
                    ++m_uncommittedImported;
                else
                    ++m_importedCount;
                if (code != 0)
                {
                    // A row with a warning is both imported and counted as an error: ten saved
                    // rows with one warning give ten imported and one error.
                    hasWarning = true;
                    extra = "Warning: ";
                    extra += SetImportWarningText(result).c_str();
                }
            }
        }
        // Reached with a failed Open, Import or Save. The skip above cancels with a successful
        // result, so a record is cancelled at most once.
        if (result.Failed())
            record->Cancel();
    }
    if (record->HasErrors() || result.Failed() || action == kAbortImport || action == kSkipRecord || hasWarning)
    {
        // Every such row is an error of the run, also when no log could be kept for it.
        ++m_errorCount;
        if (m_logOpen && m_log != nullptr)
        {
            if (m_log->WriteRecordError(record, saved, &extra))
                ++m_loggedCount;
            else
            {
                // One failed write gives up the whole log. With m_logOpen false, later rows don't
                // try again, and the setting is asked this one time.
                m_log->Discard();
                m_logOpen = false;
                logDecision = m_settings->GetErrorLogFailureSetting();
            }
        }
    }
    if (action == kAbortImport || logDecision == kAbortImport)
        return StatusFromErrorId(abortId);
    return {};
}

// Chooses a fixed text by code range, else keeps the status's own text. For example, 0x40A0B gives
// the account text and 0x40C11 the item text, while 0x40C12 lies outside and keeps its own.
Util::TString<char> ImportManager::SetImportWarningText(const Util::Status& status) const
{
    constexpr LONG kFirstAccountWarning = 0x40A0A, kLastAccountWarning = 0x40A0D;
    constexpr LONG kFirstItemWarning = 0x40C01, kLastItemWarning = 0x40C11;
    constexpr LONG kOtherItemWarnings[] = {0x40C16, 0x40C17};
    const LONG code = status.GetLongAttribute("HRESULT").value_or(0);
    SHORT text = 0;
    if (code >= kFirstAccountWarning && code <= kLastAccountWarning)
        text = kAccountWarningText;
    else if ((code >= kFirstItemWarning && code <= kLastItemWarning) || code == kOtherItemWarnings[0] ||
             code == kOtherItemWarnings[1])
        text = kItemWarningText;
    Util::TString<char> warning(status.Text().c_str());
    if (text != 0)
        warning.LoadStringA(GetModuleInstance(), kFixedWords, text);
    return warning;
}

// Returns 0 to go on, or an error id that the calling loop makes its result.
std::uint16_t ImportManager::HandleUserImportAbortUI()
{
    ActMsgText texts = {};
    GetIndStringC(texts.text1, GetModuleInstance(), kFixedWords, kAbortQuestionText);
    return LHActionMessageO(0, Util::SourceContext(), GetLHWinInstance(), kAbortQuestion, &texts, false) == kFirstChoice
               ? ImportError::kAborted
               : 0;
}

Util::Status ImportManager::GeneratePreview(std::uint32_t mappingId)
{
    // A finished preview is kept even if another mapping id is passed; ResetPreview must come
    // first to build a new one.
    if (m_previewGenerated)
        return {};
    Util::Status result = ValidateMapping(mappingId);
    if (result.Succeeded())
    {
        m_previewGenerated = true;
        m_previewMappingId = mappingId;
        DoWorking(GetModuleInstance(), static_cast<LONG>(m_reader->GetRecordCount()), kProgressCaptions, kPreviewText,
                  kWorkingMode);
        result = m_reader->Open();
        if (result.Succeeded())
        {
            m_readerOpen = true;
            // One row is read ahead of the loop, so each pass builds a record from a row already
            // known to exist. In an empty file this read ends at once, and the preview is valid
            // with no records.
            result = m_reader->ReadNextRecord(nullptr);
        }
        while (result.Succeeded())
        {
            if (MemoryIsShort())
            {
                result = StatusFromErrorId(ImportError::kLowMemory);
                break;
            }
            std::unique_ptr<ImportRecord> record;
            result = ImportRecord::CreateImportRecord(*m_reader, *m_mapping, m_errors.get(), &record);
            if (result.Failed())
                break;
            m_preview.push_back(std::move(record));
            result = m_reader->ReadNextRecord(nullptr);
            // Cancelling here isn't confirmed by a question; the part built so far is thrown away
            // below.
            if (result.Succeeded() && Percent(1, false) == FALSE)
                result = StatusFromErrorId(ImportError::kAborted);
        }
        // The last record may have taken what was left.
        if (ErrorIDFromUtilStatus(result) == ImportError::kEndOfFile && MemoryIsShort())
            result = StatusFromErrorId(ImportError::kLowMemory);
        EndWorking();
    }
    if (result.Failed())
    {
        const std::int32_t id = ErrorIDFromUtilStatus(result);
        // The one failure that means a complete preview: the records stay and the reader remains
        // open until ClearPreview.
        if (id == ImportError::kEndOfFile)
            return {};
        if (id == ImportError::kFileOpen)
            result = StatusFromErrorId(ImportError::kFileOpenForPreview);
        // Resets m_previewGenerated too, which was set before the first read, so a half-built
        // preview can't be imported.
        ClearPreview();
    }
    return result;
}

// The next preview or import looks the mapping up again; a template's preset one is kept.
void ImportManager::ResetPreview()
{
    ClearPreview();
    if (!m_templateMode)
        m_mapping = nullptr;
}

// Can be called with no preview and no reader, as the destructor may do. The reader is closed but
// kept, so the same file can be opened again.
void ImportManager::ClearPreview()
{
    m_preview.clear();
    if (m_readerOpen && m_reader)
        m_reader->Close();
    m_readerOpen = false;
    m_iterating = false;
    m_previewGenerated = false;
    m_previewMappingId = 0;
}

bool ImportManager::FinishErrorLog(const char* path)
{
    if (!m_logOpen || m_log == nullptr)
        return false;
    // Cleared before the log is finished, so a second call returns false and the destructor won't
    // discard a log that was handed over.
    m_logOpen = false;
    if (m_loggedCount > 0)
        return m_log->FinishErrorLog(path);
    // Nothing was logged, so there is nothing to save, and this counts as success.
    m_log->Discard();
    return true;
}
