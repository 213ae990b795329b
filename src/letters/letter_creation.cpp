/*
 * Turns a template and a list of recipients into letters by driving Word through COM.
 * LHWordCreateLetters builds one LetterRun, whose stages run in a fixed order: open the template,
 * collect its merge fields, type a data table with one row per recipient, merge, then save
 * (invoices and estimates excepted) and show the result. The order of m_used ties the stages
 * together, since it numbers the columns of the data table and of the recorded table shapes. A COM
 * error that ends a stage becomes RunFailed, and the destructor then tidies up.
 */
#include "src/letters/letter_creation.h"

#include "include/host/forms/progress.h"
#include "include/host/settings/one_time_messages.h"
#include "include/host/util/message_text.h"
#include "include/host/util/ops.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/windows/clock.h"
#include "include/platform/windows/files.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "src/frame/intgutil/office_messages.h"
#include "src/frame/module_instance.h"
#include "src/letters/host_records.h"
#include "src/letters/letter_paths.h"
#include "src/letters/letters_usage.h"
#include "src/letters/merge_field_base.h"
#include "src/letters/word_automation.h"
#include "src/letters/word_session.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

namespace Id = Word::DispId;

constexpr size_t kLongestPath = 260;
constexpr SHORT kProgressCaptions = 1701;
constexpr SHORT kCreatingLettersTitle = 5;
constexpr SHORT kCreatingLettersText = 6;
constexpr SHORT kPreparingNames = 3;
constexpr SHORT kWorkingMode = 9;
constexpr SHORT kTemplateMissing = 14;
constexpr SHORT kTemplateNotOpened = 44;
constexpr SHORT kNoLetterFields = 19;
constexpr SHORT kInvalidFieldNamed = 24;
constexpr SHORT kInvalidFields = 21;
constexpr SHORT kCannotSaveLetters = 41;
// Counts SaveAs calls: attempts 0 to 4 try to save, and attempt 5 gives up with a message.
constexpr int kSaveAttempts = 5;
constexpr float kDataFontSize = 6;
// Doubles as a sentinel: TypeRecipients types it for a blank value and then compares against it to
// skip the table lookup, so both uses must keep the same text.
constexpr const char* kMissingValue = "**MISSING*INFORMATION**";
/// The host's one-time notice about letters that lack some of their values.
constexpr long kMissingValuesNotice = 2237;
constexpr const char* kMergeFieldWord = "MERGEFIELD";
constexpr const char* kFormatSwitch = "\\*";

// Stage 1 is the scan of the template, 2 the setup of the data document, 3 the typing of the
// recipients; 4 stands for both the merge and the finish.
void TraceStage(int stage, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, where)(
        "LHWordCreateLetters failed with in Step (%d). Word version = %d.", stage, Letters::gWordVersion);
}

// Null and empty text count as blank, since all_of is true for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative char values.
bool IsBlank(const char* text)
{
    return !text || std::all_of(text, text + std::strlen(text), [](unsigned char c) { return std::isspace(c); });
}

/// Raised inside a run when it is to end as a failure; the message, if any, has been shown.
struct RunFailed
{
};

/// The table a value of one recipient became.
struct TableShape
{
    // The other members count only when this is true; the default, false, makes Merge pass over
    // the value.
    bool isTable = false;
    int32_t rows = 0;
    int32_t columns = 0;
    bool bordered = false;
};

/// One run of letter creation, with its tidying up on every path.
class LetterRun
{
public:
    // Keeps a reference, so the request must outlive the run.
    explicit LetterRun(LHWordMailMergeDataType& request) : m_request(request) {}
    // A copy's destructor would close the same documents and end the same displays a second time.
    LetterRun(const LetterRun&) = delete;
    LetterRun& operator=(const LetterRun&) = delete;
    ~LetterRun() { CleanUp(); }

