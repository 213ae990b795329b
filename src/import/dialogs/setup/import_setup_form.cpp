/*
 * Runs the dialog from the permission check to its result. RunImportSetupForm takes the import
 * lock, builds the form object and creates the window, whose procedures turn window and sub-tab
 * events into calls on that object. Preview and Import both pass through OnObjClick, which
 * validates the setup tab, saves both tabs and checks the mapping against the chosen file.
 * DoImport then reads the mapping from the preferences and not from the tab, so saving has to come
 * first.
 */
#include "src/import/dialogs/setup/import_setup_form.h"

#include "include/host/commands/instance.h"
#include "include/host/forms/messages.h"
#include "include/host/settings/feature_lock.h"
#include "include/host/settings/launch_approval.h"
#include "include/host/settings/preferences.h"
#include "include/host/settings/users.h"
#include "include/host/util/message_text.h"
#include "include/host/util/string_functions.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/dialog_links.h"
#include "src/import/dialogs/mapping_store.h"
#include "src/import/dialogs/setup/import_dialog_preferences.h"
#include "src/import/dialogs/setup/import_preferences_sub_form.h"
#include "src/import/dialogs/setup/import_setup_sub_form.h"
#include "src/import/engine/import_error_mgr.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace
{

constexpr std::int32_t kImportFeature = 53;
constexpr std::int32_t kImportLock = 25;
constexpr SHORT kClosed = 52;
constexpr const char* kHelpTopic = "HAP_MSIMPORT_SETUP";

constexpr SHORT kOtherUsersNotice = 2219;
constexpr SHORT kBeforeImportNotice = 2215;
constexpr SHORT kOtherFileNotice = 2210;
constexpr SHORT kSaveLogQuestion = 15097;
constexpr SHORT kGoOn = 1;

constexpr SHORT kFixedWords = 1702;
constexpr SHORT kFinished = 13;
constexpr SHORT kInterrupted = 14;
constexpr SHORT kReadProblem = 15;
constexpr SHORT kNoData = 19;
constexpr SHORT kListLimits = 20;
constexpr SHORT kImportErrors = 1704;
constexpr SHORT kLogNotSaved = 14;
constexpr std::size_t kMessageSize = 512;
constexpr const char* kSaveLogQuestionText = "\n\nWould you like to save the error log?";

constexpr SHORT kPreviewCancelled = 23;
constexpr SHORT kPreviewOk = 51;
constexpr SHORT kPreviewImport = 137;
constexpr SHORT kFocus = 1;
constexpr std::int32_t kAddNewEntry = 998;
constexpr std::int32_t kEditEntry = 999;
constexpr SHORT kEndAfterClose = -2;

/// Failures that the user can put right in the dialog: the dialog stays open after them.
constexpr std::array<std::int32_t, 11> kCorrectable = {6, 7, 8, 10, 13, 19, 24, 39, 41, 42, 50};

bool LaunchApproved()
{
    return !ApproveLaunchFeature(kImportFeature, 0, true).ApproveAll().Failed();
}

/// The table's text with its "%d" places filled in order; the text itself is never a format.
std::string WithCounts(SHORT id, std::int32_t imported, std::int32_t errors)
{
    char text[kMessageSize] = {};
    GetIndStringC(text, GetModuleInstance(), kFixedWords, id);
    std::string filled = text;
    // The order matters: the first place in the text takes the imported count, the second the
    // error count.
    const std::int32_t counts[] = {imported, errors};
    std::size_t from = 0;
    for (std::int32_t count : counts)
    {
        const std::size_t at = filled.find("%d", from);
        // A text with fewer places than counts is fine; the counts left over are dropped.
        if (at == std::string::npos)
            break;
        const std::string number = std::to_string(count);
        filled.replace(at, 2, number);
        // The search goes on behind the inserted number. With 12 and 3, "%d read, %d bad" becomes
        // "12 read, %d bad", the search resumes at 2, finds the next place at 9 and ends with "12
        // read, 3 bad".
        from = at + number.size();
    }
    // At most 511 characters remain, what a buffer of kMessageSize holds beside its terminator.
    return filled.substr(0, kMessageSize - 1);
}

} // namespace

bool ImportSetupForm::ImportSubForm::GetHelpTopic(Util::TString<char>* topic)
{
    *topic = "HAP_NO_HAP_ID";
    return true;
}

LONGLONG ImportSetupForm::ImportSubForm::OnCreate(FormMgrTag* manager, SubFormTag* subForm)
{
    // A non-null manager also tells OnObjClick that this tab has been opened and can be refreshed.
    m_formMgr = manager;
    return BindObjects(subForm) ? 0 : 1;
}

