#pragma once

#include "host/company/company_error.h"
#include "host/company/sqlite/database.h"
#include "host/company/sqlite/sqlite_error.h"
#include "host/company/store/list_tables.h"
#include "host/company/store/references.h"
#include "host/company/store/row_io.h"
#include "host/company/values/full_name.h"

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <vector>

namespace Host::Store
{

/// Reads and writes the records of one list through its table of columns.
template <class Record>
class ListStore
{
public:
    ListStore(Sqlite::Database& database, const ListTable<Record>& table) : m_database(database), m_table(table) {}

    std::optional<Record> Find(std::string_view fullName) const
    {
        const std::optional<FullName> name = FullName::From(fullName);
        if (!name)
            return std::nullopt;
        Sqlite::Statement find(m_database, Select() + " WHERE full_key = ?1");
        find.Bind(1, std::string_view(name->Key()));
        return find.Step() ? std::optional<Record>(Read(find)) : std::nullopt;
    }

    std::optional<Record> Get(std::int64_t id) const
    {
        Sqlite::Statement find(m_database, Select() + " WHERE id = ?1");
        find.Bind(1, id);
        return find.Step() ? std::optional<Record>(Read(find)) : std::nullopt;
    }

    /// Every record in the order of their keys, or those that a fixed condition on one bound value selects.
    std::vector<Record> All(std::string_view condition = {}, std::int64_t value = 0) const
    {
        std::string sql = Select();
        if (!condition.empty())
            sql += " WHERE " + std::string(condition);
        Sqlite::Statement all(m_database, sql + " ORDER BY full_key");
        if (!condition.empty())
            all.Bind(1, value);
        std::vector<Record> records;
        while (all.Step())
            records.push_back(Read(all));
        return records;
    }

    /// Adds a new record or replaces the stored one of the same id. The full name is stored in its clean form.
    void Save(Record& record) const
    {
        const std::optional<FullName> name = FullName::From(record.fullName);
        if (!name)
            throw CompanyError("A " + std::string(m_table.what) + " needs a name, and no level of it may be empty: \"" +
                               record.fullName + "\".");
        const auto [parent, storedName] = ParentOf(record, *name);
        const std::optional<Record> before = record.id == kNewRecord ? std::nullopt : Get(record.id);
        if (record.id != kNewRecord && !before)
            throw CompanyError("The " + std::string(m_table.what) + " \"" + record.fullName + "\" no longer exists.");
        const bool isNew = record.id == kNewRecord;
        const InsertShape* shape = isNew ? &ShapeFor(record) : nullptr;
        Sqlite::Statement write(m_database, isNew ? shape->sql : Texts().update);
        write.Bind(1, std::string_view(storedName)).Bind(2, std::string_view(name->Key()));
        int index = 3;
        if (m_table.nested)
            write.Bind(index++, parent);
        for (std::size_t i = 0; i < m_table.columns.size(); ++i)
            if (!isNew || shape->bound[i])
                BindColumn(m_database, write, index++, m_table.columns[i], record);
        if (!isNew)
            write.Bind(index, record.id);
        RunUnique(write, storedName);
        if (isNew)
            record.id = m_database.LastInsertId();
        else if (m_table.nested && before->fullName != storedName)
            RenameChildren(before->fullName, storedName);
        record.fullName = storedName;
        if constexpr (requires { record.parentId; })
            record.parentId = parent;
    }

private:
    /// The texts of the table's statements: they never change, so they are made once and then only looked up.
    struct StatementTexts
    {
        std::string select;
        std::string update;
    };

    const StatementTexts& Texts() const
    {
        static std::mutex guard;
        static std::map<const ListTable<Record>*, StatementTexts> made;
        const std::lock_guard lock(guard);
        const auto [at, isNew] = made.try_emplace(&m_table);
        if (isNew)
            at->second = {MakeSelect(), UpdateSql()};
        return at->second;
    }

    const std::string& Select() const { return Texts().select; }

    /// The insert of new records: columns that no new record so far has set are written as the constants that an
    /// unset record holds, so that a record that sets a few fields binds a few values. The bound columns only grow,
    /// so that a run of similar records prepares its insert once or a few times.
    struct Unbound
    {
        std::size_t column;
        UnsetTest<Record> holdsUnset;
    };
    struct InsertShape
    {
        std::vector<bool> bound;
        std::vector<Unbound> unbound; ///< the columns written as constants, which each new record is checked on
        std::string sql;
    };

