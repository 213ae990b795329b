#include "host/company/store/references.h"

#include "host/company/company_error.h"
#include "host/company/values/full_name.h"

namespace Host::Store
{

const Reference kTermsReference{"terms", "full_name", "terms"};
const Reference kTaxCodeReference{"tax_codes", "full_name", "tax code"};
const Reference kAccountReference{"accounts", "full_name", "account"};
const Reference kNameReference{"names", "full_name", "name"};
const Reference kItemReference{"items", "full_name", "item"};
const Reference kCustomerTypeReference{"customer_types", "full_name", "customer type"};
const Reference kVendorTypeReference{"vendor_types", "full_name", "vendor type"};
const Reference kJobTypeReference{"job_types", "full_name", "job type"};

std::optional<std::int64_t> FindByKey(Sqlite::Database& database, std::string_view table, std::string_view text)
{
    const std::optional<FullName> name = FullName::From(text);
    if (!name)
        return std::nullopt;
    // The table's name comes from the fixed rows above, never from the user.
    Sqlite::Statement find(database, "SELECT id FROM " + std::string(table) + " WHERE full_key = ?1");
    find.Bind(1, std::string_view(name->Key()));
    if (!find.Step())
        return std::nullopt;
    return find.Integer(0);
}

std::optional<std::int64_t> ResolveReference(Sqlite::Database& database, const Reference& reference,
                                             std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const std::optional<std::int64_t> id = FindByKey(database, reference.table, text);
    if (!id)
        throw CompanyError("There is no " + std::string(reference.what) + " \"" + std::string(text) + "\".");
    return id;
}

} // namespace Host::Store
