#pragma once

#include "host/company/company_error.h"
#include "host/company/sqlite/database.h"
#include "host/company/store/columns.h"
#include "host/company/store/references.h"

#include <functional>
#include <type_traits>

namespace Host::Store
{

/// The expression that selects a column: its value, or for a reference the full name of the element it names.
template <class Record>
std::string SelectExpression(const Column<Record>& column, std::string_view table)
{
    if (!column.reference)
        return std::string(column.name);
    return "(SELECT " + std::string(column.reference->shownColumn) + " FROM " + std::string(column.reference->table) +
           " WHERE id = " + std::string(table) + "." + std::string(column.name) + ")";
}

template <class Record>
void BindColumn(Sqlite::Database& database, Sqlite::Statement& statement, int index, const Column<Record>& column,
                const Record& record)
{
    std::visit(
        [&](auto member) {
            const auto& value = Access(record, member);
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
            {
                if (column.reference)
                    statement.Bind(index, ResolveReference(database, *column.reference, value));
                else // the record outlives the statement's run, so its text needs no copy
                    statement.BindUnchanging(index, std::string_view(value));
            }
            else if constexpr (std::is_same_v<Value, std::optional<Date>>)
            {
                if (value)
                    statement.Bind(index, std::string_view(value->Iso()));
                else
                    statement.BindNull(index);
            }
            else if constexpr (std::is_same_v<Value, std::optional<Cents>>)
                statement.Bind(index, value);
            else
                statement.Bind(index, static_cast<std::int64_t>(value));
        },
        column.member);
}

/// What a record that was never set holds in the column. The texts of fixed arrays start empty.
template <class Record, class Value>
const Value& UnsetValue(Value Record::*member)
{
    static const Record unset{};
    return unset.*member;
}

template <class Record, std::size_t Size>
const std::string& UnsetValue(Slot<Record, Size>)
{
    static const std::string empty;
    return empty;
}

/// Whether a record holds in one column what a record that was never set holds. The column's kind is looked at once,
/// when the test is made, not again for every record that it tests.
template <class Record>
using UnsetTest = std::function<bool(const Record&)>;

template <class Record>
UnsetTest<Record> MakeUnsetTest(const Column<Record>& column)
{
    return std::visit(
        [](auto member) -> UnsetTest<Record> {
            const auto& unset = UnsetValue<Record>(member);
            return [member, &unset](const Record& record) { return Access(record, member) == unset; };
        },
        column.member);
}

/// The constant that a column of a record that was never set is written as, exactly as binding its value writes it;
/// empty for a column whose unset value must still be bound.
template <class Record>
std::string UnsetLiteral(const Column<Record>& column)
{
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = UnsetValue<Record>(member);
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
                return value.empty() ? (column.reference ? "NULL" : "''") : "";
            else if constexpr (std::is_same_v<Value, std::optional<Date>> ||
                               std::is_same_v<Value, std::optional<Cents>>)
                return value ? "" : "NULL";
            else
                return std::to_string(static_cast<std::int64_t>(value));
        },
        column.member);
}

template <class Record>
void ReadColumn(const Sqlite::Statement& statement, int index, const Column<Record>& column, Record& record)
{
    std::visit(
        [&](auto member) {
            auto& value = Access(record, member);
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
                value = statement.Text(index);
            else if constexpr (std::is_same_v<Value, std::optional<Date>>)
                value = statement.IsNull(index) ? std::nullopt : Date::FromIso(statement.Text(index));
            else if constexpr (std::is_same_v<Value, std::optional<Cents>>)
                value = statement.OptionalInteger(index);
            else if constexpr (std::is_same_v<Value, bool>)
                value = statement.Integer(index) != 0;
            else
                value = static_cast<Value>(statement.Integer(index));
        },
        column.member);
}

} // namespace Host::Store
