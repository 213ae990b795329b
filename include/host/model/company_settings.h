#pragma once

// What the open company file says about its tax model, its country and the labels of the items' custom fields.

#include <cstddef>
#include <cstdint>
#include <string>

/// Whether the company keeps taxes in the extended model: the company preference "EXTENDED_TAX_MODEL" is 1.
bool UsingExtendedTaxModel();
/// The company's country code ("US", "CA", "UK"); empty without an open company.
std::string CompanyCountryCode();

class CCustomFieldDefs
{
public:
    /// The items' custom field labels of the open company.
    CCustomFieldDefs();

    /// Copies the label of custom field `index` (0 to 14), cut to fit; empty when the field is not defined.
    void GetItemCustomDictLabel(char* label, std::size_t size, std::int32_t index, std::int32_t reserved) const;
    /// Not negative when the field of dictionary index `index` (custom field + 30) is in use.
    std::int32_t CustomDictIndexInUse(std::int32_t index, std::int32_t reserved) const;

private:
    static constexpr std::size_t kFields = 15;
    std::string m_labels[kFields];
    bool m_inUse[kFields] = {};
};
