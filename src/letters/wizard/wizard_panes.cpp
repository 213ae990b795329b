// What each pane of the Write Letters wizard shows when it opens, and the choices it starts with.

#include "include/host/forms/lists.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/tstring.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/folders/letter_folders.h"
#include "src/letters/wizard/wizard_messages.h"
#include "src/letters/wizard/write_letter_wizard.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <string>

namespace
{

constexpr LONG kNextDelay = 300;
// The letter kind is added to this base, so each kind keeps its own range. The next base,
// kSortWord, lies 8 higher, so a kind of 8 would already read a sort word.
constexpr std::int32_t kOverdueRangeWord = 10737;
constexpr std::int32_t kSortWord = 10745;
constexpr std::int16_t kAnyOverdue = 4;
constexpr std::int16_t kLastRange = 7;
constexpr std::int16_t kViewOrEditAction = 3;
constexpr LONG kNameColumn = 1;
// Counts the folder and the template's name together; the new template pane takes the folder's
// length off it.
constexpr SHORT kLongestTemplatePath = 251;
// The pane's own text of 1977, filled with the status, the recipients and the range.
constexpr const char* kOverdueSummary = "These %s %s have overdue payments of %s.";

// Indexed by the stored status. 0 and 3 have no word, because 3 takes in active and inactive names
// alike.
constexpr std::array<const char*, 4> kStatusWords = {"", "active", "inactive", ""};
constexpr std::array<const char*, 3> kPerWords = {"", "customers", "jobs"};

// The sign is tested before the cast, since a negative value would turn into a huge index. A value
// outside the table gives an empty word: 3 finds nothing in the three entries of kPerWords.
template <std::size_t N>
const char* WordOf(const std::array<const char*, N>& words, std::int16_t value)
{
    return value >= 0 && static_cast<std::size_t>(value) < N ? words[static_cast<std::size_t>(value)] : "";
}

struct TypeTitle
{
    LHLetterTypes type;
    const char* title;
};

constexpr TypeTitle kTemplateTitles[] = {
    {kCollectionLetter, "Collection &letter templates available for customers/jobs."},
    {kCustomerLetter, "&Letter templates available for customers/jobs."},
    {kVendorLetter, "&Letter templates available for vendors."},
    {kEmployeeLetter, "&Letter templates available for employees."},
    {kOtherNamesLetter, "&Letter templates available for Other Names."},
    {kInvoiceLetter, "&Letter templates available for invoice letters."},
    {kEstimateLetter, "&Letter templates available for estimate letters."},
};
constexpr const char* kAnyTemplateTitle = "&Letter templates available.";

// Letter types without a row in the table get the general title, so a new type still shows a
// sentence.
const char* TemplateTitle(LHLetterTypes type)
{
    for (const TypeTitle& row : kTemplateTitles)
        if (row.type == type)
            return row.title;
    return kAnyTemplateTitle;
}

// The cast to unsigned char matters: tolower is undefined for a negative char, which accented
// letters can be.
std::string Lowercase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Answers 0 when there are no preferences. The callers take 0 for "nothing stored" and fall back
// to their own default.
std::uint16_t KindWord(std::int32_t base, std::int16_t kind)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetWord(base + kind) : 0;
}

// A null text is turned into an empty one, because a std::string must not be built from a null
// pointer.
std::string Formatted(const std::string& format, const char* first, const char* second = "")
{
    Util::TString<char> text;
    text.Format(format.c_str(), first, second);
    return text.c_str() ? text.c_str() : "";
}

} // namespace

