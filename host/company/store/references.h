#pragma once

#include "host/company/sqlite/database.h"
#include "host/company/store/columns.h"

#include <optional>

namespace Host::Store
{

// The lists that records refer to. Each is looked up by the folded key of the text the record holds.
extern const Reference kTermsReference;
extern const Reference kTaxCodeReference;
extern const Reference kAccountReference;
extern const Reference kNameReference;
extern const Reference kItemReference;
extern const Reference kCustomerTypeReference;
extern const Reference kVendorTypeReference;
extern const Reference kJobTypeReference;

/// The id of the element that the text names; null for an empty text. Throws CompanyError for an unknown one.
std::optional<std::int64_t> ResolveReference(Sqlite::Database& database, const Reference& reference,
                                             std::string_view text);

/// The id of the element, or null when there is none.
std::optional<std::int64_t> FindByKey(Sqlite::Database& database, std::string_view table, std::string_view text);

} // namespace Host::Store