    bool Run();

private:
    void ShowProgress();
    void OpenTemplate();
    void ScanTemplate();
    void ScanFields(IDispatch* fields, bool mainText);
    void TypeMergeData();
    void TypeRecipients(IDispatch* selection);
    void Merge();
    void Finish();
    void SaveLetters();
    void CloseTemplate();
    void CloseDataDocument();
    void CloseLetters();
    void RestoreOptions();
    void QuitIfIdle();
    void CleanUp();

    LHWordMailMergeDataType& m_request;
    IDispatchPtr m_word;
    IDispatchPtr m_template;
    IDispatchPtr m_data;
    IDispatchPtr m_letters;
    ProgressMsgTag* m_progress = nullptr;
    // Set while the DoWorking display is up. Whoever calls EndWorking clears it, so that CleanUp
    // does not end the display twice.
    bool m_working = false;
    // Set last, once Word has been shown to the user; from then on CleanUp leaves Word and the
    // letters open.
    bool m_handed = false;
    bool m_missing = false;
    bool m_hasTable = false;
    // Distinct fields in order of first appearance, main text before headers and footers; the
    // index is the column in the data table. The pointers belong to the catalogue.
    std::vector<LHWordMergeFieldBase*> m_used;
    /// The used field of each merge field of the main text, in the order they stand.
    std::vector<size_t> m_occurrences;
    /// Per recipient, the table of each used field's value.
    std::vector<std::vector<TableShape>> m_tables;
    _bstr_t m_invalidCode;
    bool m_invalid = false;
    // Options switched off for the typing, with the value to put back. RestoreOptions empties the
    // list, so a second call changes nothing.
    std::vector<std::pair<DISPID, bool>> m_savedOptions;
    // First the name the data is expected to get, later the full name that Word reports after
    // saving.
    std::string m_dataFile;
};

// Checks the request before the template is opened, then runs the stages. The early returns rely
// on the destructor to let go of Word. Only RunFailed is caught here, since the stages turn the
// COM errors that end them into it.
bool LetterRun::Run()
{
    ShowProgress();
    GetWordApplication(m_word);
    if (!m_word)
        return false;
    // Comes before ScanTemplate, whose lookup treats each merge field as unknown when there is no
    // catalogue.
    gWordApplication->BuildMergeFieldList();
    const char* path = m_request.m_templatePath.c_str();
    if (!path || !*path ||
        !Util::Ops::Verify(std::strlen(path) <= kLongestPath, "pathNameToLetter.GetLength() <= FILENAME_MAX"))
        return false;
    // With no recipients the data table would have a heading row and nothing to merge.
    if (!Util::Ops::Verify(m_request.GetLetterCount() > 0, "mergeData.GetLetterCount() > 0"))
        return false;
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
    {
        MSIntgError(kTemplateMissing);
        return false;
    }
    try
    {
        OpenTemplate();
        ScanTemplate();
        TypeMergeData();
        Merge();
        Finish();
        return true;
    }
    catch (const RunFailed&)
    {
        return false;
    }
}

void LetterRun::ShowProgress()
{
    char text[kLongestPath];
    GetIndStringC(text, GetModuleInstance(), kProgressCaptions, kCreatingLettersText);
    m_progress = ProgressMessage(GetModuleInstance(), nullptr, 0, 0, kProgressCaptions, kCreatingLettersTitle, 1, -1,
                                 -1, -2, text, -1);
}

void LetterRun::OpenTemplate()
{
    try
    {
        const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kDocuments);
        // The two flags are ConfirmConversions off and ReadOnly on, so Word does not ask about a
        // conversion and the template is opened for reading.
        m_template = Dispatch::Call<IDispatchPtr>(documents, Id::Documents::kOpen, m_request.m_templatePath.c_str(),
                                                  false, true);
    }
    catch (const _com_error&)
    {
        MSIntgError(kTemplateNotOpened);
        throw RunFailed{};
    }
}

