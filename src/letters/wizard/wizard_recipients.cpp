// Who the Write Letters wizard writes to: the names of a kind, the customers with overdue invoices, the marked rows
// of either list, and the letter request made of them.

#include "include/host/forms/progress.h"
#include "include/host/letters/letter_sources.h"
#include "include/host/model/vendor_items.h"
#include "include/host/settings/preferences.h"
#include "src/frame/module_instance.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/envelopes/print_envelopes.h"
#include "src/letters/letter_creation.h"
#include "src/letters/letters_usage.h"
#include "src/letters/wizard/wizard_messages.h"
#include "src/letters/wizard/write_letter_wizard.h"

#include <string>
#include <vector>

namespace
{

using HostLetters::NameData;
using HostLetters::NameKind;

// View 0 joins the names of all four kinds; views 1 to 4 stand for one entry of kViewKinds each.
constexpr std::int32_t kAllNamesView = 0;
constexpr std::int16_t kActiveOnly = 1;
constexpr std::int16_t kInactiveOnly = 2;
constexpr std::int16_t kPerCustomer = 1;
constexpr SHORT kProgressMode = 0;

// The views of the name list after the one of all names; each lists the names of one kind.
constexpr NameKind kViewKinds[] = {NameKind::Customer, NameKind::Vendor, NameKind::Employee, NameKind::Other};

// The view must lie between 0 and 4; LoadNamesForKind turns negative ones away beforehand. View 2
// reads kViewKinds[1], the vendors.
std::vector<NameData> NamesOfView(const HostLetters::LetterSource& source, std::int32_t view)
{
    if (view != kAllNamesView)
        return source.Names(kViewKinds[view - 1]);
    std::vector<NameData> all;
    for (const NameKind kind : kViewKinds)
    {
        std::vector<NameData> names = source.Names(kind);
        // The names are moved, not copied, as the vector they come from ends with this turn of the
        // loop.
        all.insert(all.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
    }
    return all;
}

// Any number but 1 and 2 means no restriction, which covers the 3 that LoadNameStatusPref gives by
// default.
NameStatus StatusOf(std::int16_t status)
{
    return status == kActiveOnly     ? NameStatus::ActiveOnly
           : status == kInactiveOnly ? NameStatus::InactiveOnly
                                     : NameStatus::All;
}

// The kinds for which GetNextMarkedName looks up a collection record beside the name.
bool HasRecords(std::int16_t kind)
{
    return kind == kKindEstimate || kind == kKindCollection || kind == kKindInvoice;
}

} // namespace

// Fills the name list anew for the current kind, status and customer or job choice. These must be
// set in m_data before the call, as the filters below read them.
void CWizWriteLetter::LoadNamesForKind()
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    const std::int32_t view = WizardKindToNameList(m_data->letterKind);
    m_date = GetSystemDate();
    // Emptied before the early return, so that no names of a former kind stay behind when there is
    // no source or no view.
    m_nameList.Init();
    if (!source || view < 0)
        return;
    std::string callerName;
    // The caller is matched by full name, looked up once before the loop. If its record has no
    // name, callerName stays empty.
    if (m_caller)
        if (const auto name = source->Name(m_caller->GetRecNum()))
            callerName = name->fullName;
    bool callerMarked = false;
    const std::vector<NameData> names = NamesOfView(*source, view);
    DoWorking(GetModuleInstance(), static_cast<LONG>(names.size()), LettersMessage::Table, LettersMessage::FindingNames,
              kProgressMode);
    for (const NameData& name : names)
    {
        // Counted before the filters, since the total given to DoWorking includes the names that
        // are skipped.
        Percent(1, false);
        // Status 3 passes both tests, so active and inactive names are listed together.
        if ((m_data->nameStatus == kActiveOnly && name.inactive) ||
            (m_data->nameStatus == kInactiveOnly && !name.inactive))
            continue;
        // With letters per customer, a customer record that has a parent is left out. With letters
        // per job, records with and without a parent are both listed.
        if (m_data->letterPer == kPerCustomer && name.kind == NameKind::Customer &&
            name.parent != HostLetters::kNoRecord)
            continue;
        // Without a caller every listed name starts out marked. With one, just the first name that
        // matches is marked, even if another has the same full name.
        bool mark = !m_caller;
        if (m_caller && !callerMarked && name.fullName == callerName)
            mark = callerMarked = true;
        // When the list takes no more, the names added so far stay and the progress window is
        // still closed below.
        if (!m_nameList.AddName(name.record, mark ? kMarkAdded : kLeaveUnmarked))
            break;
    }
    EndWorking();
    // The manager is null until a pane has opened, and the list can be loaded before that.
    if (m_manager)
    {
        FormMgrEnableObj(m_manager, WizardObject::UnmarkAll);
        FormMgrDisableObj(m_manager, WizardObject::MarkAll);
    }
}

// Shows the name at nameRow. A negative row clears the text, while a row past the end, as row 0 is
// in an empty list, is looked up as kNoRecord.
void CWizWriteLetter::ShowSelectedName(CWLNameTabList& list)
{
    if (!m_manager)
        return;
    const std::int16_t row = m_data->nameRow;
    std::string text;
    if (row >= 0)
        text =
            CWLNameTabList::QualifiedName(row < list.Count() ? list.Entry(row).recordNumber : HostLetters::kNoRecord);
    FormMgrSetObjTitle(m_manager, WizardObject::SelectedName, text.c_str());
    FormMgrRefreshObj(m_manager, WizardObject::SelectedName);
}

