// Items on the item list of the company file.

#include "include/host/model/items.h"
#include "host/model/element.h"

namespace Host::Model
{
namespace
{

constexpr std::uint32_t kLastItemType = 10;

// A type passes only if it is listed here and doesn't exceed kLastItemType, so a new item type
// needs its own case and a bound that is at least its value.
bool IsItemType(std::uint32_t type)
{
    switch (static_cast<ItemType>(type))
    {
    case ItemType::Service:
    case ItemType::InventoryPart:
    case ItemType::NonInventoryPart:
    case ItemType::OtherCharge:
    case ItemType::Subtotal:
    case ItemType::Discount:
    case ItemType::Payment:
    case ItemType::SalesTaxItem:
        return type <= kLastItemType;
    }
    return false;
}

// The result always holds a value: an amount of zero is stored as zero, not as unset.
std::optional<Cents> OptionalCents(const BalType& amount)
{
    return amount.cents;
}

// Setters change the pending record, and Element's Save hands a copy of it to Write.
// WritesKeysOnly must stay false here, because Write clears stock fields: on the pending edit
// itself, a failed save would lose what the user had set.
class Item final : public Element<Brov::EDLItem, ItemRecord>
{
public:
    explicit Item(ItemRecord&& stored) : Element(kItemList, std::move(stored), true) {}

    Util::Status GetItemType(std::uint32_t* type) const override
    {
        // The type comes from the pending edit, so a type that was set but not yet saved is what
        // the caller gets.
        if (type == nullptr)
            return Brov::InvalidValue("No place for the type.");
        *type = static_cast<std::uint32_t>(Pending().type);
        return {};
    }
    Util::Status SetItemType(std::uint32_t type) override
    {
        // The check comes before Pending(), so an unknown type leaves the edit as it was.
        if (!IsItemType(type))
            return Brov::InvalidValue("Unknown item type.");
        Pending().type = static_cast<ItemType>(type);
        return {};
    }
    Util::Status SetReimbursableCharge(bool v) override
    {
        Pending().reimbursable = v;
        return {};
    }
    Util::Status SetAmountsIncludeTax(bool v) override
    {
        Pending().amountsIncludeTax = v;
        return {};
    }
    Util::Status SetDescription(const Brov::Text& t) override { return SetText(&ItemRecord::description, t); }
    Util::Status SetSalesTaxItemDescription(const Brov::Text& t) override
    {
        // This is the same field that SetDescription writes; when both are called, the later text
        // stays.
        return SetText(&ItemRecord::description, t);
    }
    Util::Status SetSalesTaxCode(const Brov::Text& t) override { return SetText(&ItemRecord::taxCode, t); }
    Util::Status SetIncomeAccount(const Brov::Text& t) override { return SetText(&ItemRecord::incomeAccount, t); }
    Util::Status SetExpenseAccount(const Brov::Text& t) override { return SetText(&ItemRecord::expenseAccount, t); }
    Util::Status SetAssetAccount(const Brov::Text& t) override
    {
        // The flag only ever turns on here: clearing the account afterwards doesn't take it back,
        // only a restart does. The same holds for the quantity and the total value.
        m_inventoryOnly = m_inventoryOnly || !t.IsEmpty();
        return SetText(&ItemRecord::assetAccount, t);
    }
    Util::Status SetUseDepositToAccount(std::int32_t use) override
    {
        Pending().usesDepositTo = use != 0;
        return {};
    }
    Util::Status SetPurchaseDescription(const Brov::Text& t) override
    {
        return SetText(&ItemRecord::purchaseDescription, t);
    }
    Util::Status SetQuantityOnHand(const BalType& q) override
    {
        // The quantity is compared as text; "0" and an empty text count as no stock and raise no
        // warning.
        m_inventoryOnly = m_inventoryOnly || (q.quantity != "0" && !q.quantity.empty());
        Pending().quantityOnHand = q.quantity;
        return {};
    }
    Util::Status SetCost(const BalType& amount) override
    {
        Pending().cost = OptionalCents(amount);
        return {};
    }
    Util::Status SetPreferredVendor(const Brov::Text& t) override { return SetText(&ItemRecord::preferredVendor, t); }
    Util::Status SetTaxAgency(const Brov::Text& t) override { return SetText(&ItemRecord::taxAgency, t); }
    Util::Status SetPrice(const BalType& amount) override
    {
        // Unlike the cost, the price is kept as text, formatted from the cents.
        Pending().price = FormatPlainMoney(amount.cents);
        return {};
    }
    Util::Status SetReorderPoint(const BalType& q) override
    {
        Pending().reorderPoint = q.quantity;
        return {};
    }
    Util::Status SetTotalValue(const BalType& amount) override
    {
        m_inventoryOnly = m_inventoryOnly || amount.cents != 0;
        Pending().totalValue = OptionalCents(amount);
        return {};
    }
    Util::Status SetAsOfDate(DateType32 date) override
    {
        Pending().asOfDate = Date::FromDays(date);
        return {};
    }
    Util::Status SetPaymentMethod(const Brov::Text& t) override { return SetText(&ItemRecord::paymentMethod, t); }
    Util::Status SetManufacturerPartNumber(const Brov::Text& t) override { return SetText(&ItemRecord::partNumber, t); }
    Util::Status SetCustomField(std::int32_t index, const Brov::Text& t) override
    {
        // Indexes start at 0, so the last valid one is kItemCustomFields - 1.
        if (index < 0 || static_cast<std::size_t>(index) >= kItemCustomFields)
            return Brov::InvalidValue("An item has fifteen custom fields.");
        Pending().custom[static_cast<std::size_t>(index)] = Str(t);
        return {};
    }
    Util::Status SetUnitOfMeasureSet(const Brov::Text& t, std::int32_t) override
    {
        return SetText(&ItemRecord::unitSet, t);
    }
    Util::Status SetUnitOfMeasure(const Brov::Text& t) override { return SetText(&ItemRecord::unit, t); }

protected:
    void Write(Company& company, ItemRecord& record, bool) override
    {
        if (record.type != ItemType::InventoryPart)
        {
            // Stock belongs to inventory parts alone: what was set for another type is left out, with a warning.
            record.assetAccount.clear();
            record.quantityOnHand.clear();
            record.totalValue.reset();
        }
        // The record is Save's copy, and once stored it becomes the element's stored record. A
        // later edit therefore starts without the stock values that were left out above.
        company.SaveItem(record);
    }
    // Save asks this after Write but before Restart, while the flag and the pending type still
    // stand. A service item given an asset account is saved without it and answers with the
    // warning code; if its type was changed to inventory part before the save, the account is kept
    // and the answer is 0.
    LONG NotApplicable() const override
    {
        return m_inventoryOnly && Pending().type != ItemType::InventoryPart ? Brov::kItemFieldNotApplicable : 0;
    }
    // Runs on BeginEdit, CancelEdit and after a successful save. The call made by Element's
    // constructor doesn't reach this override, since the Item part doesn't exist yet; the member's
    // initializer covers that case.
    void OnRestart() override { m_inventoryOnly = false; }

private:
    bool m_inventoryOnly = false;
};

} // namespace
} // namespace Host::Model