// Fills in a pane's starting choices the first time it opens; later openings keep what the user
// chose unless force is set. The first-time test relies on m_shown, which OnPaneInit sets after
// this call.
void CWizWriteLetter::SetPaneDefaults(std::int16_t pane, bool force)
{
    // A pane below First wraps to a very large index, which the size test then rejects, so m_shown
    // is not read out of bounds.
    const auto index = static_cast<std::size_t>(pane - WizardPane::First);
    if (index < m_shown.size() && m_shown[index] && !force)
        return;
    CWLWizardData& data = *m_data;
    switch (pane)
    {
    case WizardPane::Recipients: {
        // The kind has to be set first: the loads below add data.letterKind to their base to find
        // the preference word.
        data.letterKind = kKindCollection;
        data.nameStatus = LoadNameStatusPref();
        data.letterPer = LoadLetterPerPref();
        const std::uint16_t range = KindWord(kOverdueRangeWord, data.letterKind);
        // Ranges 1 to 7 are kept. Nothing stored, or a number such as 9, becomes 4.
        data.overdueRange = range == 0 || range > kLastRange ? kAnyOverdue : static_cast<std::int16_t>(range);
        break;
    }
    case WizardPane::OverdueRecipients: {
        const std::uint16_t sort = KindWord(kSortWord, data.letterKind);
        // Falls back to sorting by name when nothing is stored or the number is beyond the last
        // sort order.
        data.sort = sort == 0 || sort > kSortByAmount ? static_cast<std::int16_t>(kSortByName)
                                                      : static_cast<std::int16_t>(sort);
        break;
    }
    case WizardPane::ChooseTemplate:
        // The row is taken as stored, with no check against the templates there are now;
        // TemplatePathOfRow answers an empty path for a row that does not exist.
        data.templateRow = LoadTemplateRowPref();
        data.firstChoice = 1;
        data.letterPer = LoadLetterPerPref();
        break;
    case WizardPane::NameRecipients:
        data.nameStatus = LoadNameStatusPref();
        data.letterPer = LoadLetterPerPref();
        break;
    case WizardPane::TemplateAction:
        data.templateAction = kViewOrEditAction;
        break;
    // The panes that manage templates start at the first row and do not read the row remembered
    // for writing letters.
    case WizardPane::ViewOrEdit:
    case WizardPane::NewTemplate:
    case WizardPane::Convert:
    case WizardPane::Organize:
        data.templateRow = 0;
        data.savedTemplateRow = 0;
        data.createOrEdit = 0;
        break;
    default:
        break;
    }
}

// Prepares a pane in a fixed order: lists, defaults, contents, then the mark that it was shown.
// InitPane displays values that SetPaneDefaults has just chosen, so the two cannot change places.
void CWizWriteLetter::OnPaneInit(FormMgrTag* manager, SHORT pane)
{
    m_manager = manager;
    SetNextDelay(kNextDelay);
    // Both lists let go of the former pane before one of them is attached to the new one.
    m_collectionList.Detach();
    m_nameList.Detach();
    if (pane == WizardPane::OverdueRecipients)
    {
        m_collectionList.AttachToForm(manager);
        FormMgrDisableObj(manager, WizardObject::MarkAll);
    }
    else if (pane == WizardPane::NameRecipients)
    {
        m_nameList.AttachToForm(manager);
        FormMgrDisableObj(manager, WizardObject::MarkAll);
    }
    SetPaneDefaults(pane, false);
    InitPane(manager, pane);
    const auto index = static_cast<std::size_t>(pane - WizardPane::First);
    // Set after InitPane, because InitNamesPane loads the names while this flag is still false.
    // Set earlier, the names pane would open without loading them.
    if (index < m_shown.size())
        m_shown[index] = true;
    FormMgrRefresh(manager, 1);
}

void CWizWriteLetter::InitPane(FormMgrTag* manager, std::int16_t pane)
{
    switch (pane)
    {
    case WizardPane::Recipients:
        // Makes CurrentList answer the collection list; InitNamesPane switches it back to the list
        // of names.
        m_collection = true;
        break;
    case WizardPane::NameRecipients:
        InitNamesPane(manager);
        break;
    case WizardPane::OverdueRecipients:
        InitOverduePane(manager);
        break;
    case WizardPane::ChooseTemplate:
        InitTemplatePane(manager);
        break;
    case WizardPane::TemplateAction:
        if (m_data->hideOrganize)
            FormMgrHideObj(manager, WizardObject::Organize);
        break;
    case WizardPane::NewTemplate: {
        const auto folder = GetLetterTemplateFolder(KindType(), LetterFolderBase::Company);
        // Without a template folder nothing is taken off the limit.
        const auto used = static_cast<SHORT>(folder ? folder->string().size() : 0);
        // Limits the name to what the folder leaves free: a folder path of 40 characters leaves
        // 211, and one of 251 or more leaves 0 instead of a negative length.
        FOEditChangeMaxLen(FormMgrGetObjHandle(manager, WizardObject::TemplateName),
                           static_cast<SHORT>(std::max<SHORT>(0, kLongestTemplatePath - used)));
        break;
    }
    case WizardPane::UseNewTemplate:
    case WizardPane::UseNewInvoiceTemplate:
        InitNewTemplatePane(manager, pane);
        break;
    default:
        break;
    }
}

