/*
 * Imports rows that link a vendor to an item, storing cost, part number, lead time, unit and notes
 * in a relation record. Checking a row looks up both elements and keeps their ids, which the later
 * checks, the existence test and the writing all share. The existence test loads a stored
 * relation, and that decides whether Import fills the loaded record or a new one. Save follows
 * Import: it locks the vendor and the item, checks the limit on alternates again, and then updates
 * or adds. Changing the vendor or item text drops the findings made from the old text.
 */
#include "src/import/engine/vendor_item_import_record.h"

#include "include/host/model/items.h"
#include "include/host/model/names.h"
#include "include/host/settings/preferences.h"
#include "include/platform/windows/hresult.h"
#include "src/import/engine/import_text.h"

#include <algorithm>
#include <cstring>

namespace
{

using namespace DMNamelistItemRelation;

constexpr std::uint16_t kVendorField = 1;
constexpr std::uint16_t kItemField = 2;
constexpr std::uint16_t kCostField = 4;
constexpr std::uint16_t kUnitSetField = 7;
constexpr std::uint16_t kUnitField = 8;
constexpr std::uint16_t kVendorTypeField = 10;
// The two item types that may be linked to a vendor; CheckField refuses the others.
constexpr std::uint32_t kInventoryPart = 1;
constexpr std::uint32_t kNonInventoryPart = 3;
// The limit counts alternate vendors of one item; relations of another kind don't use it up.
constexpr std::size_t kMostAlternates = 4;
constexpr std::int16_t kAlternate = 1;
constexpr std::int16_t kNameTypeVendor = 1;
constexpr std::int32_t kFeatureType = 1;
/// The unit id stored for the item's own unit: the map keeps one purchase unit per relation.
constexpr std::int32_t kItemUnit = 1;

// The amounts are stored as text, so the commas that the check lets through are taken out:
// "1,250.50" becomes "1250.50".
std::string WithoutGroupSeparators(const Util::TString<char>& text)
{
    std::string plain(ViewOf(text));
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    return plain;
}

} // namespace

bool VendorItemImportRecord::IsMultiLineField(std::uint16_t fieldId) const
{
    return fieldId == 3 || fieldId == 9;
}

// A failed vendor, item, unit set or unit answers false and ends the row in Import. A failure in
// another field answers true, so the rest of the row can go on.
bool VendorItemImportRecord::OnFieldError(std::uint16_t fieldId, const Util::Status& status)
{
    const bool stops =
        fieldId == kVendorField || fieldId == kItemField || fieldId == kUnitSetField || fieldId == kUnitField;
    return !stops || !status.Failed();
}

// Ids, purchase unit and load failure were all derived from the old vendor or item text, so they
// are reset together.
void VendorItemImportRecord::ForgetFindings()
{
    ImportRecord::ForgetFindings();
    m_vendorFound = m_itemFound = false;
    m_vendorId = m_itemId = 0;
    m_purchaseUnitId = 0;
    m_loadFailure.SetSuccess();
    // The unit and the vendor type were checked against the vendor and item found before: they are checked again.
    for (auto& field : m_fields)
        if (const std::uint16_t id = field.GetFieldId();
            id == kUnitSetField || id == kUnitField || id == kVendorTypeField)
            field.SetValidated(false);
}

// Lets a check that needs both ids run whatever the order of the columns. A lookup that fails is
// not reported here: its id stays 0, and the vendor or item field carries the error from its own
// check.
void VendorItemImportRecord::FindRowElements()
{
    if (const ImportFieldData* item = FindField(kItemField); item != nullptr && !m_itemFound)
        LookupItem(item->GetValue());
    if (const ImportFieldData* vendor = FindField(kVendorField); vendor != nullptr && !m_vendorFound)
        LookupVendor(vendor->GetValue());
}

Util::Status VendorItemImportRecord::LookupVendor(const Util::TString<char>& name)
{
    // The status of Create is not looked at; a pointer still null afterwards is what counts as not
    // found.
    Brov::EDLVendor* made = nullptr;
    Brov::EDLVendor::Create(&made, name, nullptr);
    const std::unique_ptr<Brov::EDLVendor> vendor(made);
    if (!vendor)
        return ErrorStatus(ImportError::kVendorNotFound);
    std::int64_t id = 0;
    vendor->GetId(&id);
    m_vendorId = static_cast<std::int32_t>(id);
    m_vendorFound = true;
    return {};
}