// The manager is declared before the tabs in the class, so it is built first and its pointer is
// valid when they receive it. Reordering the members would break this.
ImportSetupForm::ImportSetupForm(std::uint16_t importType)
    : m_manager(std::make_unique<ImportManager>()),
      m_setup(std::make_unique<ImportSetupSubForm>(this, ImportSetupSubForm::kFormId, m_manager.get(), importType)),
      m_preferences(
          std::make_unique<ImportPreferencesSubForm>(this, ImportPreferencesSubForm::kFormId, m_manager.get()))
{
}

ImportSetupForm::~ImportSetupForm()
{
    // The tabs refer to the manager: they go first.
    m_setup.reset();
    m_preferences.reset();
    m_manager.reset();
}

bool ImportSetupForm::GetHelpTopic(Util::TString<char>* topic)
{
    *topic = kHelpTopic;
    return true;
}

// The tab being left hears of the switch before m_current changes. The chosen tab's form procedure
// goes out as a number through out; an unknown tab id clears m_current, writes 0 and answers
// false.
bool ImportSetupForm::OnSubTabSelect(SubTabTag*, SHORT tabId, LONGLONG* out)
{
    if (m_current != nullptr)
        m_current->OnTabSwitch();
    ImportSubForm* chosen = tabId == kSetupTab         ? static_cast<ImportSubForm*>(m_setup.get())
                            : tabId == kPreferencesTab ? static_cast<ImportSubForm*>(m_preferences.get())
                                                       : nullptr;
    m_current = chosen;
    *out = chosen != nullptr ? reinterpret_cast<LONGLONG>(chosen->GetFormProc()) : 0;
    return chosen != nullptr;
}

SHORT ImportSetupForm::OnObjClick(SHORT objectId)
{
    const ImportFileType fileType = m_manager->GetFileType();
    if (objectId == kClosed)
        return kEndAfterClose;
    if (objectId != kPreviewButton && objectId != kImportButton)
        return 0;
    const bool preview = objectId == kPreviewButton;
    if (!m_setup->ValidateForPreviewOrImport(fileType))
    {
        if (!preview)
            FormWinSelectObj(m_window, kMappingList, kFocus);
        return 0;
    }
    // Both tabs are stored before the mapping is read back below, so the check here and DoImport
    // work with what has just been saved.
    m_setup->SavePreferences();
    m_preferences->SavePreferences();
    const PrefsTag* preferences = PrefGetPrefHandle();
    const std::int32_t mapping = preferences != nullptr ? ImportDialogPreferences::GetMapping(*preferences) : 0;
    // Passing true lets the check store the current file name in the mapping once the user has
    // agreed to go on.
    if (!CheckMappingDataFile(mapping, true))
    {
        if (preview)
            FormWinSelectObj(m_window, kMappingList, kFocus);
        return 0;
    }
    if (!preview)
    {
        DoImport();
        return 0;
    }
    // A result of 51 reloads the preferences tab and 137 goes on to the import, while 23 and 52
    // return quietly to the dialog. Any other result is shown as the number of a warning in
    // kImportErrors.
    const SHORT result = RunImportPreviewForm(m_manager.get());
    if (result == kPreviewOk)
    {
        m_preferences->LoadPreferences();
        // A tab that was never opened has no form manager and nothing to redraw; its members are
        // up to date after the load all the same.
        if (m_preferences->GetFormMgr() != nullptr)
            FormMgrRefresh(m_preferences->GetFormMgr(), 1);
    }
    else if (result == kPreviewImport)
        DoImport();
    else if (result != kPreviewCancelled && result != kClosed)
        WarnMsgO(0, Util::SourceContext(), GetModuleInstance(), kImportErrors, result, false);
    return 0;
}

bool ImportSetupForm::CheckMappingDataFile(std::int32_t mappingId, bool update)
{
    // Ids below 1 and the entries 998 and 999 have no data file to compare, so they pass without a
    // lookup.
    if (mappingId < 1 || mappingId == kAddNewEntry || mappingId == kEditEntry)
        return true;
    ImportMappingMgr& mappings = *m_manager->GetMappingMgr();
    ImportMapping* mapping = mappings.GetMapping(mappingId);
    const Util::TString<char>* current = m_manager->GetFileName();
    // An unknown mapping or a missing file name passes too: this check only asks about a
    // difference, it doesn't validate either of them.
    if (mapping == nullptr || current == nullptr || current->IsEmpty())
        return true;
    // Case is ignored as Windows file names usually do: "C:\Data\A.csv" and "c:\data\a.csv" count
    // as the same file and raise no question.
    if (Util::CompareStrings(current->c_str(), mapping->GetDataFileName(), Util::CaseSensitivity::Insensitive) ==
        Util::StringCompareResult::Equal)
        return true;
    // Only the answer 1 goes on here, whereas DoImport stops only on 0 and 2.
    if (OneTimeMessage(nullptr, kOtherFileNotice, nullptr, nullptr, nullptr) != kGoOn)
        return false;
    if (update)
    {
        // Only a reminder for next time: a company file that refuses it doesn't stop the preview or the import.
        mapping->SetDataFileName(current->c_str());
        GuardedMappingStore([&] { return mappings.UpdateMapping(*mapping); }, "The mapping could not be stored.");
    }
    return true;
}