// The names are loaded on the first visit, so the marks survive going back and forth.
// OnFirstTimeSetup can set the shown flag itself to keep a list it has already loaded.
void CWizWriteLetter::InitNamesPane(FormMgrTag* manager)
{
    m_collection = false;
    const auto index = static_cast<std::size_t>(WizardPane::NameRecipients - WizardPane::First);
    if (!m_shown[index])
        LoadNamesForKind();
    const std::int16_t kind = m_data->letterKind;
    // The choice between customers and jobs is open for these two kinds and greyed out for the
    // others.
    const bool perChoice = kind == kKindCustomer || kind == kKindAllName;
    for (const SHORT object : {WizardObject::LetterPerText, WizardObject::PerCustomer, WizardObject::PerJob})
        (perChoice ? FormMgrEnableObj : FormMgrDisableObj)(manager, object);
    FOListSetColTitle(FormMgrGetObjHandle(manager, WizardObject::NameList), kNameColumn,
                      (std::string(WizardKindName(kind)) + "s").c_str());
    m_data->nameRow = 0;
    ShowSelectedName(m_nameList);
    FormMgrRefreshObj(manager, WizardObject::NameList);
    FormMgrRefreshObj(manager, WizardObject::SelectedName);
}

// Shows the list as CollectionLetterFilter left it, without gathering anew. With status 1 and
// letters per 2 the summary begins "These active jobs have overdue payments of".
void CWizWriteLetter::InitOverduePane(FormMgrTag* manager)
{
    Util::TString<char> text;
    text.Format(kOverdueSummary, WordOf(kStatusWords, m_data->nameStatus), WordOf(kPerWords, m_data->letterPer),
                CollectionGathering::OverdueRangeText(m_data->overdueRange));
    FormMgrSetObjTitle(manager, WizardObject::OverdueSummary, text.c_str());
    m_data->nameRow = 0;
    ShowSelectedName(m_collectionList);
    for (const SHORT object : {WizardObject::OverdueList, WizardObject::OverdueSummary, WizardObject::SelectedName})
        FormMgrRefreshObj(manager, object);
}

// The legal note appears for the customer kind and is hidden for the others. The templates are
// read again at each opening, so the rows follow the current kind.
void CWizWriteLetter::InitTemplatePane(FormMgrTag* manager)
{
    (m_data->letterKind == kKindCustomer ? FormMgrShowObj : FormMgrHideObj)(manager, WizardObject::LegalNote);
    FormMgrSetObjTitle(manager, WizardObject::UseListed, TemplateTitle(KindType()));
    LoadTemplates();
}

void CWizWriteLetter::InitNewTemplatePane(FormMgrTag* manager, std::int16_t pane)
{
    // The name shown is the file's, without folder or extension: "Thanks.doc" gives "Thanks".
    const std::string name = std::filesystem::path(m_data->newTemplatePath).stem().string();
    const std::int16_t kind = m_data->letterKind;
    if (pane == WizardPane::UseNewInvoiceTemplate)
    {
        FormMgrSetObjTitle(manager, WizardObject::FirstStatic,
                           Formatted(LettersText(LettersMessage::NewInvoiceTemplateMade), name.c_str()).c_str());
        return;
    }
    std::string kindWord = Lowercase(WizardKindName(kind));
    // Other names are spoken of in the plural in this sentence; the other kinds keep the singular.
    if (kind == kKindOtherName)
        kindWord += "s";
    FormMgrSetObjTitle(manager, WizardObject::FirstStatic,
                       Formatted(LettersText(LettersMessage::NewTemplateMade), kindWord.c_str(), name.c_str()).c_str());
    // The article is chosen by kind, not by looking at the first letter, so a new kind whose name
    // begins with a vowel has to be added here.
    const bool vowel = kind == kKindEmployee || kind == kKindOtherName;
    const std::string article = std::string(vowel ? "an " : "a ") + Lowercase(WizardKindName(kind));
    FormMgrSetObjTitle(manager, WizardObject::SecondStatic,
                       Formatted(LettersText(LettersMessage::BeginPreparing), article.c_str()).c_str());
}