    const InsertShape& ShapeFor(const Record& record) const
    {
        static std::mutex guard;
        static std::map<const ListTable<Record>*, InsertShape> shapes;
        const std::lock_guard lock(guard);
        InsertShape& shape = shapes[&m_table];
        bool grown = shape.sql.empty();
        if (grown)
            for (std::size_t i = 0; i < m_table.columns.size(); ++i)
            {
                shape.bound.push_back(UnsetLiteral(m_table.columns[i]).empty());
                if (!shape.bound[i])
                    shape.unbound.push_back({i, MakeUnsetTest(m_table.columns[i])});
            }
        for (const Unbound& unbound : shape.unbound)
            if (!unbound.holdsUnset(record))
                shape.bound[unbound.column] = grown = true;
        if (grown)
        {
            std::erase_if(shape.unbound, [&](const Unbound& unbound) { return shape.bound[unbound.column]; });
            shape.sql = InsertSql(shape.bound);
        }
        return shape;
    }

    std::string MakeSelect() const
    {
        std::string sql = "SELECT id, full_name";
        if (m_table.nested)
            sql += ", parent_id";
        for (const Column<Record>& column : m_table.columns)
            sql += ", " + SelectExpression(column, m_table.table);
        return sql + " FROM " + std::string(m_table.table);
    }

    Record Read(const Sqlite::Statement& row) const
    {
        Record record;
        record.id = row.Integer(0);
        record.fullName = row.Text(1);
        int index = 2;
        if constexpr (requires { record.parentId; })
            record.parentId = row.OptionalInteger(index++);
        for (const Column<Record>& column : m_table.columns)
            ReadColumn(row, index++, column, record);
        return record;
    }

    std::string InsertSql(const std::vector<bool>& bound) const
    {
        std::string names = "full_name, full_key";
        std::string values = "?, ?";
        if (m_table.nested)
        {
            names += ", parent_id";
            values += ", ?";
        }
        for (std::size_t i = 0; i < m_table.columns.size(); ++i)
        {
            names += ", " + std::string(m_table.columns[i].name);
            values += ", " + (bound[i] ? std::string("?") : UnsetLiteral(m_table.columns[i]));
        }
        return "INSERT INTO " + std::string(m_table.table) + " (" + names + ") VALUES (" + values + ")";
    }

    std::string UpdateSql() const
    {
        std::string sql = "UPDATE " + std::string(m_table.table) + " SET full_name = ?, full_key = ?";
        if (m_table.nested)
            sql += ", parent_id = ?";
        for (const Column<Record>& column : m_table.columns)
            sql += ", " + std::string(column.name) + " = ?";
        return sql + " WHERE id = ?";
    }

    // The parent's id, and the full name to store: below a parent, the parent's own spelling and the leaf.
    std::pair<std::optional<std::int64_t>, std::string> ParentOf(const Record& record, const FullName& name) const
    {
        const std::optional<FullName> parent = name.Parent();
        if (!m_table.nested || !m_table.hasLevels(record) || !parent)
            return {std::nullopt, name.Text()};
        Sqlite::Statement find(m_database,
                               "SELECT id, full_name FROM " + std::string(m_table.table) + " WHERE full_key = ?1");
        find.Bind(1, std::string_view(parent->Key()));
        if (!find.Step())
            throw CompanyError("There is no " + std::string(m_table.what) + " \"" + parent->Text() + "\" for \"" +
                               name.Text() + "\".");
        return {find.Integer(0), find.Text(1) + kLevelSeparator + name.Leaf()};
    }

    void RunUnique(Sqlite::Statement& write, const std::string& text) const
    {
        try
        {
            write.Run();
        }
        catch (const Sqlite::SqliteError& error)
        {
            if (error.Code() != SQLITE_CONSTRAINT_UNIQUE)
                throw;
            throw CompanyError("There is already a " + std::string(m_table.what) + " \"" + text + "\".");
        }
    }

    // The levels below a renamed element carry its new name. Keys below "a" lie between "a:" and "a;".
    void RenameChildren(const std::string& oldName, const std::string& newName) const
    {
        const std::string prefix = FoldCase(oldName) + kLevelSeparator;
        std::string end = prefix;
        end.back() = kLevelSeparator + 1;
        const std::string table(m_table.table);
        Sqlite::Statement below(m_database,
                                "SELECT id, full_name FROM " + table + " WHERE full_key > ?1 AND full_key < ?2");
        below.Bind(1, std::string_view(prefix)).Bind(2, std::string_view(end));
        std::vector<std::pair<std::int64_t, std::string>> renamed;
        while (below.Step())
            renamed.emplace_back(below.Integer(0), newName + below.Text(1).substr(oldName.size()));
        Sqlite::Statement rename(m_database, "UPDATE " + table + " SET full_name = ?1, full_key = ?2 WHERE id = ?3");
        for (const auto& [id, name] : renamed)
        {
            rename.Bind(1, std::string_view(name)).Bind(2, std::string_view(FoldCase(name))).Bind(3, id);
            rename.Run();
        }
    }

    Sqlite::Database& m_database;
    const ListTable<Record>& m_table;
};

} // namespace Host::Store