void ImportSetupForm::DoImport()
{
    const SHORT answer = OneTimeMessage(nullptr, kBeforeImportNotice, nullptr, nullptr, nullptr);
    // The answers 0 and 2 skip the import but not the end of the method, so declining closes the
    // dialog as well.
    if (answer != 0 && answer != 2)
    {
        GetImportSettings settings;
        m_manager->SetImportSettings(&settings);
        const PrefsTag* preferences = PrefGetPrefHandle();
        const std::int32_t mapping = preferences != nullptr ? ImportDialogPreferences::GetMapping(*preferences) : 0;
        const Util::Status status = m_manager->Import(static_cast<std::uint32_t>(mapping));
        ShowImportStatusMessage(status);
        // The settings object lives only in this block and the manager holds its address. The
        // pointer is taken back before the return below and before the block ends, so it never
        // outlasts the object.
        m_manager->SetImportSettings(nullptr);
        if (status.Failed())
        {
            const std::int32_t id = m_manager->ErrorIDFromUtilStatus(status);
            // Returning here skips the posted close. A failure with id 13 is in the list and
            // leaves the dialog open; one with id 9 isn't, so the dialog closes.
            if (std::find(kCorrectable.begin(), kCorrectable.end(), id) != kCorrectable.end())
                return;
        }
    }
    // The close is posted as a click that carries the same -2 that OnObjClick answers for kClosed.
    FormMgrPostBtnClick(FormWinGetFormMgr(m_window), kEndAfterClose, 0, kImportButton);
}

void ImportSetupForm::ShowImportStatusMessage(const Util::Status& status)
{
    const std::int32_t imported = m_manager->GetImportedCount();
    const std::int32_t errors = m_manager->GetErrorCount();
    SHORT text = kFinished;
    bool show = true;
    if (status.Failed())
    {
        // A failure shows no closing message unless one of the cases below turns it on again; the
        // last case warns with the status's own text instead.
        show = false;
        // A read error counts as a partial import only if some row was dealt with. After 40
        // imported rows and 2 errors the user gets the read problem text; with both counts 0 the
        // same id falls through to the plain warning.
        const std::int32_t id = m_manager->ErrorIDFromUtilStatus(status);
        if (id == ImportError::kAborted)
            text = kInterrupted, show = true;
        else if (id == ImportError::kListFull)
            text = kListLimits, show = true;
        else if ((id == ImportError::kReadError || id == ImportError::kReadError + 1) && (imported != 0 || errors != 0))
            text = kReadProblem, show = true;
        else
            WarnMsgO(0, Util::SourceContext(), GetModuleInstance(), 0, status.Text().c_str(), false);
    }
    else if (imported == 0 && errors == 0)
    {
        // The message for an empty file appears right here, so the general one at the end must
        // stay off.
        show = false;
        MessageContextContainer::InfoMsgO(Util::SourceContext(), WithCounts(kNoData, 0, 0).c_str());
    }
    const std::string composed = WithCounts(text, imported, errors);
    // With errors, the summary and the question about the log share one message, which replaces
    // the plain summary. The return keeps the unconditional FinishErrorLog below from running as
    // well.
    if (errors > 0)
    {
        ActMsgText texts = {};
        const std::string question = composed + " " + kSaveLogQuestionText;
        // The structure starts zeroed and the copy stops one character short, so the text stays
        // terminated even when it is cut.
        std::strncpy(texts.text2, question.c_str(), sizeof texts.text2 - 1);
        // The order of the two tests matters: the log is finished only after the answer 1, and the
        // warning follows only if that fails.
        if (LHActionMessageO(0, Util::SourceContext(), GetLHWinInstance(), kSaveLogQuestion, &texts, false) == kGoOn &&
            !m_manager->FinishErrorLog())
            WarnMsgO(0, Util::SourceContext(), GetModuleInstance(), kImportErrors, kLogNotSaved, false);
        return;
    }
    if (show)
        MessageContextContainer::InfoMsgO(Util::SourceContext(), composed.c_str());
    // Without errors there is nothing to ask: the log is finished and its result isn't reported.
    m_manager->FinishErrorLog();
}

