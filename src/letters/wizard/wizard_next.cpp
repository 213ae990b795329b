// Next in the Write Letters wizard: each pane's step, then what the pane that follows needs.

#include "include/host/commands/execute.h"
#include "include/host/forms/messages.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/ops.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/folders/letter_folders.h"
#include "src/letters/template_documents.h"
#include "src/letters/wizard/wizard_messages.h"
#include "src/letters/wizard/write_letter_wizard.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace
{

// First of a run of words, one per kind: kind 2 uses 10739. The sort words start 8 further on, so
// kinds 0 to 7 fit without touching them.
constexpr std::int32_t kOverdueRangeWord = 10737;
constexpr std::int32_t kSortWord = 10745;
constexpr std::size_t kLongestTemplatePath = 1024;
constexpr const char* kTemplateExtension = ".doc";
constexpr const char* kWriteLetters = "lhw:write_letters";
constexpr SHORT kSaveOnClose = 1;
constexpr SHORT kCloseNow = 0;

struct ActionPane
{
    std::int16_t action;
    std::int16_t pane;
};

// The row with action -1 ends the table; the search stops there.
constexpr ActionPane kActionPanes[] = {
    {1, WizardPane::NewTemplate},
    {2, WizardPane::Convert},
    {3, WizardPane::ViewOrEdit},
    {4, WizardPane::Organize},
    {-1, 0},
};

bool InRange(std::int16_t value, std::int16_t low, std::int16_t high)
{
    return value >= low && value <= high;
}

void SetKindWord(std::int32_t base, std::int16_t kind, std::int16_t value)
{
    if (PrefsTag* preferences = PrefGetPrefHandle())
        preferences->SetWord(base + kind, static_cast<std::uint16_t>(value));
}

// Turns a null c_str() into an empty string, since building a std::string from null is undefined.
std::string Text(const Util::TString<char>& text)
{
    return text.c_str() ? text.c_str() : "";
}

void TraceNoNewLetter(const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure,
                              where)("%s", "Couldn't launch MS Word to create new letter.\n");
}

} // namespace

// Runs the step of the pane being left, then prepares the one that follows. Returning false keeps
// the user on the present pane, and a warning, where there is one, has been shown by then.
BYTE CWizWriteLetter::OnNext(SHORT pane, SHORT* next)
{
    bool done = false;
    const bool result = NextStep(pane, next, done);
    if (!result)
        return false;
    // The wizard is already closing, so there is no next pane to prepare.
    if (done)
        return true;
    // Has to come after NextStep, which may have put another pane in *next.
    SetPaneDefaults(*next, false);
    if (*next == WizardPane::OverdueRecipients)
    {
        // The filter runs before the count is tested, so that an empty result keeps the user on
        // the pane where the choices can be changed.
        CollectionLetterFilter();
        if (m_collectionList.Count() == 0)
        {
            WarnLetters(LettersMessage::NoCustomersFit);
            return false;
        }
        // Sorted here because the list has just been filled again; the order is the one held in
        // the data.
        m_collectionList.Sort(m_data->sort);
        return true;
    }
    if (*next == WizardPane::ViewOrEdit || *next == WizardPane::Organize)
        LoadTemplates();
    return result;
}

// Does the work of one pane. It may replace *next, and sets done when the wizard is to close
// instead of going on. Panes without a case pass with *next as it was.
bool CWizWriteLetter::NextStep(std::int16_t pane, SHORT* next, bool& done)
{
    CWLWizardData& data = *m_data;
    switch (pane)
    {
    case WizardPane::Recipients: {
        // A value left at 0, meaning no choice made, falls outside these ranges and holds the
        // wizard here.
        const bool good =
            InRange(data.nameStatus, 1, 3) && InRange(data.letterPer, 1, 2) && InRange(data.overdueRange, 1, 7);
        SaveNameStatusPref();
        SaveLetterPerPref();
        SetKindWord(kOverdueRangeWord, data.letterKind, data.overdueRange);
        return good;
    }
    case WizardPane::OverdueRecipients:
        SetKindWord(kSortWord, data.letterKind, data.sort);
        if (!m_collectionList.HasMarkedNames())
        {
            WarnLetters(LettersMessage::SelectAName);
            return false;
        }
        return true;
    case WizardPane::ChooseTemplate:
        return NextOnChooseTemplate(done);
    case WizardPane::NameRecipients:
        return NextOnNames();
    case WizardPane::TemplateAction:
        // The chosen action decides the pane: action 2 leads to Convert. An action that isn't in
        // the table, such as the initial 0, stops the step.
        for (const ActionPane& row : kActionPanes)
        {
            if (row.action < 0)
                break;
            if (row.action == data.templateAction)
            {
                *next = row.pane;
                return true;
            }
        }
        return false;
    case WizardPane::ViewOrEdit:
        return NextOnViewOrEdit(next);
    case WizardPane::NewTemplate:
        return NextOnNewTemplate(next);
    case WizardPane::Convert:
        return NextOnConvert(next);
    case WizardPane::Signature:
        return CreateLetters();
    case WizardPane::PrintEnvelopes:
        return PrintEnvelopes();
    default:
        return true;
    }
}

