/*
 * Keeps preferences and fixed-layout records as keyed rows of the company file. Each call prepares
 * its own statement and binds the key parts. A read that finds no row answers nullopt, which
 * differs from a stored empty value, and a write takes the place of a row with the same unique
 * key.
 */
#include "host/company/company.h"

#include "host/company/sqlite/database.h"

namespace Host
{

std::optional<std::string> Company::Preference(std::int64_t user, std::string_view key) const
{
    // There is no fallback to user id 0: a caller that wants the company's value for a user
    // without one has to ask again.
    Sqlite::Statement read(*m_database, "SELECT value FROM preferences WHERE user_id = ?1 AND key = ?2");
    read.Bind(1, user).Bind(2, key);
    return read.Step() ? std::optional(read.Text(0)) : std::nullopt;
}

void Company::SetPreference(std::int64_t user, std::string_view key, std::string_view value)
{
    Sqlite::Statement write(*m_database,
                            "INSERT OR REPLACE INTO preferences (user_id, key, value) VALUES (?1, ?2, ?3)");
    write.Bind(1, user).Bind(2, key).Bind(3, value);
    write.Run();
}

std::optional<std::string> Company::ReadRecord(std::int32_t file, std::int32_t type, std::int32_t number) const
{
    Sqlite::Statement read(*m_database, "SELECT data FROM records WHERE file = ?1 AND type = ?2 AND number = ?3");
    read.Bind(1, std::int64_t{file}).Bind(2, std::int64_t{type}).Bind(3, std::int64_t{number});
    return read.Step() ? std::optional(read.Text(0)) : std::nullopt;
}

void Company::WriteRecord(std::int32_t file, std::int32_t type, std::int32_t number, std::string_view bytes)
{
    Sqlite::Statement write(*m_database,
                            "INSERT OR REPLACE INTO records (file, type, number, data) VALUES (?1, ?2, ?3, ?4)");
    // The data is bound as a blob, so SQLite keeps the bytes as they are, zeros included.
    write.Bind(1, std::int64_t{file}).Bind(2, std::int64_t{type}).Bind(3, std::int64_t{number}).BindBlob(4, bytes);
    write.Run();
}

std::vector<std::int32_t> Company::RecordNumbers(std::int32_t file, std::int32_t type) const
{
    Sqlite::Statement all(*m_database, "SELECT number FROM records WHERE file = ?1 AND type = ?2 ORDER BY number");
    all.Bind(1, std::int64_t{file}).Bind(2, std::int64_t{type});
    std::vector<std::int32_t> numbers;
    // Integers come back as 64 bits; the numbers that WriteRecord stores began as 32 bits, so the
    // cast loses nothing.
    while (all.Step())
        numbers.push_back(static_cast<std::int32_t>(all.Integer(0)));
    return numbers;
}

} // namespace Host