LONGLONG ImportSetupFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1, LONGLONG)
{
    auto* form = static_cast<ImportSetupForm*>(FormWinGetRefCon(window));
    if (form == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::Made:
        // OnObjClick and DoImport need this window to move the focus and to post the close, so it
        // is stored as soon as it has been made.
        form->SetFormWindow(window);
        return 0;
    case FormEvent::HelpTopic:
        form->GetHelpTopic(reinterpret_cast<Util::TString<char>*>(value1));
        return 0;
    case FormEvent::Clicked:
        // Going through the unsigned type keeps a negative answer within 16 bits: -2 is passed on
        // as 65534 and not widened to a 64-bit -2.
        return static_cast<LONGLONG>(static_cast<std::uint16_t>(form->OnObjClick(objectId)));
    default:
        return 0;
    }
}

LONGLONG ImportSetupSubTabProc(SubTabTag* subTab, SHORT event, SHORT tabId, LONGLONG* out)
{
    auto* form = static_cast<ImportSetupForm*>(FOSubGetDataHandle(subTab));
    if (form == nullptr)
        return 0;
    switch (event)
    {
    case SubTabEvent::SelectTab:
        return form->OnSubTabSelect(subTab, tabId, out) ? 1 : 0;
    case SubTabEvent::Query:
        return form->OnSubTabQuery();
    case SubTabEvent::Notify:
        form->OnSubTabNotify();
        return 0;
    default:
        return 0;
    }
}

// Walks from the manager to its window, the form and the parent sub-tab, and a null at any step
// ends in null. The choice follows the tab that the control reports as active, not m_current.
ImportSetupForm::ImportSubForm* GetActiveImportSubForm(FormMgrTag* manager)
{
    FormWinTag* window = manager != nullptr ? FormMgrGetWindow(manager) : nullptr;
    auto* form = window != nullptr ? static_cast<ImportSetupForm*>(FormWinGetRefCon(window)) : nullptr;
    SubTabTag* subTab = form != nullptr ? FormMgrGetParentSubTab(manager) : nullptr;
    if (subTab == nullptr)
        return nullptr;
    switch (SubTabGetActiveTab(subTab))
    {
    case ImportSetupForm::kSetupTab:
        return &form->SetupSubForm();
    case ImportSetupForm::kPreferencesTab:
        return &form->PreferencesSubForm();
    default:
        return nullptr;
    }
}

LONG RunImportSetupForm(std::uint16_t importType)
{
    if (!FeaturePermissionAvailable(kImportFeature, 0, true))
        return E_FAIL;
    // The import command holds the lock already on the roads through the import centre; it is granted again to
    // the same owner.
    CFeatureLock lock;
    LockReturnInfoType holder;
    // On failure holder describes who has the lock, for the message that follows.
    if (!lock.AcquireLock(holder, GetModuleInstance(), kImportLock, 0))
    {
        MU_FeatureLockMsg(&holder, kImportLock).ShowMessage();
        return E_FAIL;
    }
    auto form = std::make_unique<ImportSetupForm>(importType);
    // Starting from kClosed means that a refused launch or a declined notice looks to the caller
    // like a dialog that was closed, not like E_FAIL.
    SHORT result = kClosed;
    bool goOn = LaunchApproved();
    if (goOn && MultiUserMode())
    {
        const SHORT answer = OneTimeMessage(nullptr, kOtherUsersNotice, nullptr, nullptr, nullptr);
        // The notice appears only in multi-user mode, and 0 or 2 keeps the dialog from opening.
        goOn = answer != 0 && answer != 2;
    }
    if (goOn)
    {
        // Init and Term share one block, so the tabs get Term exactly when they had Init: before
        // the window is made and after it has closed.
        form->SetupSubForm().Init();
        form->PreferencesSubForm().Init();
        // The window works with the bare form pointer and writes its outcome to result, so both
        // must live until this call returns.
        FormWinCreate(GetModuleInstance(), ImportSetupForm::kFormId, &ImportSetupFormProc, form.get(), 0, nullptr, 0, 0,
                      form.get(), 1, &result, FormBinding::SubTab, &ImportSetupSubTabProc, FormBinding::End);
        form->SetupSubForm().Term();
        form->PreferencesSubForm().Term();
    }
    // No return lies between taking the lock and this line, so a declined launch gives it back
    // too.
    lock.Unlock();
    form.reset();
    // E_FAIL lies outside the range of a SHORT, so the caller can tell it from any dialog result.
    return static_cast<LONG>(result);
}
