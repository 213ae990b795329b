#pragma once

// A company file that refuses to store mappings, as a full disk or another program's lock would: another connection
// adds a trigger that fails every write of a mapping's header, or only of those whose name holds a text.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Testing
{

inline void RefuseMappingWrites(const std::filesystem::path& company, const std::string& name = {})
{
    constexpr int kMappingHeaders = 52;
    std::string when = "NEW.type = " + std::to_string(kMappingHeaders);
    if (!name.empty())
        when += " AND instr(NEW.data, CAST('" + name + "' AS BLOB)) > 0";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(company.c_str(), &database), SQLITE_OK);
    const std::string trigger =
        "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN " + when + " BEGIN SELECT RAISE(FAIL, 'disk full'); END";
    EXPECT_EQ(sqlite3_exec(database, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

} // namespace Testing