// Main text goes first, then each section's headers and footers, and the scan stops at the first
// merge field without a match. The RunFailed thrown inside the try is not a _com_error, so it
// passes the handler and a message to the user is not followed by a trace.
void LetterRun::ScanTemplate()
{
    try
    {
        const IDispatchPtr merge = Dispatch::Get<IDispatchPtr>(m_template, Id::Document::kMailMerge);
        ScanFields(Dispatch::Get<IDispatchPtr>(merge, Id::MailMerge::kFields), true);
        // A template whose main text holds no field of ours makes no letters, even with fields in its headers.
        const bool noLetterFields = m_used.empty() && !m_invalid;
        const IDispatchPtr sections = Dispatch::Get<IDispatchPtr>(m_template, Id::Document::kSections);
        const int32_t sectionCount = Dispatch::Get<int32_t>(sections, Id::Sections::kCount);
        for (int32_t section = 1; section <= sectionCount && !m_invalid && !noLetterFields; ++section)
        {
            const IDispatchPtr item = Dispatch::Call<IDispatchPtr>(sections, Id::kItem, section);
            for (const DISPID kind : {Id::Section::kHeaders, Id::Section::kFooters})
            {
                const IDispatchPtr headers = Dispatch::Get<IDispatchPtr>(item, kind);
                // Word numbers the kinds 1 for primary, 2 for first page and 3 for even pages.
                for (int32_t type = 1; type <= 3 && !m_invalid; ++type)
                {
                    const IDispatchPtr header = Dispatch::Call<IDispatchPtr>(headers, Id::kItem, type);
                    const IDispatchPtr range = Dispatch::Get<IDispatchPtr>(header, Id::HeaderFooter::kRange);
                    ScanFields(Dispatch::Get<IDispatchPtr>(range, Id::Range::kFields), false);
                }
            }
        }
        if (m_invalid || noLetterFields)
        {
            // The template is closed and an idle Word asked to quit before the message is raised,
            // so neither depends on the user answering it.
            CloseTemplate();
            QuitIfIdle();
            if (m_invalid)
                InvalidMergeFieldError(m_invalidCode);
            else
                MSIntgError(kNoLetterFields);
            throw RunFailed{};
        }
    }
    catch (const _com_error&)
    {
        TraceStage(1);
        CloseTemplate();
        QuitIfIdle();
        throw RunFailed{};
    }
}

// Gathers the columns and, for the main text, the occurrences. Main text fields A, T, A give
// m_used [A, T] and m_occurrences [0, 1, 0]; a header field B then adds column 2 but no
// occurrence, so Merge converts no table for it.
void LetterRun::ScanFields(IDispatch* fields, bool mainText)
{
    // Both kinds of field collection number their items from 1 and give the type and the code under their ids.
    const DISPID typeId = mainText ? Id::MailMergeField::kType : Id::Field::kType;
    const DISPID codeId = mainText ? Id::MailMergeField::kCode : Id::Field::kCode;
    const int32_t count = Dispatch::Get<int32_t>(fields, Id::FieldCollection::kCount);
    for (int32_t index = 1; index <= count; ++index)
    {
        const IDispatchPtr field = Dispatch::Call<IDispatchPtr>(fields, Id::kItem, index);
        // Other kinds of field, such as page numbers, take nothing from the merge data and are
        // skipped.
        if (Dispatch::Get<int32_t>(field, typeId) != Word::wdFieldMergeField)
            continue;
        const _bstr_t code = Dispatch::Get<_bstr_t>(field, codeId);
        LHWordMergeFieldBase* found = FindMergeFieldForCode(code, m_request.m_letterType);
        if (!found)
        {
            m_invalidCode = code;
            m_invalid = true;
            return;
        }
        // A repeated field reuses its column. For a new one the iterator must come from insert, as
        // growing the vector can move its elements.
        auto at = std::ranges::find(m_used, found);
        if (at == m_used.end())
            at = m_used.insert(m_used.end(), found);
        if (mainText)
            m_occurrences.push_back(static_cast<size_t>(at - m_used.begin()));
    }
}