Util::Status VendorItemImportRecord::LookupItem(const Util::TString<char>& name)
{
    Brov::EDLItem* made = nullptr;
    Brov::EDLItem::Create(&made, name, nullptr);
    const std::unique_ptr<Brov::EDLItem> item(made);
    // As for vendors, no element means no such item, and the id and the found mark stay unchanged.
    if (!item)
        return ErrorStatus(ImportError::kItemNotFound);
    std::int64_t id = 0;
    item->GetId(&id);
    m_itemId = static_cast<std::int32_t>(id);
    m_itemFound = true;
    return {};
}

// Accepts "alternate", "none" and blank. Only "alternate" takes a place among the item's
// alternates, so only then are the ids looked up and the places counted.
Util::Status VendorItemImportRecord::CheckVendorType(const Util::TString<char>& text)
{
    const bool alternate = SameText(text.c_str(), "alternate");
    if (!text.IsEmpty() && !alternate && !SameText(text.c_str(), "none"))
        return ErrorStatus(ImportError::kVendorType);
    if (!alternate)
        return {};
    FindRowElements();
    return CheckRoomForAlternate(m_itemId, m_vendorId);
}

Util::Status VendorItemImportRecord::CheckRoomForAlternate(std::int32_t itemId, std::int32_t vendorId) const
{
    std::vector<DBNamelistItemRelation> relations;
    IDBNamelistItemRelation map;
    // A list that can't be loaded is an error, not an empty list, as the limit could not be
    // judged.
    if (Util::Status loaded = map.BatchLoadVendorListAgainstItem(itemId, relations, nullptr); loaded.Failed())
        return loaded;
    // Only a row that adds an alternate vendor can overfill the list; one already among them may change.
    const auto others = std::count_if(relations.begin(), relations.end(), [vendorId](const DBNamelistItemRelation& r) {
        return r.nameKind == kAlternate && r.nameId != vendorId;
    });
    // With four other alternates the row is refused. If this vendor is itself one of the four,
    // three others are counted and the row passes.
    return static_cast<std::size_t>(others) >= kMostAlternates ? ErrorStatus(ImportError::kFourAlternates)
                                                               : Util::Status();
}

// The file can't choose a unit freely: the text has to agree with the item's own unit. An item
// without a unit accepts only blank text, and an item with one requires that very name.
Util::Status VendorItemImportRecord::CheckPurchaseUnit(const Util::TString<char>& text, bool isSet)
{
    // Cleared first, so that a check that fails below leaves no unit for SetField to store.
    m_purchaseUnitId = 0;
    FindRowElements();
    const CItem item(m_itemId, kFeatureType);
    const std::string& unit = isSet ? item.GetUnitSetName() : item.GetUnitName();
    if (unit.empty())
        return text.IsEmpty() ? Util::Status() : ErrorStatus(ImportError::kSameUnit);
    if (text.IsEmpty())
        return ErrorStatus(ImportError::kPurchaseUnit);
    if (!SameText(unit.c_str(), text.c_str()))
        return ErrorStatus(ImportError::kSameUnit);
    m_purchaseUnitId = kItemUnit;
    return {};
}

Util::Status VendorItemImportRecord::CheckFits(const Util::TString<char>& text, std::size_t bytes)
{
    // The comparison is strict, which leaves one byte for the terminator: with 10 bytes, 9
    // characters fit and 10 do not.
    return text.GetLength() < bytes ? Util::Status() : ErrorStatus(ImportError::kTooLong);
}

