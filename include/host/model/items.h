/*
 * Lets a caller check, open and write items. Text goes through a static validator, Create gives
 * the object, the setters change its pending edit and the inherited Save commits it. An opened
 * item needs BeginEdit before its setters, and CancelEdit brings the stored values back. Name,
 * parent and inactive flag are set through the base class.
 */
#pragma once

// Items and their validators.

#include "include/host/model/list_element.h"
#include "include/host/model/values.h"

namespace Brov
{

class EDLItem : public EDLBaseListElement
{
public:
    static Util::Status Create(EDLItem** item, const Text& fullName, EDLConfirm* confirm);
    // With kNewElementId as the id the item is new: it needs no BeginEdit, and GetId answers 0
    // until its first save.
    static Util::Status Create(EDLItem** item, std::int64_t id, EDLConfirm* confirm);
    static Util::Status IsExistedName(const Text& fullName);

    // Hides the base class's ValidateName for calls through EDLItem; ValidateFullyQualifiedName is
    // still the inherited one.
    static Util::Status ValidateName(Text* corrected, const Text& text);
    static Util::Status ValidateLongDescription(Text* corrected, const Text& text);
    static Util::Status ValidatePurchaseDescription(Text* corrected, const Text& text);
    static Util::Status ValidateManPartNum(Text* corrected, const Text& text);
    // Checks the text without knowing its field. SetCustomField counts fields from 0, but
    // CCustomFieldDefs::CustomDictIndexInUse counts from 30, so field 3 is asked for there as 33.
    static Util::Status ValidateCustomFieldData(Text* corrected, const Text& text);
    /// A unit set's name (`isSet`) or a unit's: no "[ ] ( ) :".
    static Util::Status ValidateUnitOfMeasureName(const Text& text, bool isSet);

    /// Item type: 0 service, 1 inventory part, 3 non-inventory part, 5 other charge, 6 subtotal, 8 discount,
    /// 9 payment, 10 sales tax item.
    virtual Util::Status GetItemType(std::uint32_t* type) const = 0;
    // Decides which other fields count: those that don't apply to the type are left out, and the
    // save succeeds with the warning kItemFieldNotApplicable.
    virtual Util::Status SetItemType(std::uint32_t type) = 0;
    virtual Util::Status SetReimbursableCharge(bool reimbursable) = 0;
    /// Whether the item's price and cost are given with the sales tax included.
    virtual Util::Status SetAmountsIncludeTax(bool included) = 0;
    virtual Util::Status SetDescription(const Text& text) = 0;
    virtual Util::Status SetSalesTaxItemDescription(const Text& text) = 0;
    virtual Util::Status SetSalesTaxCode(const Text& text) = 0;
    virtual Util::Status SetIncomeAccount(const Text& text) = 0;
    virtual Util::Status SetExpenseAccount(const Text& text) = 0;
    virtual Util::Status SetAssetAccount(const Text& text) = 0;
    virtual Util::Status SetUseDepositToAccount(std::int32_t use) = 0;
    virtual Util::Status SetPurchaseDescription(const Text& text) = 0;
    virtual Util::Status SetQuantityOnHand(const BalType& quantity) = 0;
    virtual Util::Status SetCost(const BalType& amount) = 0;
    virtual Util::Status SetPreferredVendor(const Text& text) = 0;
    virtual Util::Status SetTaxAgency(const Text& text) = 0;
    virtual Util::Status SetPrice(const BalType& amount) = 0;
    virtual Util::Status SetReorderPoint(const BalType& quantity) = 0;
    virtual Util::Status SetTotalValue(const BalType& amount) = 0;
    virtual Util::Status SetAsOfDate(DateType32 date) = 0;
    virtual Util::Status SetPaymentMethod(const Text& text) = 0;
    virtual Util::Status SetManufacturerPartNumber(const Text& text) = 0;
    /// Custom field 0 to 14.
    virtual Util::Status SetCustomField(std::int32_t index, const Text& text) = 0;
    virtual Util::Status SetUnitOfMeasureSet(const Text& text, std::int32_t flags) = 0;
    virtual Util::Status SetUnitOfMeasure(const Text& text) = 0;
};

} // namespace Brov
