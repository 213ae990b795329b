/*
 * Holds the wizard's state from setup to its end and answers the host's questions about panes,
 * buttons and list events. SetupWizardData has to run first, since it makes the data block that
 * nearly everything else reads. The letter kind in that block steers the rest: it selects the
 * preference words, the letter type and through it the templates. After a new template is made,
 * its row is stored as a preference and a delayed command starts the letters with it.
 */
#include "src/letters/wizard/write_letter_wizard.h"

#include "include/host/commands/execute.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/ops.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/folders/letter_folders.h"

#include <filesystem>
#include <string>

namespace
{

/// The preference words of the wizard, one per kind from each base.
namespace PreferenceWord
{
constexpr std::int32_t TemplateRow = 10713;
constexpr std::int32_t NameStatus = 10721;
constexpr std::int32_t LetterPer = 10729;
} // namespace PreferenceWord

constexpr std::int16_t kBothStatuses = 3;
constexpr std::int16_t kPerCustomer = 1;
constexpr std::int16_t kPerJob = 2;
// Counted in bytes, not in characters.
constexpr std::size_t kLongestSignature = 60;
constexpr SHORT kUseTemplateWidth = 120;
constexpr SHORT kFormUnits = 1;
constexpr const char* kUseTemplate = "&Use Template";
constexpr const char* kWriteLetters = "lhw:write_letters";

std::uint16_t Word(std::int32_t base, std::int16_t kind)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetWord(base + kind) : 0;
}

// A negative value survives the trip through the unsigned word: -1 is stored as 65535 and
// LoadTemplateRowPref casts it back to -1. Without preferences nothing is saved.
void SetWord(std::int32_t base, std::int16_t kind, std::int16_t value)
{
    if (PrefsTag* preferences = PrefGetPrefHandle())
        preferences->SetWord(base + kind, static_cast<std::uint16_t>(value));
}

Util::TString<char> Cut(const Util::TString<char>& text)
{
    std::string cut = text.c_str() ? text.c_str() : "";
    // A limit never cuts inside a character.
    if (cut.size() > kLongestSignature)
    {
        std::size_t end = kLongestSignature;
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. If a two-byte
        // character fills bytes 59 and 60, byte 60 is such a byte, so the end moves back to 59 and
        // the whole character is dropped.
        while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0) == 0x80)
            --end;
        cut.resize(end);
    }
    return cut.c_str();
}

} // namespace

// One buffer for the whole module, made at first use and alive afterwards, so references to it
// outlast a single wizard. SetupWizardData overwrites it each time.
Util::TString<char>& SignatureNameBuffer()
{
    static Util::TString<char> name;
    return name;
}

Util::TString<char>& SignatureTitleBuffer()
{
    static Util::TString<char> title;
    return title;
}

// The data block is still null here; Data() and the preference methods need SetupWizardData first.
CWizWriteLetter::CWizWriteLetter()
    : m_collectionList(WizardObject::OverdueList, this), m_nameList(WizardObject::NameList, this),
      m_date(GetSystemDate())
{
}

// The lists are detached while the wizard they were given still exists.
CWizWriteLetter::~CWizWriteLetter()
{
    // A Next that has not run yet goes with the wizard.
    delete m_pendingNext;
    m_collectionList.Detach();
    m_nameList.Detach();
}

bool CWizWriteLetter::SetupWizardData(std::int16_t form)
{
    m_form = form;
    m_data = std::make_unique<CWLWizardData>();
    m_collectionList.Init();
    m_nameList.Init();
    const PrefsTag* preferences = PrefGetPrefHandle();
    // Without preferences the signature is cleared, so that a former wizard's text does not linger
    // in the shared buffers.
    SignatureNameBuffer() = preferences ? Cut(preferences->GetSignatureName()) : Util::TString<char>();
    SignatureTitleBuffer() = preferences ? Cut(preferences->GetSignatureTitle()) : Util::TString<char>();
    return true;
}

LHLetterTypes CWizWriteLetter::KindType() const
{
    return WizardKindToLetterType(m_data->letterKind);
}

// Not checked against the number of templates, which may have changed since the row was saved.
std::int16_t CWizWriteLetter::LoadTemplateRowPref() const
{
    return static_cast<std::int16_t>(Word(PreferenceWord::TemplateRow, m_data->letterKind));
}

// Nothing stored, or a number above 3, means active and inactive names together.
std::int16_t CWizWriteLetter::LoadNameStatusPref() const
{
    const std::uint16_t status = Word(PreferenceWord::NameStatus, m_data->letterKind);
    return status == 0 || status > kBothStatuses ? kBothStatuses : static_cast<std::int16_t>(status);
}

// Stored values 1 and 2 are kept; 0 or anything higher becomes letters per customer.
std::int16_t CWizWriteLetter::LoadLetterPerPref() const
{
    const std::uint16_t per = Word(PreferenceWord::LetterPer, m_data->letterKind);
    return per == 0 || per > kPerJob ? kPerCustomer : static_cast<std::int16_t>(per);
}