Util::Status VendorItemImportRecord::CheckField(std::uint16_t id, const Util::TString<char>& text,
                                                bool* openingBalanceFailed)
{
    if (id == 0 || id > kLastField)
        return InvalidArgument();
    Util::Status result;
    switch (id)
    {
    case kVendorField:
        result = Brov::EDLBaseListElement::ValidateName(nullptr, text);
        // Looked up only once per text; the found mark avoids opening the vendor again on a later
        // check.
        if (result.Succeeded() && !m_vendorFound)
            result = LookupVendor(text);
        break;
    case kItemField: {
        result = Brov::EDLBaseListElement::ValidateFullyQualifiedName(nullptr, text);
        if (result.Succeeded() && !m_itemFound)
            result = LookupItem(text);
        // The type can be asked for only after the lookup has filled m_itemId.
        if (result.Succeeded())
        {
            const CItem item(m_itemId, kFeatureType);
            if (item.GetItemType() != kInventoryPart && item.GetItemType() != kNonInventoryPart)
                result = ErrorStatus(ImportError::kItemTypeForVendor);
        }
        break;
    }
    case 3:
    case 9:
        result = Brov::EDLItem::ValidateLongDescription(nullptr, text);
        if (result.Succeeded())
            result = CheckFits(text, kLongTextBytes);
        break;
    case kCostField:
        // LegalAmount answers a negative number for a text that is no legal amount; a legal one
        // must still fit the stored text.
        result = LegalAmount(text.c_str(), kLegalCost, 0) < 0 ? ErrorStatus(ImportError::kBadAmount)
                                                              : CheckFits(text, kNumberBytes);
        if (result.Failed() && openingBalanceFailed != nullptr)
            *openingBalanceFailed = true;
        break;
    case 5:
        result = Brov::EDLItem::ValidateManPartNum(nullptr, text);
        if (result.Succeeded())
            result = CheckFits(text, kPartNumberBytes);
        break;
    case 6:
        // Lead time is held to the same limits as a cost but reports its own error.
        result = LegalAmount(text.c_str(), kLegalCost, 0) < 0 ? ErrorStatus(ImportError::kLeadTime)
                                                              : CheckFits(text, kNumberBytes);
        break;
    case kUnitSetField:
    case kUnitField:
        result = Brov::EDLItem::ValidateUnitOfMeasureName(text, id == kUnitSetField);
        // Blank text goes on even if the name validator refuses it, because blank is the right
        // answer for an item without a unit.
        if (result.Succeeded() || text.IsEmpty())
            result = CheckPurchaseUnit(text, id == kUnitSetField);
        break;
    case kVendorTypeField:
        result = CheckVendorType(text);
        break;
    default:
        break;
    }
    return result;
}

// Runs through all fields without stopping at the first failure, so that each one has its status
// to show.
bool VendorItemImportRecord::Validate(bool* openingBalanceFailed)
{
    if (openingBalanceFailed != nullptr)
        *openingBalanceFailed = false;
    bool valid = true;
    for (auto& field : m_fields)
    {
        // Fields checked before keep their status; ForgetFindings clears the mark on those that
        // depend on a changed vendor or item.
        if (!field.IsValidated())
        {
            field.SetStatus(CheckField(field.GetFieldId(), field.GetValue(), nullptr));
            field.SetValidated(true);
        }
        if (field.GetStatus().Failed())
        {
            valid = false;
            // Taken from the stored status, so a cost that failed in an earlier check is reported
            // as well.
            if (openingBalanceFailed != nullptr && field.GetFieldId() == kCostField)
                *openingBalanceFailed = true;
        }
    }
    SetHasErrors(!valid);
    return valid;
}

Util::Status VendorItemImportRecord::ValidateField(std::uint16_t fieldId)
{
    ImportFieldData* field = FindField(fieldId);
    if (field == nullptr)
        return InvalidArgument();
    // A corrected vendor or item is another element: what was found for the old text no longer holds.
    if (fieldId == kVendorField || fieldId == kItemField)
        ForgetFindings();
    // Checks again even if the field was validated before, since its text may have been corrected
    // since.
    Util::Status status = CheckField(fieldId, field->GetValue(), nullptr);
    field->SetStatus(status);
    field->SetValidated(true);
    SetHasErrors(status.Failed());
    return status;
}

bool VendorItemImportRecord::IsExisted()
{
    // The answer is worked out once and kept in the flags, so later calls from SetField and Save
    // do not load the relation again.
    if ((m_flags & kExistenceTested) != 0)
        return (m_flags & kExists) != 0;
    // Marked before the work starts, so the early returns below are remembered as "does not exist"
    // too.
    m_flags |= kExistenceTested;
    ImportFieldData* vendor = FindField(kVendorField);
    ImportFieldData* item = FindField(kItemField);
    if (vendor == nullptr || item == nullptr)
        return false;
    for (ImportFieldData* field : {vendor, item})
        if (!field->IsValidated())
        {
            field->SetStatus(CheckField(field->GetFieldId(), field->GetValue(), nullptr));
            field->SetValidated(true);
        }
    if (vendor->GetStatus().Failed() || item->GetStatus().Failed())
        return false;
    // A field can be validated while its element is no longer known: ValidateField on the item
    // forgets both findings but looks up only the item, so the vendor is found again here.
    if ((!m_vendorFound && LookupVendor(vendor->GetValue()).Failed()) ||
        (!m_itemFound && LookupItem(item->GetValue()).Failed()))
        return false;
    const Util::Status loaded = m_existing.Load(m_vendorId, m_itemId, nullptr);
    if (loaded.Failed())
    {
        // Only "no such relation" makes the row a new one; a relation that can't be read must not be added again.
        if (loaded.Code() != kRelationNotFound)
            m_loadFailure = loaded;
        return false;
    }
    m_flags |= kExists;
    return true;
}

