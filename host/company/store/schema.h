#pragma once

#include "host/company/sqlite/database.h"

#include <cstdint>

namespace Host::Store
{

/// Marks a SQLite file as a company file of ours ("LHCF"), so that another program's database is never taken for one.
inline constexpr std::int32_t kApplicationId = 0x4C484346;
/// The version of the tables below. A file of a later version is refused rather than misread.
inline constexpr std::int32_t kSchemaVersion = 2;

/// Makes every table and index in an empty database.
void CreateSchema(Sqlite::Database& database);

/// Brings a company file of an earlier version up to this one, in one transaction: a file is never left half
/// converted.
void MigrateSchema(Sqlite::Database& database);

} // namespace Host::Store