// Sets up a table with a heading row and one row per recipient: 3 recipients and 2 fields give 4
// rows by 2 columns. The work is in two try blocks because the second handler must also end the
// working display.
void LetterRun::TypeMergeData()
{
    IDispatchPtr selection;
    try
    {
        const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kDocuments);
        m_data = Dispatch::Call<IDispatchPtr>(documents, Id::Documents::kAdd);
        selection = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kSelection);
        Dispatch::Put(Dispatch::Get<IDispatchPtr>(selection, Id::Selection::kFont), Id::Font::kSize, kDataFontSize);
        Dispatch::Put(Dispatch::Get<IDispatchPtr>(m_data, Id::Document::kPageSetup), Id::PageSetup::kOrientation,
                      Word::wdOrientLandscape);
        const IDispatchPtr options = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kOptions);
        for (const DISPID option : {Id::Options::kCheckSpellingAsYouType, Id::Options::kCheckGrammarAsYouType})
            if (Dispatch::Get<bool>(options, option))
            {
                // Noted before it is changed, so a failing Put still leaves the option on the list
                // to restore. An option that was already off is not noted and stays off.
                m_savedOptions.emplace_back(option, true);
                Dispatch::Put(options, option, false);
            }
        const IDispatchPtr range = Dispatch::Get<IDispatchPtr>(selection, Id::Selection::kRange);
        Dispatch::Call(Dispatch::Get<IDispatchPtr>(m_data, Id::Document::kTables), Id::Tables::kAdd, range,
                       m_request.GetLetterCount() + 1, static_cast<int32_t>(m_used.size()));
        char keyword[kMergeFieldTextSize];
        for (LHWordMergeFieldBase* field : m_used)
        {
            // The heading row carries the keywords, by which Word matches the columns to the
            // template's merge fields.
            Dispatch::Call(selection, Id::Selection::kTypeText, field->GetName(keyword));
            Dispatch::Call<int32_t>(selection, Id::Selection::kMoveRight, Word::wdCell);
        }
        DoWorking(GetModuleInstance(), m_request.GetLetterCount(), kProgressCaptions, kPreparingNames, kWorkingMode);
        m_working = true;
    }
    catch (const _com_error&)
    {
        TraceStage(2);
        CloseDataDocument();
        CloseTemplate();
        RestoreOptions();
        QuitIfIdle();
        throw RunFailed{};
    }
    try
    {
        TypeRecipients(selection);
    }
    catch (const _com_error&)
    {
        TraceStage(3);
        EndWorking();
        m_working = false;
        CloseDataDocument();
        CloseTemplate();
        RestoreOptions();
        QuitIfIdle();
        throw RunFailed{};
    }
}

