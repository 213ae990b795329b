// The vendor-item map on the vendor_items table, and the write locks of the list elements that it relates.

#include "include/host/model/vendor_items.h"

#include "host/company/sqlite/database.h"
#include "host/model/element.h"

#include <cstring>
#include <map>
#include <utility>

namespace DMNamelistItemRelation
{
namespace
{

using Host::Sqlite::Statement;

constexpr const char* kSelect = "SELECT vendor_id, item_id, description, cost, part_number, lead_time, minimum_order, "
                                "purchase_unit, notes, alternate, name_type FROM vendor_items ";

Util::Status NotFound()
{
    return Util::Status::Failure(kRelationNotFound, "The vendor and the item have no relation.");
}

void ReadRow(const Statement& row, DBNamelistItemRelation& record)
{
    record = {};
    record.nameId = static_cast<std::int32_t>(row.Integer(0));
    record.itemId = static_cast<std::int32_t>(row.Integer(1));
    CopyField(record.itemDescription, kLongTextBytes, row.Text(2).c_str());
    CopyField(record.itemCost, kNumberBytes, row.Text(3).c_str());
    CopyField(record.manufacturerPartNum, kPartNumberBytes, row.Text(4).c_str());
    CopyField(record.leadTime, kNumberBytes, row.Text(5).c_str());
    CopyField(record.minimumOrderQty, kNumberBytes, row.Text(6).c_str());
    record.purchaseUomId = static_cast<std::int16_t>(row.Integer(7));
    CopyField(record.itemNotes, kLongTextBytes, row.Text(8).c_str());
    record.nameKind = static_cast<std::int16_t>(row.Integer(9));
    record.nameTypeId = static_cast<std::int16_t>(row.Integer(10));
}

Util::Status Store(const DBNamelistItemRelation& record, bool update)
{
    try
    {
        Host::Company& company = Host::Model::OpenCompany();
        Statement write(company.Database(),
                        update
                            ? "UPDATE vendor_items SET description = ?3, cost = ?4, part_number = ?5, lead_time = ?6, "
                              "minimum_order = ?7, purchase_unit = ?8, notes = ?9, alternate = ?10, name_type = ?11 "
                              "WHERE vendor_id = ?1 AND item_id = ?2"
                            : "INSERT INTO vendor_items (vendor_id, item_id, description, cost, part_number, "
                              "lead_time, minimum_order, purchase_unit, notes, alternate, name_type) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        write.Bind(1, std::int64_t{record.nameId}).Bind(2, std::int64_t{record.itemId});
        write.Bind(3, std::string_view(record.itemDescription)).Bind(4, std::string_view(record.itemCost));
        write.Bind(5, std::string_view(record.manufacturerPartNum)).Bind(6, std::string_view(record.leadTime));
        write.Bind(7, std::string_view(record.minimumOrderQty)).Bind(8, std::int64_t{record.purchaseUomId});
        write.Bind(9, std::string_view(record.itemNotes)).Bind(10, std::int64_t{record.nameKind != 0 ? 1 : 0});
        write.Bind(11, std::int64_t{record.nameTypeId});
        write.Run();
        if (company.Database().Changes() != 1)
            return NotFound();
        return {};
    }
    catch (const std::exception& error)
    {
        return Util::Status::Failure(Brov::kSaveRefused, error.what());
    }
}

} // namespace

void CopyField(char* field, std::size_t size, const char* text)
{
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    std::size_t length = text == nullptr ? 0 : std::strlen(text);
    if (length >= size)
    {
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & kContinuationMask) == kContinuation)
            --length;
    }
    if (length > 0)
        std::memcpy(field, text, length);
    field[length] = 0;
}

IDBNamelistItemRelation::IDBNamelistItemRelation() : m_record{} {}

Util::Status IDBNamelistItemRelation::Load(std::int32_t nameId, std::int32_t itemId, void*)
{
    try
    {
        Statement find(Host::Model::OpenCompany().Database(),
                       std::string(kSelect) + "WHERE vendor_id = ?1 AND item_id = ?2");
        find.Bind(1, std::int64_t{nameId}).Bind(2, std::int64_t{itemId});
        if (!find.Step())
            return NotFound();
        ReadRow(find, m_record);
        return {};
    }
    catch (const std::exception& error)
    {
        return Util::Status::Failure(Brov::kSaveRefused, error.what());
    }
}

