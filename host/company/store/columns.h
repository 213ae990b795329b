#pragma once

// A list record is stored as one row whose columns are described by a table of this shape, so that reading,
// writing and listing a kind of record are one piece of code and one table of columns per kind.

#include "host/company/records.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Host::Store
{

/// Another list that a column names an element of: the record holds the element's full name, the row its id.
struct Reference
{
    std::string_view table;
    std::string_view shownColumn; ///< what the record holds: the element's full name or code
    std::string_view what;        ///< for messages: "terms", "account"
};

/// One text of a fixed array of texts in the record, such as the third address line.
template <class Record, std::size_t Size>
struct Slot
{
    std::array<std::string, Size> Record::*array;
    std::size_t index;
};

template <class Record>
using Member =
    std::variant<std::string Record::*, Cents Record::*, std::optional<Cents> Record::*, std::optional<Date> Record::*,
                 int Record::*, bool Record::*, NameKind Record::*, SendMethod Record::*, JobStatus Record::*,
                 AccountType Record::*, ItemType Record::*, Slot<Record, kAddressLines>,
                 Slot<Record, kItemCustomFields>, Slot<Record, kNameCustomFields>>;

template <class Record, class Value>
Value& Access(Record& record, Value Record::*member)
{
    return record.*member;
}

template <class Record, class Value>
const Value& Access(const Record& record, Value Record::*member)
{
    return record.*member;
}

template <class Record, std::size_t Size>
std::string& Access(Record& record, Slot<Record, Size> slot)
{
    return (record.*slot.array)[slot.index];
}

template <class Record, std::size_t Size>
const std::string& Access(const Record& record, Slot<Record, Size> slot)
{
    return (record.*slot.array)[slot.index];
}

template <class Record>
struct Column
{
    std::string_view name;
    Member<Record> member;
    const Reference* reference = nullptr; ///< set for a column that holds the id of another list's element
};

} // namespace Host::Store