// Types the values in the order of m_used, which must match the heading row, then saves and closes
// the document so that Merge can open it as a data source.
void LetterRun::TypeRecipients(IDispatch* selection)
{
    char buffer[kMergeFieldTextSize];
    PrefsTag* preferences = CompanyPreferences();
    // A default shape for each recipient and field comes first, so that Merge can index the grid
    // even where no table was typed.
    m_tables.assign(m_request.m_recipients.size(), std::vector<TableShape>(m_used.size()));
    for (size_t recipient = 0; recipient < m_request.m_recipients.size(); ++recipient)
    {
        // The record is closed at the end of each pass, and also when an exception leaves the
        // loop.
        const std::unique_ptr<CName, void (*)(CName*)> name(OpenNameRecord(m_request.m_recipients[recipient]),
                                                            CloseNameRecord);
        // Indexed in step with m_recipients, so the two vectors must be equally long; the pointer
        // may be null.
        CWLCustCollectInfo* record = m_request.m_collection[recipient];
        // A false result ends the run with no message from here. RunFailed is not a _com_error, so
        // the stage 3 handler in TypeMergeData does not run and the tidying is done on the spot.
        if (!Percent(1, false))
        {
            EndWorking();
            m_working = false;
            CloseDataDocument();
            CloseTemplate();
            RestoreOptions();
            QuitIfIdle();
            throw RunFailed{};
        }
        for (size_t column = 0; column < m_used.size(); ++column)
        {
            LHWordMergeFieldBase* field = m_used[column];
            std::string value;
            bool fromRecords = true;
            switch (field->GetDataSource())
            {
            case kFromNameRecord:
                value = field->GetDataAsText(buffer, name.get());
                break;
            case kFromCompanyPreferences:
                value = field->GetDataAsText(buffer, preferences);
                break;
            case kFromCollectionRecord: {
                // This overload returns a new array or null, unlike those that fill the buffer.
                // Null becomes an empty text and so ends up as the missing marker.
                const std::unique_ptr<char[]> text(field->GetDataAsText(record));
                value = text ? text.get() : "";
                break;
            }
            case kFromLetterRequest:
                value = field->GetDataAsText(buffer, &m_request);
                // A blank value that comes from the request itself is typed as it is, with no
                // marker and no notice.
                fromRecords = false;
                break;
            default:
                fromRecords = false;
                break;
            }
            if (fromRecords && IsBlank(value.c_str()))
            {
                value = kMissingValue;
                m_missing = true;
            }
            Dispatch::Call(selection, Id::Selection::kTypeText, value);
            Dispatch::Call<int32_t>(selection, Id::Selection::kMoveRight, Word::wdCell);
            // A recipient without a collection record typed no table, so none is recorded for it.
            uint32_t rows = 0;
            uint32_t columns = 0;
            uint8_t bordered = 0;
            // The tests run left to right, so GetTableInfo is not called for a null record or for
            // a blank text that the marker replaced.
            if (field->GetDataSource() == kFromCollectionRecord && record && value != kMissingValue &&
                field->GetTableInfo(record, rows, columns, bordered))
            {
                m_tables[recipient][column] = {true, static_cast<int32_t>(rows), static_cast<int32_t>(columns),
                                               bordered != 0};
                m_hasTable = true;
            }
        }
    }
    // The last move made one row too many.
    Dispatch::Call(selection, Id::Selection::kSelectRow);
    // With 3 recipients and 2 fields, 8 moves cross a table of 8 cells and the eighth opens row 5,
    // which would otherwise reach the merge as an empty record.
    Dispatch::Call(Dispatch::Get<IDispatchPtr>(selection, Id::Selection::kRows), Id::Rows::kDelete);
    // Made private before anything is written into it: it holds the recipients' figures.
    m_dataFile = GetWordDataFileName(true);
    {
        std::ofstream(m_dataFile, std::ios::trunc).close();
        std::filesystem::permissions(m_dataFile,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace);
    }
    Dispatch::Call(m_data, Id::Document::kSaveAs, GetWordDataFileName(false), Word::wdFormatDocument,
                   static_cast<int16_t>(0), "", static_cast<int16_t>(0));
    // Read while the document is still open. The name was requested without an extension, so the
    // one Word reports is what OpenDataSource and CleanUp need.
    const std::string fullName = Dispatch::Get<std::string>(m_data, Id::Document::kFullName);
    Dispatch::Call(m_data, Id::Document::kClose, Word::wdSaveChanges);
    m_data = nullptr;
    m_dataFile = fullName;
    // The typing is over, so the user's checking options come back here; the handlers of the later
    // stages do not restore them.
    RestoreOptions();
}