DMNamelistItemRelation::IDBNamelistItemRelation& VendorItemImportRecord::Target()
{
    return IsExisted() ? m_existing : m_new;
}

Util::Status VendorItemImportRecord::SetField(std::uint16_t id, const Util::TString<char>& text)
{
    // For an existing relation this is the loaded record, so columns that are not written keep
    // their stored values.
    IDBNamelistItemRelation& target = Target();
    switch (id)
    {
    case kVendorField:
        if (!m_vendorFound)
            if (Util::Status found = LookupVendor(text); found.Failed())
                return found;
        target.SetNameId(m_vendorId);
        return {};
    case kItemField:
        if (!m_itemFound)
            if (Util::Status found = LookupItem(text); found.Failed())
                return found;
        target.SetItemId(m_itemId);
        return {};
    case 3:
        target.SetItemDescription(text.c_str());
        return {};
    case kCostField:
        // The text still holds the separators that the check accepted, so they are removed before
        // storing.
        target.SetItemCost(WithoutGroupSeparators(text).c_str());
        return {};
    case 5:
        target.SetManufacturerPartNum(text.c_str());
        return {};
    case 6:
        target.SetLeadTime(WithoutGroupSeparators(text).c_str());
        return {};
    case kUnitSetField:
    case kUnitField:
        // Stores the id found by CheckPurchaseUnit, not the text; 0 means no unit was settled, and
        // the relation's unit is left alone.
        if (m_purchaseUnitId != 0)
            target.SetPurchaseUomId(static_cast<std::int16_t>(m_purchaseUnitId));
        return {};
    case 9:
        target.SetItemNotes(text.c_str());
        return {};
    case kVendorTypeField:
        // "none" and blank both store 0, so such a row also turns a former alternate back into an
        // ordinary relation.
        target.SetNameKind(SameText(text.c_str(), "alternate") ? kAlternate : 0);
        return {};
    default:
        return InvalidArgument();
    }
}

Util::Status VendorItemImportRecord::Import()
{
    bool failed = false;
    Util::Status result;
    for (auto& field : m_fields)
    {
        // A key field that failed its check ends the import here with that status, before its text
        // reaches the relation.
        if (field.GetStatus().Failed() && !OnFieldError(field.GetFieldId(), field.GetStatus()))
            return field.GetStatus();
        if (!ShouldImportField(&field))
            continue;
        Util::Status written = SetField(field.GetFieldId(), field.GetValue());
        if (written.Failed())
        {
            field.SetStatus(written);
            failed = true;
            // A failed write in another field is kept in that field's status and the loop goes on;
            // only the key fields make the whole call fail.
            if (!OnFieldError(field.GetFieldId(), written))
            {
                result = written;
                break;
            }
        }
    }
    // Marks the row even when success is returned, so failures in lesser fields are not lost.
    if (failed)
        SetHasErrors(true);
    return result;
}

Util::Status VendorItemImportRecord::Save()
{
    // Has to come before the next test, because the existence test is what fills m_loadFailure.
    const bool update = IsExisted();
    if (m_loadFailure.Failed())
        return m_loadFailure;
    IDBNamelistItemRelation& target = update ? m_existing : m_new;
    CName vendor(target.GetNameId(), kFeatureType);
    LockReturnInfoType holder;
    // The vendor is locked before the item, and each refusal has its own error, so the user learns
    // which of the two is in use.
    if (!vendor.AcquireWriteLock(holder))
        return ErrorStatus(ImportError::kVendorLocked);
    CItem item(target.GetItemId(), kFeatureType);
    if (!item.AcquireWriteLock(holder))
        return ErrorStatus(ImportError::kItemLocked);
    // A preview validates every row before any is saved, so the list may have filled since this row was checked.
    if (target.GetNameKind() == kAlternate)
        if (Util::Status room = CheckRoomForAlternate(target.GetItemId(), target.GetNameId()); room.Failed())
            return room;
    // No column carries this value; it is set here on new and existing relations alike, just
    // before writing.
    target.SetNameTypeId(kNameTypeVendor);
    return update ? target.Update(nullptr) : target.Add(nullptr);
}
