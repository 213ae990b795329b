#pragma once

// The wizard's two check lists of recipients: the customers or jobs with overdue invoices, and the names of a kind.
// A row keeps its mark, the record of its name and, for overdue customers, the overdue total.

#include "include/host/forms/lists.h"

#include <cstdint>
#include <string>
#include <vector>

class CWizWriteLetter;

struct CWLNameInfo
{
    /// 0 not marked; 2 marked by the program; 1 marked by the user's click. Any mark but 0 counts.
    std::uint8_t mark = 0;
    std::int32_t recordNumber = 0;
    std::int64_t amountCents = 0;
};

enum NameMarkMode : std::int16_t
{
    kMarkAdded = 0,
    kMarkAddedToo = 1,
    kLeaveUnmarked = 2,
};

enum NameSort : std::int16_t
{
    kSortByName = 1,
    kSortByAmount = 2,
};

class CWLNameTabList final : public CTabList
{
public:
    static constexpr std::int32_t kFirstCapacity = 128;
    static constexpr std::int32_t kGrowth = 64;

    CWLNameTabList(std::int16_t resourceId, CWizWriteLetter* owner);

    /// Empties the list and makes room for a first set of rows.
    bool Init();
    bool GrowList();
    bool AddName(std::int32_t recordNumber, std::int16_t mode, std::int64_t amountCents = 0);
    bool HasMarkedNames() const;
    void MarkAll(std::uint8_t mark);
    void Sort(std::int16_t sort);
    void AttachToForm(FormMgrTag* manager);
    void Detach();

    std::int16_t ResourceId() const { return m_resourceId; }
    std::int32_t Count() const { return static_cast<std::int32_t>(m_entries.size()); }
    std::int32_t Capacity() const { return m_capacity; }
    const CWLNameInfo& Entry(std::int32_t row) const { return m_entries[static_cast<std::size_t>(row)]; }

    LONG FormMsgHandler(LONG event, LONG parameter1, LONG parameter2) override;
    void GetDrawRect(TabListDrawRecord* record) override;
    LONG GetRowCount() override { return Count(); }
    void DrawCell(TabListDrawRecord* record, LONG column, RECT* rect) override;
    void ToggleMark(LONG row) override;
    char* GetCellText(LONG row, LONG column) override;

    /// "Customer:Job" for a record; empty for one that isn't there.
    static std::string QualifiedName(std::int32_t recordNumber);

private:
    std::string CellText(LONG row, LONG column) const;
    bool IsRow(LONG row) const { return row >= 0 && row < Count(); }

    std::int16_t m_resourceId;
    std::int32_t m_capacity = 0;
    std::vector<CWLNameInfo> m_entries;
    CWizWriteLetter* m_owner;
};