Util::Status IDBNamelistItemRelation::Add(void*)
{
    return Store(m_record, false);
}

Util::Status IDBNamelistItemRelation::Update(void*)
{
    return Store(m_record, true);
}

Util::Status IDBNamelistItemRelation::BatchLoadVendorListAgainstItem(std::int32_t itemId,
                                                                     std::vector<DBNamelistItemRelation>& relations,
                                                                     void*)
{
    relations.clear();
    try
    {
        Statement all(Host::Model::OpenCompany().Database(), std::string(kSelect) + "WHERE item_id = ?1");
        all.Bind(1, std::int64_t{itemId});
        while (all.Step())
            ReadRow(all, relations.emplace_back());
        return {};
    }
    catch (const std::exception& error)
    {
        return Util::Status::Failure(Brov::kSaveRefused, error.what());
    }
}

void IDBNamelistItemRelation::SetItemDescription(const char* text)
{
    CopyField(m_record.itemDescription, kLongTextBytes, text);
}

void IDBNamelistItemRelation::SetManufacturerPartNum(const char* text)
{
    CopyField(m_record.manufacturerPartNum, kPartNumberBytes, text);
}

void IDBNamelistItemRelation::SetItemCost(const char* text)
{
    CopyField(m_record.itemCost, kNumberBytes, text);
}

void IDBNamelistItemRelation::SetLeadTime(const char* text)
{
    CopyField(m_record.leadTime, kNumberBytes, text);
}

void IDBNamelistItemRelation::SetMinimumOrderQty(const char* text)
{
    CopyField(m_record.minimumOrderQty, kNumberBytes, text);
}

void IDBNamelistItemRelation::SetItemNotes(const char* text)
{
    CopyField(m_record.itemNotes, kLongTextBytes, text);
}

} // namespace DMNamelistItemRelation

namespace
{

constexpr std::int32_t kNameList = 1;
constexpr std::int32_t kItemList = 2;

/// Who holds each element's write lock in this process.
std::map<std::pair<std::int32_t, std::int32_t>, const CListElementLock*>& Holders()
{
    static std::map<std::pair<std::int32_t, std::int32_t>, const CListElementLock*> holders;
    return holders;
}

} // namespace

CListElementLock::CListElementLock(std::int32_t list, std::int32_t recordNumber)
    : m_list(list), m_recordNumber(recordNumber)
{
}

CListElementLock::~CListElementLock()
{
    ReleaseWriteLock();
}

bool CListElementLock::AcquireWriteLock(LockReturnInfoType& holder)
{
    auto [place, taken] = Holders().try_emplace({m_list, m_recordNumber}, this);
    if (!taken && place->second != this)
    {
        holder.lock = m_recordNumber;
        return false;
    }
    m_held = true;
    return true;
}

void CListElementLock::ReleaseWriteLock()
{
    if (!m_held)
        return; // a refused caller gives back nothing: the holder keeps its lock
    Holders().erase({m_list, m_recordNumber});
    m_held = false;
}

CName::CName(std::int32_t recordNumber, std::int32_t) : CListElementLock(kNameList, recordNumber) {}

CItem::CItem(std::int32_t recordNumber, std::int32_t) : CListElementLock(kItemList, recordNumber)
{
    try
    {
        Host::Sqlite::Statement find(Host::Model::OpenCompany().Database(),
                                     "SELECT unit_set, unit, type FROM items WHERE id = ?1");
        find.Bind(1, std::int64_t{recordNumber});
        if (find.Step())
        {
            m_unitSet = find.Text(0);
            m_unit = find.Text(1);
            m_type = static_cast<std::uint32_t>(find.Integer(2));
        }
    }
    catch (const std::exception&)
    {
        // an item that can't be read has no units; the relation's save reports the company file's refusal
    }
}
