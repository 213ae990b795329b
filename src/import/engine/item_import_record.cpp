/*
 * Checks the columns of an item row and writes them to an EDLItem, either the one stored under the
 * row's name or a new one. A table of checks by field id decides which texts pass, and SetField
 * turns an accepted text into the matching setter call. CreateApi supplies the element that
 * SetField fills, so it has to run first. The type field belongs before the others, because the
 * item's current type decides what several of them do. Vendors and tax agencies that a row refers
 * to are made along the way when their names are unknown.
 */
#include "src/import/engine/item_import_record.h"

#include "include/host/model/accounts.h"
#include "include/host/model/items.h"
#include "include/host/model/names.h"
#include "include/platform/windows/hresult.h"
#include "src/import/engine/account_import_record.h"
#include "src/import/engine/import_text.h"

namespace
{

using Brov::EDLItem;

constexpr std::uint32_t kInventoryPart = 1;
constexpr std::uint32_t kSubtotal = 6;
constexpr std::uint32_t kPayment = 9;
constexpr std::uint32_t kSalesTaxItem = 10;
// Matches no value in kItemTypes, so a type that could not be read is not mistaken for a real one;
// 0 would not do, since it means SERVICE.
constexpr std::uint32_t kUnsetType = 10000;
constexpr std::uint16_t kFirstCustomBlockEnd = 26;
constexpr std::uint16_t kFirstCustomField = 22;
// Subtracting 27 lets the second block carry on where the first ends: field 26 is custom index 4
// and field 32 is index 5.
constexpr std::uint16_t kSecondCustomOffset = 27;
/// Offered in the item lists of the extended tax models.
constexpr std::uint16_t kAmountsIncludeTaxField = 29;

struct ItemTypeName
{
    const char* text;
    std::uint32_t value;
};

// The numbers go straight to SetItemType and are compared with what GetItemType answers, so they
// must stay the host's own values.
constexpr ItemTypeName kItemTypes[] = {
    {"SERVICE", 0},  {"INVENTORY PART", 1}, {"NON-INVENTORY PART", 3}, {"OTHER CHARGE", 5}, {"SUBTOTAL", 6},
    {"DISCOUNT", 8}, {"PAYMENT", 9},        {"SALES TAX ITEM", 10},
};
// Kept apart from unknown words so that ParseItemType can answer a different error for a type that
// exists but can't be imported.
constexpr const char* kUnimportableTypes[] = {"GROUP", "INVENTORY ASSEMBLY", "FIXED ASSET", "SALES TAX GROUP"};

// Drops the unused first parameter to fit the validator signature of the check table; true asks
// for the rules of a unit set name, false in Unit for those of a single unit.
Util::Status UnitSet(Brov::Text*, const Brov::Text& text)
{
    return EDLItem::ValidateUnitOfMeasureName(text, true);
}

Util::Status Unit(Brov::Text*, const Brov::Text& text)
{
    return EDLItem::ValidateUnitOfMeasureName(text, false);
}

// Each row covers the ids from its first number to its second, so 6 to 9 share the account check.
// Ids 27 and 28 have no row, and SetField refuses them too. A new field needs both a row here and
// a case there.
const FieldChecks kChecks = {
    {1, 1, FieldCheck::kOwn},
    {2, 2, FieldCheck::kValidator, &Brov::EDLBaseListElement::ValidateFullyQualifiedName},
    {3, 3, FieldCheck::kYesNo, nullptr, nullptr, ImportError::kBadData},
    {4, 4, FieldCheck::kValidator, &EDLItem::ValidateLongDescription},
    {5, 5, FieldCheck::kValidatorIfText, &Brov::EDLSalesTaxCode::ValidateName},
    {6, 9, FieldCheck::kValidatorIfText, &Brov::EDLAccount::ValidateFullyQualifiedName},
    {10, 10, FieldCheck::kValidator, &EDLItem::ValidatePurchaseDescription},
    {11, 11, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, true, kLegalQuantity},
    {12, 12, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, true, kLegalCost},
    {13, 14, FieldCheck::kValidatorIfText, &EDLItem::ValidateName},
    {15, 15, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, false, kLegalRate},
    {16, 16, FieldCheck::kActiveStatus, nullptr, nullptr, ImportError::kBadData},
    {17, 17, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, false, kLegalQuantity},
    {18, 18, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, true, kLegalCost},
    {19, 19, FieldCheck::kDate, nullptr, nullptr, ImportError::kBadDate, true},
    {20, 20, FieldCheck::kValidatorIfText, &EDLItem::ValidateName},
    {21, 21, FieldCheck::kValidator, &EDLItem::ValidateManPartNum},
    {22, 26, FieldCheck::kValidator, &EDLItem::ValidateCustomFieldData},
    {29, 29, FieldCheck::kYesNo, nullptr, nullptr, ImportError::kBadData},
    {30, 30, FieldCheck::kValidatorIfText, &UnitSet},
    {31, 31, FieldCheck::kValidatorIfText, &Unit},
    {32, 41, FieldCheck::kValidator, &EDLItem::ValidateCustomFieldData},
};

/// Sets a vendor on the item, making it first when no name of that name exists.
Util::Status SetVendorMadeOnDemand(ItemImportRecord& record, const Util::TString<char>& text,
                                   Util::Status (EDLItem::*set)(const Brov::Text&), EDLItem* item)
{
    // The test asks EDLName, not EDLVendor, so a vendor is made only when the name is unknown
    // there. Blank text skips this and goes to the setter as it is.
    if (!text.IsEmpty() && Brov::EDLName::IsExistedName(text).Failed())
    {
        Brov::EDLVendor* made = nullptr;
        Util::Status created = Brov::EDLVendor::Create(&made, Brov::kNewElementId, nullptr);
        // Takes ownership before the status is tested, so an element handed back by a failing
        // Create is still freed.
        const std::unique_ptr<Brov::EDLVendor> vendor(made);
        if (created.Failed())
            return created;
        if (Util::Status saved = record.SaveNamedElement(vendor.get(), text); saved.Failed())
            return saved;
    }
    return (item->*set)(text);
}

} // namespace

