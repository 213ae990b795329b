/*
 * Declares the import record of a vendor row, which supplies the field checks, the existence test
 * and the setter calls for an EDLVendor.
 */
#pragma once

#include "src/import/engine/customer_import_record.h"

class VendorImportRecord final : public NameImportRecord
{
public:
    static constexpr std::uint16_t kNameField = 1;

    bool IsExisted() override;
    bool IsMultiLineField(std::uint16_t fieldId) const override;
    void GetDefaultValue(std::uint16_t fieldId, Util::TString<char>* value) override;
    bool OnFieldError(std::uint16_t fieldId, const Util::Status& status) override;
    Util::Status CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api) override;
    using EdListImportRecord::ValidateField;
    Util::Status SetField(Brov::EDLBaseListElement* api, std::uint16_t fieldId,
                          const Util::TString<char>& text) override;
    /// Yes and no in the host's own words as well as "Y", "YES", "N" and "NO".
    bool ParseLocalizedYesNo(const Util::TString<char>& text, bool* value);

protected:
    const FieldChecks& Checks() const override;
    Util::Status OwnCheck(std::uint16_t fieldId, const Util::TString<char>& text) override;
    std::uint16_t LastFieldId() const override { return kLastField; }

private:
    // Upper bound for the ids that SetField accepts, also reported through LastFieldId; it has to
    // grow with the check table and the switch.
    static constexpr std::uint16_t kLastField = 41;
};
