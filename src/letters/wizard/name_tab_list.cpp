/*
 * Keeps the list of names in the letter wizard and draws it as rows with a check mark, a name and
 * an amount. An entry holds only a record number, an amount and a mark; the name is looked up in
 * the current LetterSource whenever it is drawn, sorted or searched. A row number is the index
 * into the entries, so the row count of the base list has to follow their number. Init sets the
 * capacity that AddName counts on, so it comes first. The list can be filled before or after it is
 * attached to a form.
 */
#include "src/letters/wizard/name_tab_list.h"

#include "include/host/forms/forms.h"
#include "include/host/letters/letter_sources.h"
#include "include/host/util/ops.h"
#include "src/frame/module_instance.h"
#include "src/letters/data/letter_text.h"
#include "src/letters/wizard/wizard_data.h"
#include "src/letters/wizard/write_letter_wizard.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

constexpr LONG kListStyle = 97;
constexpr LONG kCheckColumn = 0;
constexpr LONG kNameColumn = 1;
constexpr LONG kAmountColumn = 2;
constexpr LONG kAmountInset = 3;
constexpr LONG kFooterKind = 3;
constexpr LONG kFooterInset = 3;

// Compares without regard to case, so "adams" comes before "Baker"; by plain bytes 'B' (66) would
// come before 'a' (97). The casts matter because tolower is undefined for negative values.
bool NameBefore(const std::string& left, const std::string& right)
{
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) < std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

CWLNameTabList::CWLNameTabList(std::int16_t resourceId, CWizWriteLetter* owner)
    : m_resourceId(resourceId), m_owner(owner)
{
    SetStyle(kListStyle);
    SetRowCount(0);
}

bool CWLNameTabList::Init()
{
    // Clearing and shrinking first lets go of a large earlier list, so the reserve starts again
    // from the first capacity. m_capacity is the list's own limit and may differ from the
    // vector's.
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_entries.reserve(kFirstCapacity);
    m_capacity = kFirstCapacity;
    return true;
}

bool CWLNameTabList::GrowList()
{
    // Grows by a fixed step. The check makes sure that the new limit leaves room for another entry
    // and the spare one.
    const std::int32_t capacity = m_capacity + kGrowth;
    if (!Util::Ops::Verify(capacity > Count() + 1, "(newMaxSize > m_count+1)"))
        return false;
    m_entries.reserve(static_cast<std::size_t>(capacity));
    m_capacity = capacity;
    return true;
}

bool CWLNameTabList::AddName(std::int32_t recordNumber, std::int16_t mode, std::int64_t amountCents)
{
    // One entry always stays spare.
    if (Count() >= m_capacity - 1 && !GrowList())
        return false;
    // A name added in one of the two marking modes gets mark 2, while ToggleMark sets 1. Both
    // count as checked, since the code here only tests for non-zero.
    CWLNameInfo entry;
    entry.recordNumber = recordNumber;
    entry.amountCents = amountCents;
    if (mode == kMarkAdded || mode == kMarkAddedToo)
        entry.mark = 2;
    m_entries.push_back(entry);
    SetRowCount(Count());
    return true;
}

bool CWLNameTabList::HasMarkedNames() const
{
    return std::ranges::any_of(m_entries, [](const CWLNameInfo& entry) { return entry.mark != 0; });
}

// Changes the marks only. The two buttons are brought up to date in ToggleMark, not here.
void CWLNameTabList::MarkAll(std::uint8_t mark)
{
    for (CWLNameInfo& entry : m_entries)
        entry.mark = mark;
}

void CWLNameTabList::Sort(std::int16_t sort)
{
    if (sort == kSortByName)
    {
        // The names are fetched once per entry before sorting, as a lookup in every comparison
        // would ask the source far more often. The entries travel with their names, so marks and
        // amounts stay with the right record.
        std::vector<std::pair<std::string, CWLNameInfo>> named;
        named.reserve(m_entries.size());
        for (const CWLNameInfo& entry : m_entries)
            named.emplace_back(QualifiedName(entry.recordNumber), entry);
        // The stable sort keeps entries with equal names in their earlier order. Names that the
        // source can't supply are empty and come first.
        std::ranges::stable_sort(
            named, [](const auto& left, const auto& right) { return NameBefore(left.first, right.first); });
        for (std::size_t row = 0; row < named.size(); ++row)
            m_entries[row] = named[row].second;
    }
    else if (sort == kSortByAmount)
        std::ranges::stable_sort(m_entries, {}, &CWLNameInfo::amountCents);
}

