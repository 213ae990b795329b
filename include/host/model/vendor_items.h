#pragma once

// The vendor-item map: what a vendor charges and supplies for an item, and whether the vendor is one of the item's
// alternate vendors. Writers hold the vendor and the item under write locks while they store a relation.

#include "include/host/settings/feature_lock.h"
#include "include/host/util/status.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DMNamelistItemRelation
{

inline constexpr std::size_t kLongTextBytes = 4096;
inline constexpr std::size_t kPartNumberBytes = 32;
inline constexpr std::size_t kNumberBytes = 22;
inline constexpr std::size_t kReservedBytes = 20;
/// The code of Load's status when the vendor and item have no relation.
inline constexpr LONG kRelationNotFound = 6042;

/// One stored relation, in its fixed layout.
struct DBNamelistItemRelation
{
    std::int32_t nameId;
    std::int32_t itemId;
    std::int16_t nameTypeId;
    char itemDescription[kLongTextBytes];
    char manufacturerPartNum[kPartNumberBytes];
    char itemCost[kNumberBytes];
    char leadTime[kNumberBytes];
    char minimumOrderQty[kNumberBytes];
    std::int16_t purchaseUomId;
    char itemNotes[kLongTextBytes];
    std::int16_t nameKind; ///< 0 none, 1 alternate vendor
    char reserved[kReservedBytes];
};
static_assert(sizeof(DBNamelistItemRelation) == 8324);
static_assert(offsetof(DBNamelistItemRelation, itemDescription) == 10);
static_assert(offsetof(DBNamelistItemRelation, purchaseUomId) == 4204);
static_assert(offsetof(DBNamelistItemRelation, nameKind) == 8302);

class IDBNamelistItemRelation
{
public:
    IDBNamelistItemRelation();

    /// Fills the object with the stored relation; code kRelationNotFound when there is none.
    Util::Status Load(std::int32_t nameId, std::int32_t itemId, void* transaction);
    Util::Status Add(void* transaction);
    Util::Status Update(void* transaction);
    /// Every stored relation of an item.
    Util::Status BatchLoadVendorListAgainstItem(std::int32_t itemId, std::vector<DBNamelistItemRelation>& relations,
                                                void* transaction);

    std::int32_t GetNameId() const { return m_record.nameId; }
    void SetNameId(std::int32_t id) { m_record.nameId = id; }
    std::int32_t GetItemId() const { return m_record.itemId; }
    void SetItemId(std::int32_t id) { m_record.itemId = id; }
    std::int16_t GetNameTypeId() const { return m_record.nameTypeId; }
    void SetNameTypeId(std::int16_t id) { m_record.nameTypeId = id; }
    std::int16_t GetPurchaseUomId() const { return m_record.purchaseUomId; }
    void SetPurchaseUomId(std::int16_t id) { m_record.purchaseUomId = id; }
    std::int16_t GetNameKind() const { return m_record.nameKind; }
    void SetNameKind(std::int16_t kind) { m_record.nameKind = kind; }
    const char* GetItemDescription() const { return m_record.itemDescription; }
    void SetItemDescription(const char* text);
    const char* GetManufacturerPartNum() const { return m_record.manufacturerPartNum; }
    void SetManufacturerPartNum(const char* text);
    const char* GetItemCost() const { return m_record.itemCost; }
    void SetItemCost(const char* text);
    const char* GetLeadTime() const { return m_record.leadTime; }
    void SetLeadTime(const char* text);
    const char* GetMinimumOrderQty() const { return m_record.minimumOrderQty; }
    void SetMinimumOrderQty(const char* text);
    const char* GetItemNotes() const { return m_record.itemNotes; }
    void SetItemNotes(const char* text);

private:
    DBNamelistItemRelation m_record;
};

/// Copies a text into a fixed field, cut to fit without splitting a character.
void CopyField(char* field, std::size_t size, const char* text);

} // namespace DMNamelistItemRelation

/// A list element that a writer locks while it stores something about it. The lock is the process's: a second
/// holder is refused, and releasing what one never held frees nothing.
class CListElementLock
{
public:
    CListElementLock(std::int32_t list, std::int32_t recordNumber);
    ~CListElementLock();
    CListElementLock(const CListElementLock&) = delete;
    CListElementLock& operator=(const CListElementLock&) = delete;

    bool AcquireWriteLock(LockReturnInfoType& holder);
    void ReleaseWriteLock();
    std::int32_t GetRecNum() const { return m_recordNumber; }

private:
    std::int32_t m_list;
    std::int32_t m_recordNumber;
    bool m_held = false;
};

class CName : public CListElementLock
{
public:
    CName(std::int32_t recordNumber, std::int32_t featureType);
};

class CItem : public CListElementLock
{
public:
    CItem(std::int32_t recordNumber, std::int32_t featureType);
    /// The item's unit set name; empty when it has none.
    const std::string& GetUnitSetName() const { return m_unitSet; }
    /// The item's single unit name; empty when it has none.
    const std::string& GetUnitName() const { return m_unit; }
    std::uint32_t GetItemType() const { return m_type; }

private:
    std::string m_unitSet, m_unit;
    std::uint32_t m_type = 0;
};