// The gathering is dropped before the names because it was built on them. Without a source both
// stay empty, which CollectionLetterFilter checks.
void CWizWriteLetter::ResetGathering()
{
    m_gathering.reset();
    m_names.reset();
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    if (source)
        m_names.emplace(*source);
}

// Gathers the overdue customers or jobs by the choices in m_data and lists them all marked. Run it
// again after a change of status, range or customer and job choice, as nothing here follows such
// changes.
void CWizWriteLetter::CollectionLetterFilter()
{
    WaitCursor wait;
    // The same day serves the criteria, the query for open transactions and later the date of the
    // letters.
    m_date = GetSystemDate();
    ResetGathering();
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    if (!source || !m_names)
        return;
    CollectionCriteria criteria;
    criteria.date = m_date;
    criteria.letterPer = m_data->letterPer == kPerCustomer ? LetterPer::Customer : LetterPer::Job;
    criteria.status = StatusOf(m_data->nameStatus);
    criteria.overdueRange = m_data->overdueRange;
    m_gathering = std::make_unique<CollectionGathering>(*m_names, criteria);
    m_gathering->Gather(source->OpenCustomerTransactions(m_date));
    m_collectionList.Init();
    // A name the list refuses ends the whole method, so the buttons stay as they were and no
    // warning about unapplied amounts appears.
    for (const CollectionRecipient& recipient : m_gathering->Recipients())
        if (!m_collectionList.AddName(recipient.record, kMarkAdded, recipient.overdueCents))
            return;
    if (m_manager)
    {
        FormMgrEnableObj(m_manager, WizardObject::UnmarkAll);
        FormMgrDisableObj(m_manager, WizardObject::MarkAll);
    }
    if (m_gathering->ListedRecipientHasUnapplied())
        WarnLetters(LettersMessage::Unapplied);
}

// Walks the marked rows one call at a time: the answer is the start of the next call, and -1 ends
// the walk. With rows 0 and 2 of three marked, start 0 answers 1, start 1 answers 3 and start 3
// answers -1.
std::int32_t CWizWriteLetter::GetNextMarkedName(std::int32_t start, std::int32_t& record,
                                                CWLCustCollectInfo*& collection)
{
    CWLNameTabList& list = CurrentList();
    record = HostLetters::kNoRecord;
    collection = nullptr;
    if (start < 0 || start >= list.Count())
        return -1;
    for (std::int32_t row = start; row < list.Count(); ++row)
    {
        if (list.Entry(row).mark == 0)
            continue;
        record = list.Entry(row).recordNumber;
        // For other kinds, or before anything was gathered, the collection record stays null, so
        // users of it must expect null.
        if (HasRecords(m_data->letterKind) && m_gathering)
            collection = m_gathering->Record(record);
        return row + 1;
    }
    return -1;
}

// Stores the signature for the next time, then hands Word one request with the template and the
// marked recipients of the current list.
BYTE CWizWriteLetter::CreateLetters()
{
    if (PrefsTag* preferences = PrefGetPrefHandle())
    {
        preferences->SetSignatureName(SignatureNameBuffer().c_str());
        preferences->SetSignatureTitle(SignatureTitleBuffer().c_str());
    }
    LHWordMailMergeDataType request(SignatureNameBuffer().c_str(), SignatureTitleBuffer().c_str());
    request.m_letterType = m_templates.Type();
    // The path is empty when the chosen row is not among the loaded templates.
    request.m_templatePath = TemplatePathOfRow(m_data->templateRow).c_str();
    request.m_letterDate = m_date;
    request.m_overdueRange = m_collection ? CollectionGathering::OverdueRangeText(m_data->overdueRange) : "";
    std::int32_t record = HostLetters::kNoRecord;
    CWLCustCollectInfo* collection = nullptr;
    // Both vectors grow together, so a recipient and its collection record share an index, even
    // where that record is null.
    for (std::int32_t at = GetNextMarkedName(0, record, collection); at >= 0;
         at = GetNextMarkedName(at, record, collection))
    {
        request.m_recipients.push_back(record);
        request.m_collection.push_back(collection);
    }
    return LHWordCreateLetters(request);
}

// Uses the same marked rows as the letters, but sets no template, date or range and leaves the
// stored signature alone.
bool CWizWriteLetter::PrintEnvelopes()
{
    LHWordMailMergeDataType request(SignatureNameBuffer().c_str(), SignatureTitleBuffer().c_str());
    std::int32_t record = HostLetters::kNoRecord;
    CWLCustCollectInfo* collection = nullptr;
    for (std::int32_t at = GetNextMarkedName(0, record, collection); at >= 0;
         at = GetNextMarkedName(at, record, collection))
    {
        request.m_recipients.push_back(record);
        request.m_collection.push_back(collection);
    }
    // Counted before printing, so the use is recorded whatever the printing answers.
    TrackLettersUsage(kEnvelopesFromWizard, 0, 0);
    return LHWordPrintEnvelopes(request) != 0;
}