void CWLNameTabList::AttachToForm(FormMgrTag* manager)
{
    SetFormObj(FormMgrGetObjHandle(manager, m_resourceId), GetModuleInstance(), m_resourceId);
    // Names may have been added before there was a form object, so the row count is set again for
    // the new one.
    SetRowCount(Count());
}

void CWLNameTabList::Detach()
{
    // Only the link to the form goes; the entries and their marks stay for the next attachment.
    SetFormObj(nullptr, nullptr, 0);
}

std::string CWLNameTabList::QualifiedName(std::int32_t recordNumber)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    const auto name = source ? source->Name(recordNumber) : std::nullopt;
    return name ? name->fullName : std::string();
}

LONG CWLNameTabList::FormMsgHandler(LONG event, LONG parameter1, LONG parameter2)
{
    if (event != kTabListTypedCharacter)
        return CTabList::FormMsgHandler(event, parameter1, parameter2);
    const LONG selected = GetSelRow();
    const LONG rows = GetRowCount();
    // Without rows there is nothing to find, and the remainder below would divide by zero.
    if (rows == 0)
        return selected;
    const int letter = std::toupper(static_cast<unsigned char>(parameter1));
    // From the row after the selection round to it; with the last row or none selected, from the top.
    const LONG first = selected >= 0 && selected < rows - 1 ? selected + 1 : 0;
    // With 5 rows and row 2 selected the search visits 3, 4, 0, 1 and 2. Typing the same letter
    // again thus moves on to the next match, and the selected row itself is tried last.
    for (LONG step = 0; step < rows; ++step)
    {
        const LONG row = (first + step) % rows;
        const std::string name = QualifiedName(Entry(row).recordNumber);
        // The empty test comes first because a name that can't be read has no first character to
        // compare.
        if (!name.empty() && std::toupper(static_cast<unsigned char>(name[0])) == letter)
            return row;
    }
    return selected;
}

void CWLNameTabList::GetDrawRect(TabListDrawRecord* record)
{
    // The base has to fill in the rectangle before the footer's can be shortened.
    CTabList::GetDrawRect(record);
    if (record->kind == kFooterKind)
        record->rect.bottom -= kFooterInset;
}

std::string CWLNameTabList::CellText(LONG row, LONG column) const
{
    if (!IsRow(row))
        return {};
    if (column == kNameColumn)
        return QualifiedName(Entry(row).recordNumber);
    if (column == kAmountColumn)
        return LetterAmountText(Entry(row).amountCents);
    // The check column has no text; its mark is drawn by DrawCell.
    return {};
}

void CWLNameTabList::DrawCell(TabListDrawRecord* record, LONG column, RECT* rect)
{
    if (!IsRow(record->row))
        return;
    if (column == kCheckColumn)
    {
        if (Entry(record->row).mark != 0)
            DrawCheckInRect(record->device, rect, 1);
        return;
    }
    // Works on a copy, so the inset for amounts doesn't alter the caller's rectangle.
    RECT area = *rect;
    if (column == kAmountColumn)
        area.right -= kAmountInset;
    DrawStr(record->device, CellText(record->row, column).c_str(), &area, GetColJust(column));
}

void CWLNameTabList::ToggleMark(LONG row)
{
    if (!IsRow(row))
        return;
    CWLNameInfo& entry = m_entries[static_cast<std::size_t>(row)];
    // Any mark counts as set: 2 turns to 0, and the next toggle gives 1.
    entry.mark = entry.mark == 0 ? 1 : 0;
    const auto marked = std::ranges::count_if(m_entries, [](const CWLNameInfo& e) { return e.mark != 0; });
    FormMgrTag* manager = m_owner ? m_owner->CurrentFormMgr() : nullptr;
    // Without an owner or an open form the mark has still changed; only the buttons are left
    // alone.
    if (!manager)
        return;
    // With 5 names, 3 marked enables both buttons, 0 marked disables UnmarkAll, and 5 marked
    // disables MarkAll.
    if (marked < Count())
    {
        FormMgrEnableObj(manager, WizardObject::MarkAll);
        (marked > 0 ? FormMgrEnableObj : FormMgrDisableObj)(manager, WizardObject::UnmarkAll);
    }
    else
    {
        FormMgrEnableObj(manager, WizardObject::UnmarkAll);
        FormMgrDisableObj(manager, WizardObject::MarkAll);
    }
}

char* CWLNameTabList::GetCellText(LONG row, LONG column)
{
    // A row out of range gives an empty text, so the caller gets an array to free in that case
    // too.
    const std::string text = CellText(row, column);
    // The caller frees the text with delete[].
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
