#include "include/host/model/company_settings.h"

#include "host/settings/session.h"
#include "include/host/model/vendor_items.h"

namespace
{

constexpr std::int32_t kCustomDictionaryBase = 30;

} // namespace

bool UsingExtendedTaxModel()
{
    Host::Session* session = Host::Session::Current();
    return session != nullptr && session->OpenCompany().Preference(0, "EXTENDED_TAX_MODEL").value_or("0") == "1";
}

std::string CompanyCountryCode()
{
    Host::Session* session = Host::Session::Current();
    return session != nullptr ? session->OpenCompany().Info().country : std::string();
}

CCustomFieldDefs::CCustomFieldDefs()
{
    Host::Session* session = Host::Session::Current();
    if (session == nullptr)
        return;
    for (const Host::CustomFieldRecord& field : session->OpenCompany().CustomFields())
        if (field.field >= 0 && static_cast<std::size_t>(field.field) < kFields)
        {
            m_labels[field.field] = field.label;
            m_inUse[field.field] = field.inUse;
        }
}

void CCustomFieldDefs::GetItemCustomDictLabel(char* label, std::size_t size, std::int32_t index, std::int32_t) const
{
    if (label == nullptr || size == 0)
        return;
    const bool known = index >= 0 && static_cast<std::size_t>(index) < kFields;
    DMNamelistItemRelation::CopyField(label, size, known ? m_labels[index].c_str() : "");
}

std::int32_t CCustomFieldDefs::CustomDictIndexInUse(std::int32_t index, std::int32_t) const
{
    const std::int32_t field = index - kCustomDictionaryBase;
    return field >= 0 && static_cast<std::size_t>(field) < kFields && m_inUse[field] ? 1 : -1;
}
