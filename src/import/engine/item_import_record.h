#pragma once

#include "src/import/engine/ed_list_import_record.h"

class ItemImportRecord final : public EdListImportRecord
{
public:
    static constexpr std::uint16_t kTypeField = 1;
    static constexpr std::uint16_t kNameField = 2;

    bool IsExisted() override;
    bool IsMultiLineField(std::uint16_t fieldId) const override;
    bool OnFieldError(std::uint16_t fieldId, const Util::Status& status) override;
    Util::Status CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api) override;
    using EdListImportRecord::ValidateField;
    Util::Status SetField(Brov::EDLBaseListElement* api, std::uint16_t fieldId,
                          const Util::TString<char>& text) override;

    /// 0 and the type's value, or the import error id of a type text that can't be imported.
    static std::uint16_t ParseItemType(const char* text, std::uint32_t* type);
    /// The three accounts that new items need: Sales Income, Cost of Goods Sold, Inventory Asset.
    static Util::Status CreateDefaultAccounts();

protected:
    const FieldChecks& Checks() const override;
    Util::Status OwnCheck(std::uint16_t fieldId, const Util::TString<char>& text) override;
    std::uint16_t LastFieldId() const override { return kLastField; }

private:
    static constexpr std::uint16_t kLastField = 41;
};