// Like the other two saves, this writes under the current letter kind, so save before changing the
// kind.
void CWizWriteLetter::SaveTemplateRowPref(std::int16_t row) const
{
    SetWord(PreferenceWord::TemplateRow, m_data->letterKind, row);
}

void CWizWriteLetter::SaveNameStatusPref() const
{
    SetWord(PreferenceWord::NameStatus, m_data->letterKind, m_data->nameStatus);
}

void CWizWriteLetter::SaveLetterPerPref() const
{
    SetWord(PreferenceWord::LetterPer, m_data->letterKind, m_data->letterPer);
}

// Has to be called again when the letter kind changes or a template is added, since rows refer to
// the list as last read.
bool CWizWriteLetter::LoadTemplates()
{
    return m_templates.Init(KindType());
}

// The sign is tested first, as a negative row cast to size_t would be a huge number.
bool CWizWriteLetter::IsTemplateRow(std::int32_t row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < m_templates.Rows().size();
}

std::string CWizWriteLetter::TemplatePathOfRow(std::int32_t row) const
{
    return IsTemplateRow(row) ? m_templates.PathOfRow(row).string() : std::string();
}

// Collection letters come to the templates from the overdue list, other kinds from the names. For
// panes not named here the host's value is left as it is.
void CWizWriteLetter::GetPrevPane(SHORT pane, SHORT* previous)
{
    if (pane == WizardPane::ChooseTemplate)
        *previous = m_data->letterKind == kKindCollection ? WizardPane::OverdueRecipients : WizardPane::NameRecipients;
    else if (pane == WizardPane::UseNewTemplate || pane == WizardPane::UseNewInvoiceTemplate)
        *previous = m_data->returnPane;
}

void CWizWriteLetter::ClearPrevPane(SHORT pane, SHORT* previous)
{
    if (m_form == WizardForm::TransactionLetter && pane == WizardPane::ChooseTemplate)
        *previous = 0;
}

bool CWizWriteLetter::ForwardListEvent(FormMgrTag* manager, SHORT object, void* event)
{
    return FilterListEvent(manager, object, event);
}

// Recognises the event by its first 16 bits, so a non-null event must point to at least that much.
// Null and other objects answer false.
bool CWizWriteLetter::FilterListEvent(FormMgrTag*, SHORT object, void* event)
{
    constexpr std::int16_t kListKeyEvent = 264;
    return (object == WizardObject::OverdueList || object == WizardObject::NameList) && event &&
           *static_cast<const std::int16_t*>(event) == kListKeyEvent;
}

void CWizWriteLetter::OnFirstTimeSetup()
{
    CWizardIF::OnFirstTimeSetup();
    // The host lays the wizard's buttons out on one line itself; the window only has to be there.
    if (!Util::Ops::Verify(GetFormWindow() != nullptr, "VHN (hFormWin, MEMID_FORMWIN, Sizeof (FormWinType))"))
        return;
    if (m_form != WizardForm::CallersType)
        return;
    // Status and customer or job choice are set before the load because its filters read them. Per
    // job keeps records with a parent in the list, so a caller that is a job can be found and
    // marked.
    m_data->nameStatus = LoadNameStatusPref();
    m_data->letterPer = kPerJob;
    LoadNamesForKind();
    // The names pane keeps what is chosen here, letters per job with the caller's name marked, rather than taking
    // the stored choices when it is first shown.
    m_shown[static_cast<std::size_t>(WizardPane::NameRecipients - WizardPane::First)] = true;
    DoNext(0);
}

// Where the answer is false, text and width are left untouched.
bool CWizWriteLetter::GetExtraButtonText(SHORT pane, Util::TString<char>* text, LONG* width)
{
    if (pane != WizardPane::UseNewTemplate || m_data->letterKind == kKindInvoice)
        return false;
    *text = kUseTemplate;
    *width = FormPosition2PixelH(kUseTemplateWidth, kFormUnits);
    return true;
}

// Makes the new template the remembered choice for its kind, then starts the letters by command.
bool CWizWriteLetter::OnUseNewTemplate(SHORT pane)
{
    if (pane != WizardPane::UseNewTemplate)
        return true;
    // Read again so that the file just made has a row.
    LoadTemplates();
    const std::string name = std::filesystem::path(m_data->newTemplatePath).stem().string();
    const auto& rows = m_templates.Rows();
    // The file's name without extension is compared with the displayed names. If none matches, the
    // preference keeps its former row.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].displayName == name)
        {
            SaveTemplateRowPref(static_cast<std::int16_t>(row));
            break;
        }
    // The letter type travels as a decimal number in text form.
    CArguments arguments;
    arguments.PutString("type", std::to_string(KindType()).c_str());
    ExecuteCommandDelayed(CCommandAndArgs(kWriteLetters, arguments));
    return true;
}