void LetterRun::Merge()
{
    try
    {
        const IDispatchPtr window = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kActiveWindow);
        Dispatch::Put(Dispatch::Get<IDispatchPtr>(window, Id::Window::kView), Id::View::kType, Word::wdNormalView);
        Dispatch::Call(m_template, Id::Document::kActivate);
        const IDispatchPtr merge = Dispatch::Get<IDispatchPtr>(m_template, Id::Document::kMailMerge);
        Dispatch::Put(merge, Id::MailMerge::kMainDocumentType, Word::wdFormLetters);
        Dispatch::Put(merge, Id::MailMerge::kDestination, Word::wdSendToNewDocument);
        Dispatch::Call(merge, Id::MailMerge::kOpenDataSource, m_dataFile, Word::wdFormatDocument);
        Dispatch::Call(merge, Id::MailMerge::kExecute, Dispatch::Missing);
        // The merge result becomes the active document, so it is picked up straight after Execute,
        // before the macro or anything else can activate another.
        m_letters = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kActiveDocument);
        Letters::RunMacro(m_word, "LHPostProcessCreateLetters");
        // Each occurrence of a table field became a block of its own, in the order of the template's text.
        for (const std::vector<TableShape>& recipient : m_tables)
            for (const size_t occurrence : m_occurrences)
            {
                // With occurrences [0, 1, 1] and a table in column 1, each recipient gets two
                // conversions of the same shape, one per place in the text.
                const TableShape& shape = recipient[occurrence];
                if (shape.isTable && !gWordApplication->ConvertToTable(shape.rows, shape.columns, shape.bordered))
                {
                    CloseTemplate();
                    CloseLetters();
                    QuitIfIdle();
                    throw RunFailed{};
                }
            }
        // Detaches the data source, so the template no longer refers to the data file that CleanUp
        // deletes.
        Dispatch::Put(merge, Id::MailMerge::kMainDocumentType, Word::wdNotAMergeDocument);
        CloseTemplate();
    }
    catch (const _com_error&)
    {
        TraceStage(4);
        CloseTemplate();
        CloseLetters();
        QuitIfIdle();
        throw RunFailed{};
    }
}

// The order matters: the displays are ended and their markers cleared first, so CleanUp does not
// end them again, and m_handed is set last, so a failure on the way still gets the letters closed.
void LetterRun::Finish()
{
    try
    {
        TrackLettersUsage(kLettersCreated, m_request.m_letterType, m_hasTable);
        EndWorking();
        m_working = false;
        DestroyProgressMessage(m_progress);
        m_progress = nullptr;
        if (m_missing && !OneTimeMessageAsked(kMissingValuesNotice, nullptr))
        {
            unsigned char shown = false;
            if (!gWordApplication->ShowOTMInVB(shown))
            {
                CloseLetters();
                QuitIfIdle();
                throw RunFailed{};
            }
            // Recorded only when the notice really appeared, so an unseen one can still be given
            // in a later run.
            if (shown)
                SetOneTimeMessageAsked(kMissingValuesNotice);
        }
        if (m_request.m_letterType != kInvoiceLetter && m_request.m_letterType != kEstimateLetter)
            SaveLetters();
        Dispatch::Call(m_letters, Id::Document::kActivate);
        ShowWordToUser(m_word, false);
        m_handed = true;
    }
    catch (const _com_error&)
    {
        TraceStage(4);
        CloseLetters();
        QuitIfIdle();
        throw RunFailed{};
    }
}

// Running out of names or attempts shows a message and returns normally, so the letters are still
// handed to the user, unsaved.
void LetterRun::SaveLetters()
{
    SYSTEMTIME today{};
    GetLocalTime(&today);
    constexpr int kCentury = 100;
    // Nine characters, the terminator included. The remainders by 100 keep each part to two
    // digits: month 3 becomes 03 and a four-digit year loses its century.
    char date[sizeof "00-00-00"];
    std::snprintf(date, sizeof date, "%02d-%02d-%02d", today.wMonth % kCentury, today.wDay % kCentury,
                  today.wYear % kCentury);
    for (int attempt = 0;; ++attempt)
    {
        std::string path;
        // The limit is tested first, so no further name is asked for once it is reached.
        if (attempt == kSaveAttempts || !NextCompanyLetterFileName(path, m_request.m_letterType, date))
        {
            MSIntgError(kCannotSaveLetters);
            return;
        }
        try
        {
            Dispatch::Call(m_letters, Id::Document::kSaveAs, path, Word::wdFormatDocument);
            return;
        }
        catch (const _com_error&)
        {
            // One attempt used; the next asks for a name again.
        }
    }
}

void LetterRun::CloseTemplate()
{
    Letters::CloseUnsaved(m_template);
}

void LetterRun::CloseDataDocument()
{
    Letters::CloseUnsaved(m_data);
}

