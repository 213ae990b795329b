// The customer, vendor and job type lists.

#include "include/host/model/types.h"
#include "host/model/element.h"

namespace Host::Model
{
namespace
{

/// How one type list is found and saved in the company file.
struct TypeList
{
    const ListKind& kind;
    std::optional<TypeRecord> (Company::*find)(std::string_view) const;
    void (Company::*save)(TypeRecord&);
};

const TypeList kCustomerTypes{kCustomerTypeList, &Company::FindCustomerType, &Company::SaveCustomerType};
const TypeList kVendorTypes{kVendorTypeList, &Company::FindVendorType, &Company::SaveVendorType};
const TypeList kJobTypes{kJobTypeList, &Company::FindJobType, &Company::SaveJobType};

template <class Interface>
class TypeElement final : public Element<Interface, TypeRecord>
{
public:
    explicit TypeElement(const TypeList& list) : Element<Interface, TypeRecord>(list.kind, {}, true), m_list(list) {}

protected:
    void Write(Company& company, TypeRecord& record, bool) override { (company.*m_list.save)(record); }

private:
    const TypeList& m_list;
};

template <class Interface>
Util::Status NewType(Interface** out, std::int64_t id, const TypeList& list)
{
    if (out == nullptr || id != Brov::kNewElementId)
        return Brov::InvalidValue("A new element is made with the new element's id.");
    *out = new TypeElement<Interface>(list);
    return {};
}

Util::Status TypeExists(const Brov::Text& fullName, const TypeList& list)
{
    try
    {
        if ((OpenCompany().*list.find)(Str(fullName)))
            return {};
    }
    catch (const CompanyError& error)
    {
        return Refused(error);
    }
    return Brov::InvalidValue("No type of that name exists.");
}

} // namespace
} // namespace Host::Model

namespace Brov
{

Util::Status EDLCustomerType::Create(EDLCustomerType** type, std::int64_t id, EDLConfirm*)
{
    return Host::Model::NewType(type, id, Host::Model::kCustomerTypes);
}

Util::Status EDLCustomerType::IsExistedName(const Text& fullName)
{
    return Host::Model::TypeExists(fullName, Host::Model::kCustomerTypes);
}

Util::Status EDLVendorType::Create(EDLVendorType** type, std::int64_t id, EDLConfirm*)
{
    return Host::Model::NewType(type, id, Host::Model::kVendorTypes);
}

Util::Status EDLVendorType::IsExistedName(const Text& fullName)
{
    return Host::Model::TypeExists(fullName, Host::Model::kVendorTypes);
}

Util::Status EDLJobType::Create(EDLJobType** type, std::int64_t id, EDLConfirm*)
{
    return Host::Model::NewType(type, id, Host::Model::kJobTypes);
}

Util::Status EDLJobType::IsExistedName(const Text& fullName)
{
    return Host::Model::TypeExists(fullName, Host::Model::kJobTypes);
}

} // namespace Brov
