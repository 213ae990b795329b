/*
 * Stores the terms on which vendors supply items, and the labels of the custom fields of items and
 * names. Relations are held by vendor and item id while records carry full names, so saving
 * resolves the names to ids and reading joins them back. A save replaces the whole row, so a
 * caller that changes one value must pass the others as well.
 */
#include "host/company/company.h"

#include "host/company/sqlite/database.h"
#include "host/company/store/references.h"

namespace Host
{
namespace
{

// ReadVendorItem takes these columns by position, 0 to 10, so a column added in the middle shifts
// those after it. The inner joins leave out a relation whose vendor or item has no row.
constexpr const char* kSelectVendorItems =
    "SELECT v.full_name, i.full_name, r.description, r.cost, r.part_number, r.lead_time, r.minimum_order,"
    " r.purchase_unit, r.notes, r.alternate, r.name_type"
    " FROM vendor_items r JOIN names v ON v.id = r.vendor_id JOIN items i ON i.id = r.item_id";

VendorItemRecord ReadVendorItem(const Sqlite::Statement& row)
{
    VendorItemRecord relation;
    relation.vendor = row.Text(0);
    relation.item = row.Text(1);
    relation.description = row.Text(2);
    // Cost, lead time and minimum order stay text and are not parsed as numbers here.
    relation.cost = row.Text(3);
    relation.partNumber = row.Text(4);
    relation.leadTime = row.Text(5);
    relation.minimumOrder = row.Text(6);
    relation.purchaseUnit = static_cast<std::int32_t>(row.Integer(7));
    relation.notes = row.Text(8);
    relation.alternate = row.Integer(9) != 0;
    relation.nameType = static_cast<std::int32_t>(row.Integer(10));
    return relation;
}

// Gives the id of a name that exists and is a vendor. A name of another kind throws CompanyError,
// so a customer can't be saved as the supplier of an item.
std::int64_t VendorId(Sqlite::Database& database, std::string_view vendor)
{
    const std::optional<std::int64_t> id = Store::ResolveReference(database, Store::kNameReference, vendor);
    Sqlite::Statement kind(database, "SELECT kind FROM names WHERE id = ?1");
    // The 0 is never searched for: when the id is missing, the test below stops at it before Step
    // runs.
    kind.Bind(1, id.value_or(0));
    if (!id || !kind.Step() || kind.Integer(0) != static_cast<std::int64_t>(NameKind::Vendor))
        throw CompanyError("\"" + std::string(vendor) + "\" is not a vendor.");
    return *id;
}

} // namespace

std::vector<VendorItemRecord> Company::VendorItems() const
{
    Sqlite::Statement all(*m_database, std::string(kSelectVendorItems) + " ORDER BY v.full_key, i.full_key");
    std::vector<VendorItemRecord> relations;
    while (all.Step())
        relations.push_back(ReadVendorItem(all));
    return relations;
}

// The result is empty when the vendor or the item is unknown and also when the pair has no
// relation, so a caller can't tell these cases apart.
std::optional<VendorItemRecord> Company::FindVendorItem(std::string_view vendor, std::string_view item) const
{
    const std::optional<std::int64_t> vendorId = Store::FindByKey(*m_database, "names", vendor);
    const std::optional<std::int64_t> itemId = Store::FindByKey(*m_database, "items", item);
    if (!vendorId || !itemId)
        return std::nullopt;
    Sqlite::Statement find(*m_database, std::string(kSelectVendorItems) + " WHERE r.vendor_id = ?1 AND r.item_id = ?2");
    find.Bind(1, *vendorId).Bind(2, *itemId);
    return find.Step() ? std::optional(ReadVendorItem(find)) : std::nullopt;
}

void Company::SaveVendorItem(const VendorItemRecord& relation)
{
    const std::int64_t vendorId = VendorId(*m_database, relation.vendor);
    const std::optional<std::int64_t> itemId =
        Store::ResolveReference(*m_database, Store::kItemReference, relation.item);
    // REPLACE deletes a row that clashes on a unique key and inserts this one, so no value of the
    // earlier row survives. That is why all eleven columns are written.
    Sqlite::Statement write(*m_database,
                            "INSERT OR REPLACE INTO vendor_items (vendor_id, item_id, description, cost, part_number,"
                            " lead_time, minimum_order, purchase_unit, notes, alternate, name_type)"
                            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    write.Bind(1, vendorId).Bind(2, itemId).Bind(3, std::string_view(relation.description));
    write.Bind(4, std::string_view(relation.cost)).Bind(5, std::string_view(relation.partNumber));
    write.Bind(6, std::string_view(relation.leadTime)).Bind(7, std::string_view(relation.minimumOrder));
    write.Bind(8, static_cast<std::int64_t>(relation.purchaseUnit)).Bind(9, std::string_view(relation.notes));
    write.Bind(10, static_cast<std::int64_t>(relation.alternate))
        .Bind(11, static_cast<std::int64_t>(relation.nameType));
    write.Run();
}

// Gives the fields that have a stored row, in order of their numbers. A field's place in the
// result need not be its number: with rows for fields 2 and 5, field 5 is at index 1.
std::vector<CustomFieldRecord> Company::CustomFields() const
{
    Sqlite::Statement all(*m_database, "SELECT field, label, in_use FROM custom_fields ORDER BY field");
    std::vector<CustomFieldRecord> fields;
    while (all.Step())
        fields.push_back({static_cast<int>(all.Integer(0)), all.Text(1), all.Integer(2) != 0});
    return fields;
}

void Company::SaveCustomField(const CustomFieldRecord& field)
{
    // The message spells out the bounds, so it has to change together with kItemCustomFields.
    if (field.field < 0 || field.field >= static_cast<int>(kItemCustomFields))
        throw CompanyError("An item has custom fields 0 to 14, not " + std::to_string(field.field) + ".");
    Sqlite::Statement write(*m_database,
                            "INSERT OR REPLACE INTO custom_fields (field, label, in_use) VALUES (?1, ?2, ?3)");
    write.Bind(1, static_cast<std::int64_t>(field.field)).Bind(2, std::string_view(field.label));
    write.Bind(3, static_cast<std::int64_t>(field.inUse));
    write.Run();
}

std::vector<NameCustomFieldRecord> Company::NameCustomFields() const
{
    Sqlite::Statement all(*m_database, "SELECT field, label, for_customers, for_vendors, for_employees"
                                       " FROM name_custom_fields ORDER BY field");
    std::vector<NameCustomFieldRecord> fields;
    while (all.Step())
        fields.push_back({static_cast<int>(all.Integer(0)), all.Text(1), all.Integer(2) != 0, all.Integer(3) != 0,
                          all.Integer(4) != 0});
    return fields;
}

// The three flags are independent, so one label can serve customers and vendors at once.
void Company::SaveNameCustomField(const NameCustomFieldRecord& field)
{
    if (field.field < 0 || field.field >= static_cast<int>(kNameCustomFields))
        throw CompanyError("A name has custom fields 0 to 29, not " + std::to_string(field.field) + ".");
    Sqlite::Statement write(*m_database, "INSERT OR REPLACE INTO name_custom_fields (field, label, for_customers,"
                                         " for_vendors, for_employees) VALUES (?1, ?2, ?3, ?4, ?5)");
    write.Bind(1, static_cast<std::int64_t>(field.field)).Bind(2, std::string_view(field.label));
    write.Bind(3, static_cast<std::int64_t>(field.forCustomers)).Bind(4, static_cast<std::int64_t>(field.forVendors));
    write.Bind(5, static_cast<std::int64_t>(field.forEmployees));
    write.Run();
}

} // namespace Host