void LetterRun::CloseLetters()
{
    Letters::CloseUnsaved(m_letters);
}

void LetterRun::RestoreOptions()
{
    try
    {
        const IDispatchPtr options = Dispatch::Get<IDispatchPtr>(m_word, Id::Application::kOptions);
        for (const auto& [option, value] : m_savedOptions)
            Dispatch::Put(options, option, value);
    }
    catch (const _com_error&)
    {
        // A Word that has ended keeps no options.
    }
    m_savedOptions.clear();
}

void LetterRun::QuitIfIdle()
{
    // The call gets a copy, so m_word keeps its own reference for CleanUp whatever happens to the
    // copy.
    IDispatchPtr copy(m_word);
    QuitWordIfIdle(copy, true);
}

void LetterRun::CleanUp()
{
    if (m_progress)
        DestroyProgressMessage(m_progress);
    if (m_working)
        EndWorking();
    // The merge data holds the recipients' private figures: it never outlives the run.
    std::error_code ignored;
    // Both names are removed, because the one Word reported can differ from the expected one and a
    // run may end before it is known. This form of remove does not throw, so a file that was never
    // made does no harm.
    std::filesystem::remove(GetWordDataFileName(true), ignored);
    if (!m_dataFile.empty())
        std::filesystem::remove(m_dataFile, ignored);
    if (!m_handed && m_word)
    {
        // A Word that failed us is not left running hidden: ours are closed, and an idle Word quits.
        CloseLetters();
        CloseDataDocument();
        CloseTemplate();
        QuitIfIdle();
    }
    if (!m_handed)
        ReleaseWordApplication();
}

} // namespace

// Looks for each keyword with a blank on both sides, so Name is found in " MERGEFIELD Name " and
// not in " MERGEFIELD FirstName ". The comparison is case-sensitive. Null means no catalogue, no
// code, a letter type without a mask, or no match.
LHWordMergeFieldBase* FindMergeFieldForCode(const _bstr_t& code, LHLetterTypes type)
{
    const MergeFieldList* fields = LHWordGetMergeFieldList();
    const uint32_t typeMask = LetterTypeMask(type);
    const OLECHAR* wide = code;
    if (!fields || !wide || typeMask == 0)
        return nullptr;
    const std::u16string text(wide);
    char keyword[kMergeFieldTextSize];
    for (const std::unique_ptr<LHWordMergeFieldBase>& field : *fields)
    {
        const _bstr_t padded((std::string(" ") + field->GetName(keyword) + " ").c_str());
        const OLECHAR* wanted = padded;
        // One shared bit is enough to allow the field. A keyword that matches but is not allowed
        // for the type does not end the search.
        if (wanted && text.find(wanted) != std::u16string::npos && (field->GetLetterTypes() & typeMask) != 0)
            return field.get();
    }
    return nullptr;
}

// Cuts the name out from between the keyword and the format switch: " MERGEFIELD  Town \*
// MERGEFORMAT " yields Town, with the blanks on both sides dropped. Without the keyword or the
// switch, or with nothing between them, the general message is shown.
void InvalidMergeFieldError(const _bstr_t& code)
{
    const char* narrow = code;
    const std::string text = narrow ? narrow : "";
    const size_t word = text.find(kMergeFieldWord);
    if (word != std::string::npos)
    {
        size_t start = word + std::strlen(kMergeFieldWord);
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
            ++start;
        const size_t format = text.find(kFormatSwitch, start);
        if (format != std::string::npos)
        {
            size_t end = format;
            while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1])))
                --end;
            if (end > start)
            {
                MSIntgErrorEx(kInvalidFieldNamed, text.substr(start, end - start).c_str());
                return;
            }
        }
    }
    MSIntgError(kInvalidFields);
}

unsigned char LHWordCreateLetters(LHWordMailMergeDataType& request)
{
    // Declared before the run and so destroyed after it, which keeps the wait cursor until
    // LetterRun's destructor has finished.
    WaitCursor wait;
    LetterRun run(request);
    return run.Run();
}