// A null or blank text gives kBlank. "SUBTOTAL" writes 6 and gives 0, "GROUP" gives
// kUnsupportedItemType, and a word in neither list gives kBadItemType. The output is written only
// on success and may be null when the caller just wants the check.
std::uint16_t ItemImportRecord::ParseItemType(const char* text, std::uint32_t* type)
{
    if (text == nullptr || *text == 0)
        return ImportError::kBlank;
    for (const ItemTypeName& known : kItemTypes)
        if (SameText(known.text, text))
        {
            if (type != nullptr)
                *type = known.value;
            return 0;
        }
    for (const char* unimportable : kUnimportableTypes)
        if (SameText(unimportable, text))
            return ImportError::kUnsupportedItemType;
    return ImportError::kBadItemType;
}

Util::Status ItemImportRecord::CreateDefaultAccounts()
{
    const std::pair<const char*, const char*> kDefaults[] = {
        {"Sales Income", "Income"}, {"Cost of Goods Sold", "Cost of Goods Sold"}, {"Inventory Asset", "Other Asset"}};
    bool allMade = true;
    // The call stands before allMade in the condition, so a failure does not keep the remaining
    // accounts from being tried.
    for (const auto& [name, type] : kDefaults)
        allMade = AccountImportRecord::CreateAccountIfMissing(name, type).Succeeded() && allMade;
    return allMade ? Util::Status() : Util::Status::Failure(E_FAIL, "The default accounts could not be made.");
}

const FieldChecks& ItemImportRecord::Checks() const
{
    return kChecks;
}

// Ignores the field id because field 1 is the one row of the table marked kOwn.
Util::Status ItemImportRecord::OwnCheck(std::uint16_t, const Util::TString<char>& text)
{
    return ErrorStatus(ParseItemType(text.c_str(), nullptr));
}

bool ItemImportRecord::IsExisted()
{
    return IsExistedByName(kNameField, &EDLItem::IsExistedName);
}

bool ItemImportRecord::IsMultiLineField(std::uint16_t fieldId) const
{
    return fieldId == 4 || fieldId == 10;
}

// Answers false only for a failed type or name, the two fields without which the rest of the row
// has no item to describe.
bool ItemImportRecord::OnFieldError(std::uint16_t fieldId, const Util::Status& status)
{
    return (fieldId != kTypeField && fieldId != kNameField) || !status.Failed();
}

Util::Status ItemImportRecord::CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api)
{
    EDLItem* item = nullptr;
    const ImportFieldData* name = FindField(kNameField);
    // An existing item is opened by its name so that the row changes it; otherwise the new element
    // id starts a fresh one.
    Util::Status created = IsExisted() && name != nullptr ? EDLItem::Create(&item, name->GetValue(), nullptr)
                                                          : EDLItem::Create(&item, Brov::kNewElementId, nullptr);
    // Ownership passes to the caller even when the status returned below is a failure.
    api.reset(item);
    return created;
}