bool CWizWriteLetter::NextOnChooseTemplate(bool& done)
{
    CWLWizardData& data = *m_data;
    if (data.createOrEdit)
    {
        // Creating or editing a template leaves this wizard: it is marked as aborted, a command to
        // open the template wizard for the same kind is queued, and the window is closed. Setting
        // done makes OnNext return without preparing a pane.
        SetWizardAbort();
        CArguments arguments;
        arguments.PutString("type", std::to_string(kCustomiseLetterTemplates).c_str());
        arguments.PutString("hide", "1");
        arguments.PutString("templategroup", std::to_string(data.letterKind).c_str());
        ExecuteCommandDelayed(CCommandAndArgs(kWriteLetters, arguments));
        FormWinClose(GetFormWindow(), kSaveOnClose, kCloseNow);
        done = true;
        return true;
    }
    // A row past the end of the list (a stored row of a template since removed) is no selection either.
    if (!IsTemplateRow(data.templateRow))
    {
        WarnLetters(LettersMessage::SelectATemplate);
        return false;
    }
    // Stored after the check, so a row outside the list isn't remembered.
    SaveTemplateRowPref(data.templateRow);
    return true;
}

// Checks the choices first, then that there are names, then that one is marked, so the warning
// fits the first thing that is lacking. The preferences are saved once all of this has passed.
bool CWizWriteLetter::NextOnNames()
{
    CWLWizardData& data = *m_data;
    if (!InRange(data.nameStatus, 1, 3))
        return false;
    // The choice between a letter per customer and per job counts for these two kinds alone; for
    // other kinds letterPer may still be 0.
    if ((data.letterKind == kKindCustomer || data.letterKind == kKindAllName) && !InRange(data.letterPer, 1, 2))
        return false;
    if (m_nameList.Count() == 0)
    {
        WarnLetters(LettersMessage::NoNamesFit);
        return false;
    }
    if (!m_nameList.HasMarkedNames())
    {
        WarnLetters(LettersMessage::SelectAName);
        return false;
    }
    SaveNameStatusPref();
    SaveLetterPerPref();
    return true;
}

bool CWizWriteLetter::NextOnViewOrEdit(SHORT* next)
{
    CWLWizardData& data = *m_data;
    // As on pane 1906, a row outside the list is no selection.
    if (!IsTemplateRow(data.templateRow))
    {
        WarnLetters(LettersMessage::SelectATemplate);
        return false;
    }
    const std::string path = TemplatePathOfRow(data.templateRow);
    // The path and the return pane are recorded after the file has opened, so a failure leaves the
    // earlier values.
    if (!LHWordOpenFile(path.c_str()))
        return false;
    data.newTemplatePath = path;
    data.returnPane = WizardPane::ViewOrEdit;
    // Invoice templates get their own closing pane, 1919, in place of the one proposed.
    if (data.letterKind == kKindInvoice)
        *next = WizardPane::UseNewInvoiceTemplate;
    return true;
}

// Creates a template from the typed name in the company's folder for the kind. The name must be
// given, pass the check and not exist yet; newTemplatePath is set once the file has been created.
bool CWizWriteLetter::NextOnNewTemplate(SHORT* next)
{
    CWLWizardData& data = *m_data;
    const std::string name = Text(data.newTemplateName);
    data.returnPane = WizardPane::NewTemplate;
    if (data.letterKind == kKindInvoice)
        *next = WizardPane::UseNewInvoiceTemplate;
    if (name.empty())
    {
        WarnLetters(LettersMessage::EnterTemplateName);
        return false;
    }
    const LHLetterTypes type = KindType();
    if (!CWLTemplateManager::CheckLetterName(name, type, kNameMustNotExist, true))
        return false;
    const auto folder = GetLetterTemplateFolder(type, LetterFolderBase::Company);
    if (!folder)
        return false;
    // The extension is appended to the name: "Reminder" gives Reminder.doc in the folder.
    const std::string path = (*folder / (name + kTemplateExtension)).string();
    // A path that would be cut is never acted on.
    if (path.size() > kLongestTemplatePath || !LHWordCreateNewFile(path.c_str(), type))
    {
        TraceNoNewLetter();
        return false;
    }
    data.newTemplatePath = path;
    return true;
}

// Makes a template from an existing document by copying it to the company's folder. The later
// steps work on the copy, so the user's document stays as it was.
bool CWizWriteLetter::NextOnConvert(SHORT* next)
{
    CWLWizardData& data = *m_data;
    const std::string document = Text(data.documentToConvert);
    data.returnPane = WizardPane::Convert;
    if (data.letterKind == kKindInvoice)
        *next = WizardPane::UseNewInvoiceTemplate;
    if (document.empty())
    {
        WarnLetters(LettersMessage::EnterDocumentName);
        return false;
    }
    std::error_code error;
    // With the error code, a bad path gives false instead of an exception. A folder fails here
    // too, as it isn't a regular file.
    if (!fs::is_regular_file(document, error))
    {
        WarnLetters(LettersMessage::NoSuchDocument);
        return false;
    }
    const LHLetterTypes type = KindType();
    // The document's name without folder and extension is the starting point: "Offer.docx" gives
    // "Offer".
    std::string name = fs::path(document).stem().string();
    if (!AskLetterTemplateName(name, type))
        return false;
    const auto folder = GetLetterTemplateFolder(type, LetterFolderBase::Company);
    if (!folder)
        return false;
    // The copy keeps the document's own extension, so a .docx stays a .docx instead of taking
    // kTemplateExtension.
    const fs::path copy = *folder / (name + fs::path(document).extension().string());
    if (copy.string().size() > kLongestTemplatePath || fs::exists(copy, error) ||
        !fs::copy_file(document, copy, fs::copy_options::none, error))
        return false;
    // The type is set on the copy before it is opened for the user.
    LHWordSetLetterType(copy.string().c_str(), type);
    if (!LHWordOpenFile(copy.string().c_str()))
        return false;
    data.newTemplatePath = copy.string();
    return true;
}
