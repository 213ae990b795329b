#pragma once

#include "host/company/store/columns.h"

#include <span>

namespace Host::Store
{

/// A list of the company file: its table, and the columns beyond id, parent_id, full_name and full_key.
template <class Record>
struct ListTable
{
    std::string_view table;
    std::string_view what; ///< for messages: "customer", "account"
    std::span<const Column<Record>> columns;
    /// Whether the table has levels at all (a parent_id column).
    bool nested;
    /// Whether the record's full name is a path of levels, each an element of the same list.
    bool (*hasLevels)(const Record& record);
};

extern const ListTable<NameRecord> kNames;
extern const ListTable<AccountRecord> kAccounts;
extern const ListTable<ItemRecord> kItems;
extern const ListTable<TermsRecord> kTerms;
extern const ListTable<TaxCodeRecord> kTaxCodes;
extern const ListTable<TypeRecord> kCustomerTypes;
extern const ListTable<TypeRecord> kVendorTypes;
extern const ListTable<TypeRecord> kJobTypes;

} // namespace Host::Store