namespace Brov
{

// Success means that the item exists. Having no open company file is reported as a refusal,
// because OpenCompany throws inside the try.
Util::Status EDLItem::IsExistedName(const Text& fullName)
{
    try
    {
        if (Host::Model::OpenCompany().FindItem(Host::Model::Str(fullName)))
            return {};
    }
    catch (const Host::CompanyError& error)
    {
        return Host::Model::Refused(error);
    }
    return InvalidValue("No item of that name exists.");
}

// The pointer is cleared before the look-up, so a missing item or a refusal leaves the caller with
// null. On success the caller holds the only pointer to the new object.
Util::Status EDLItem::Create(EDLItem** item, const Text& fullName, EDLConfirm*)
{
    if (item == nullptr)
        return InvalidValue("No place for the object.");
    *item = nullptr;
    try
    {
        std::optional<Host::ItemRecord> found = Host::Model::OpenCompany().FindItem(Host::Model::Str(fullName));
        if (!found)
            return InvalidValue(("There is no item \"" + Host::Model::Str(fullName) + "\".").c_str());
        *item = new Host::Model::Item(std::move(*found));
        return {};
    }
    catch (const Host::CompanyError& error)
    {
        return Host::Model::Refused(error);
    }
}

// Makes a blank item without touching the company file, so a missing file first shows when the
// item is saved. A wrong id is refused with the caller's pointer left unchanged.
Util::Status EDLItem::Create(EDLItem** item, std::int64_t id, EDLConfirm*)
{
    if (item == nullptr || id != kNewElementId)
        return InvalidValue("A new element is made with the new element's id.");
    *item = new Host::Model::Item(Host::ItemRecord{});
    return {};
}

} // namespace Brov