Util::Status ItemImportRecord::SetField(Brov::EDLBaseListElement* api, std::uint16_t id,
                                        const Util::TString<char>& text)
{
    auto* item = ApiAs<EDLItem>(api);
    if (item == nullptr || id == 0 || id > kLastField)
        return InvalidArgument();
    // The type as it stands on the item now, before this field is written. Fields 4, 5, 9, 14 and
    // 20 depend on it, so the row's own type counts for them only if field 1 was set earlier.
    std::uint32_t type = kUnsetType;
    item->GetItemType(&type);
    DateType32 date = 0;
    bool flag = false;
    switch (id)
    {
    case 1: {
        std::uint32_t wanted = 0;
        ParseItemType(text.c_str(), &wanted);
        // Read again with its status, because a type that can't be read must not slip past the
        // test for inventory parts.
        std::uint32_t current = kUnsetType;
        if (Util::Status got = item->GetItemType(&current); got.Failed())
            return got;
        // An inventory part keeps its type: its stock and its postings depend on it.
        if (IsExisted() && current == kInventoryPart && wanted != kInventoryPart)
            return ErrorStatus(ImportError::kInventoryTypeChange);
        return item->SetItemType(wanted);
    }
    case 2: {
        Util::TString<char> name, parent;
        SplitFullName(text, name, parent);
        Util::Status named = item->SetName(name);
        return named.Failed() ? named : item->SetParentName(parent);
    }
    case 3:
        if (text.IsEmpty())
            return {};
        ParseYesNo(&text, &flag);
        return item->SetReimbursableCharge(flag);
    case 4:
        return type == kSalesTaxItem ? item->SetSalesTaxItemDescription(text) : item->SetDescription(text);
    case 5:
        // These types, and an item whose type is unknown, take no sales tax code here; the column
        // is passed over without an error.
        if (type == kSubtotal || type == kPayment || type == kSalesTaxItem || type == kUnsetType)
            return {};
        return item->SetSalesTaxCode(text);
    case 6:
        return text.IsEmpty() ? Util::Status() : item->SetIncomeAccount(text);
    case 7:
        return text.IsEmpty() ? Util::Status() : item->SetExpenseAccount(text);
    case 8:
        return text.IsEmpty() ? Util::Status() : item->SetAssetAccount(text);
    case 9: {
        // The deposit account of a payment item is stored as its income account, and the flag set
        // afterwards marks that use.
        if (text.IsEmpty() || type != kPayment)
            return {};
        Util::Status set = item->SetIncomeAccount(text);
        return set.Failed() ? set : item->SetUseDepositToAccount(1);
    }
    case 10:
        return item->SetPurchaseDescription(text);
    case 11:
        // A blank quantity leaves an existing item's stock alone, while a new item still gets the
        // parsed blank; the total value in field 18 works the same way.
        if (text.IsEmpty() && IsExisted())
            return {};
        return item->SetQuantityOnHand(ParseQuantity(text));
    case 12:
        return item->SetCost(ParseAmount(text));
    case 13:
        return SetVendorMadeOnDemand(*this, text, &EDLItem::SetPreferredVendor, item);
    case 14:
        return type == kSalesTaxItem ? SetVendorMadeOnDemand(*this, text, &EDLItem::SetTaxAgency, item)
                                     : Util::Status();
    case 15:
        return item->SetPrice(ParseAmount(text));
    case 16:
        if (text.IsEmpty())
            return {};
        ParseActiveStatus(&text, &flag);
        return item->SetInactive(flag);
    case 17:
        return item->SetReorderPoint(ParseQuantity(text));
    case 18:
        if (text.IsEmpty() && IsExisted())
            return {};
        return item->SetTotalValue(ParseAmount(text));
    case 19:
        if (text.IsEmpty())
            return {};
        ParseDate(text, &date);
        return item->SetAsOfDate(date);
    case 20:
        return type == kPayment ? item->SetPaymentMethod(text) : Util::Status();
    case 21:
        return item->SetManufacturerPartNumber(text);
    case kAmountsIncludeTaxField:
        if (text.IsEmpty())
            return {};
        ParseYesNo(&text, &flag);
        return item->SetAmountsIncludeTax(flag);
    case 30:
        return text.IsEmpty() ? Util::Status() : item->SetUnitOfMeasureSet(text, 1);
    case 31:
        return text.IsEmpty() ? Util::Status() : item->SetUnitOfMeasure(text);
    default:
        // The first block maps fields 22 to 26 to custom indexes 0 to 4.
        if (id >= kFirstCustomField && id <= kFirstCustomBlockEnd)
            return item->SetCustomField(id - kFirstCustomField, text);
        // The second block starts at 32, because 27 + 4 is 31 and the test is strict: 32 gives
        // index 5 and 41 gives 14.
        if (id > kSecondCustomOffset + 4 && id <= kLastField)
            return item->SetCustomField(id - kSecondCustomOffset, text);
        return InvalidArgument();
    }
}
