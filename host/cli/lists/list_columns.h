#pragma once

#include "host/company/records.h"

#include <span>
#include <string>
#include <string_view>

namespace Host::Cli
{

/// One column of a listed list: its header, the import's name of the field, and the field's text in a record.
template <class Record>
struct ListColumn
{
    std::string_view header;
    std::string (*text)(const Record& record);
};

std::span<const ListColumn<NameRecord>> CustomerColumns();
std::span<const ListColumn<NameRecord>> VendorColumns();
/// Without the custom fields, which take their headers from the company.
std::span<const ListColumn<ItemRecord>> ItemColumns();
std::span<const ListColumn<AccountRecord>> AccountColumns();
std::span<const ListColumn<VendorItemRecord>> VendorItemColumns();

} // namespace Host::Cli
