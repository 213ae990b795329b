#pragma once

#include "src/import/engine/ed_list_import_record.h"

class AccountImportRecord final : public EdListImportRecord
{
public:
    static constexpr std::uint16_t kTypeField = 1;
    static constexpr std::uint16_t kNameField = 3;

    bool IsExisted() override;
    bool IsMultiLineField(std::uint16_t fieldId) const override;
    bool OnFieldError(std::uint16_t fieldId, const Util::Status& status) override;
    Util::Status CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api) override;
    using EdListImportRecord::ValidateField;
    Util::Status SetField(Brov::EDLBaseListElement* api, std::uint16_t fieldId,
                          const Util::TString<char>& text) override;

    /// Makes an account of the name and type, active and with a zero balance as of today, unless the name exists.
    static Util::Status CreateAccountIfMissing(Util::TString<char> name, Util::TString<char> typeText);
    /// The type value of a type text ("Bank" 0 ... "Other Expense" 14); -1 for none.
    static std::int32_t AccountTypeOf(const char* text);

protected:
    const FieldChecks& Checks() const override;
    Util::Status OwnCheck(std::uint16_t fieldId, const Util::TString<char>& text) override;
    std::uint16_t LastFieldId() const override { return kLastField; }

private:
    static constexpr std::uint16_t kLastField = 13;
};
