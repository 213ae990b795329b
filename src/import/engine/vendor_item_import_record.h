#pragma once

// A vendor's terms for an item: both must exist; the relation is stored through the vendor-item map while the vendor
// and the item are write-locked.

#include "include/host/model/vendor_items.h"
#include "src/import/engine/import_record.h"

class VendorItemImportRecord final : public ImportRecord
{
public:
    bool Validate(bool* openingBalanceFailed) override;
    Util::Status ValidateField(std::uint16_t fieldId) override;
    Util::Status Open() override { return {}; }
    Util::Status Import() override;
    Util::Status Save() override;
    Util::Status Cancel() override { return {}; }
    bool IsExisted() override;
    bool IsMultiLineField(std::uint16_t fieldId) const override;
    void GetDefaultValue(std::uint16_t, Util::TString<char>*) override {}
    bool OnFieldError(std::uint16_t fieldId, const Util::Status& status) override;
    void ForgetFindings() override;

private:
    static constexpr std::uint16_t kLastField = 10;

    Util::Status CheckField(std::uint16_t fieldId, const Util::TString<char>& text, bool* openingBalanceFailed);
    Util::Status SetField(std::uint16_t fieldId, const Util::TString<char>& text);
    Util::Status LookupVendor(const Util::TString<char>& name);
    Util::Status LookupItem(const Util::TString<char>& name);
    /// Looks up the row's item and vendor where no check has found them yet: the unit and vendor-type checks need
    /// them whatever the order of the fields.
    void FindRowElements();
    Util::Status CheckVendorType(const Util::TString<char>& text);
    /// Refused when the item has the most alternate vendors already, besides this one.
    Util::Status CheckRoomForAlternate(std::int32_t itemId, std::int32_t vendorId) const;
    Util::Status CheckPurchaseUnit(const Util::TString<char>& text, bool isSet);
    Util::Status CheckFits(const Util::TString<char>& text, std::size_t bytes);
    DMNamelistItemRelation::IDBNamelistItemRelation& Target();

    DMNamelistItemRelation::IDBNamelistItemRelation m_new;
    DMNamelistItemRelation::IDBNamelistItemRelation m_existing;
    std::int32_t m_vendorId = 0;
    std::int32_t m_itemId = 0;
    bool m_vendorFound = false;
    bool m_itemFound = false;
    std::int32_t m_purchaseUnitId = 0;
    Util::Status m_loadFailure;
};
