#pragma once

// Reads a company file with SQLite itself, as any other program would, to see what was really stored.

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing
{

/// The first column of the first row that the query gives, as text; empty for NULL or no row.
inline std::string StoredValue(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(database);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    {
        const std::string error = sqlite3_errmsg(database);
        sqlite3_close(database);
        throw std::runtime_error(error);
    }
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

} // namespace Testing
