/*
 * Wraps an SQLite connection, its prepared statements and its transactions, and turns failing
 * result codes into exceptions. A Statement borrows a prepared handle from the connection's store,
 * or prepares one, and gives it back when destroyed, so repeated SQL is parsed once. Statements
 * and transactions refer to their Database and must end before it does. A Transaction rolls back
 * on destruction unless it was committed, and becomes a savepoint when another is already open.
 */
#include "host/company/sqlite/database.h"

#include "host/company/sqlite/batched_log.h"
#include "host/company/sqlite/sqlite_error.h"

#include <sqlite3.h>

namespace Host::Sqlite
{
namespace
{

// A busy company file is retried for this long before the user hears of it.
constexpr int kBusyTimeoutMilliseconds = 5000;
// Enough for every statement the host runs per record; past them, statements are simply finalized.
constexpr std::size_t kMostKept = 256;
// Limits the distinct SQL texts remembered, while the limit above counts idle handles over all
// texts.
constexpr std::size_t kMostTexts = 256;

void Check(sqlite3* handle, int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw SqliteError(result, sqlite3_errmsg(handle));
}

} // namespace

Database::Database(const std::filesystem::path& file, Mode mode) : m_file(file)
{
    // The library counts its memory under a lock of its own on every allocation; nothing here reads the count.
    // This can only be said before the first connection opens, so later calls leave it as it is.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static_cast<void>(uncounted);
    // Each connection is used by one thread at a time, so its calls need no lock of their own.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::CreateNew)
        flags |= SQLITE_OPEN_CREATE;
    // BatchedLogLayer calls into the library and so initializes it, which is why the configuration
    // call has to stay above this line.
    const int result = sqlite3_open_v2(file.c_str(), &m_handle, flags, BatchedLogLayer());
    if (result != SQLITE_OK)
    {
        // The message belongs to the connection, so the error is built before the close. The
        // handle is null when the library couldn't allocate one.
        const SqliteError error(result, m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(result));
        // A failed open can still leave a handle, and the destructor doesn't run when the
        // constructor throws.
        sqlite3_close(m_handle);
        throw error;
    }
    sqlite3_busy_timeout(m_handle, kBusyTimeoutMilliseconds);
}

Database::~Database()
{
    for (const auto& [sql, kept] : m_prepared)
        for (sqlite3_stmt* statement : kept)
            sqlite3_finalize(statement);
    sqlite3_close_v2(m_handle);
}

// Long statements are hashed by their ends only: for 200 characters, the first 48, the last 48 and
// the length. Texts that differ only in the middle collide and are told apart by the map's
// comparison.
std::size_t Database::TextHash::operator()(std::string_view text) const
{
    constexpr std::size_t kEnd = 48;
    if (text.size() <= 2 * kEnd)
        return std::hash<std::string_view>()(text);
    return std::hash<std::string_view>()(text.substr(0, kEnd)) ^
           (std::hash<std::string_view>()(text.substr(text.size() - kEnd)) * 31) ^ text.size();
}

// Null means that the text isn't remembered: its statement is prepared afresh and finalized after
// use. A Statement holds the returned pointer for its whole life, so entries must not move or be
// erased meanwhile.
Database::Kept* Database::KeptFor(std::string_view sql) const
{
    if (const auto known = m_prepared.find(sql); known != m_prepared.end())
        return &known->second;
    if (m_prepared.size() >= kMostTexts)
        return nullptr;
    return &m_prepared.try_emplace(std::string(sql)).first->second;
}

sqlite3_stmt* Database::TakePrepared(Kept* kept) const
{
    if (kept == nullptr || kept->empty())
        return nullptr;
    sqlite3_stmt* statement = kept->back();
    // Taken out of the list, so two live Statements with the same SQL never share a handle; the
    // second prepares its own.
    kept->pop_back();
    --m_keptCount;
    return statement;
}

void Database::KeepPrepared(Kept* kept, sqlite3_stmt* statement) const
{
    // The result is ignored because a reset repeats the error of the last step. Clearing the
    // bindings drops pointers to texts that the caller may free next.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (kept == nullptr || m_keptCount >= kMostKept)
    {
        sqlite3_finalize(statement);
        return;
    }
    kept->push_back(statement);
    ++m_keptCount;
}

void Database::Execute(std::string_view sql)
{
    // The library needs a terminated string, which a string_view doesn't promise.
    const std::string text(sql);
    Check(m_handle, sqlite3_exec(m_handle, text.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(m_handle);
}

int Database::Changes() const
{
    return sqlite3_changes(m_handle);
}

bool Database::InTransaction() const
{
    return sqlite3_get_autocommit(m_handle) == 0;
}

Statement::Statement(const Database& database, std::string_view sql)
    : m_database(database), m_kept(database.KeptFor(sql))
{
    m_statement = database.TakePrepared(m_kept);
    if (m_statement == nullptr)
        Check(database.Handle(), sqlite3_prepare_v3(database.Handle(), sql.data(), static_cast<int>(sql.size()),
                                                    SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr));
}

Statement::~Statement()
{
    if (m_statement != nullptr)
        m_database.KeepPrepared(m_kept, m_statement);
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    Check(m_database.Handle(), sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value)
{
    Check(m_database.Handle(),
          sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

// Only the pointer is kept: the bytes must stay alive and unchanged until Run or Reset clears the
// binding, or another value replaces it.
Statement& Statement::BindUnchanging(int index, std::string_view value)
{
    Check(m_database.Handle(),
          sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::int64_t>& value)
{
    return value ? Bind(index, *value) : BindNull(index);
}

Statement& Statement::BindBlob(int index, std::string_view bytes)
{
    Check(m_database.Handle(), sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindNull(int index)
{
    Check(m_database.Handle(), sqlite3_bind_null(m_statement, index));
    return *this;
}

bool Statement::Step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // Built before the reset, so that the message is still that of the failed step.
    const SqliteError error(result, sqlite3_errmsg(m_database.Handle()));
    sqlite3_reset(m_statement);
    throw error;
}

void Statement::Run()
{
    while (Step())
    {
    }
    Reset();
}

// Clears the values too, so each run must bind all its parameters again; one left out is read as
// NULL.
void Statement::Reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

// A NULL reads as 0 here; OptionalInteger tells the two apart.
std::int64_t Statement::Integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::optional<std::int64_t> Statement::OptionalInteger(int column) const
{
    if (IsNull(column))
        return std::nullopt;
    return Integer(column);
}

std::string Statement::Text(int column) const
{
    // The pointer is fetched before the length, and is null for NULL, which becomes an empty
    // string. Taking the length from the library keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string();
}

// Nested savepoints may share one name because SQLite picks the most recent match, so transactions
// must end in the reverse order of their start.
Transaction::Transaction(Database& database)
    : m_database(database), m_nested(sqlite3_get_autocommit(database.Handle()) == 0)
{
    // Immediate: a second writer waits at the start rather than failing half way.
    // Prepared, not executed: a savepoint is taken for every record that a program saves.
    Statement(m_database, m_nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE").Run();
}

Transaction::~Transaction()
{
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, hence the RELEASE. The
    // result is ignored, as a destructor shouldn't throw.
    if (m_open)
        sqlite3_exec(m_database.Handle(), m_nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr,
                     nullptr, nullptr);
}

void Transaction::Commit()
{
    Statement(m_database, m_nested ? "RELEASE nested" : "COMMIT").Run();
    // Reached only on success, so a commit that throws is still rolled back by the destructor. A
    // nested commit becomes lasting only with the outermost one.
    m_open = false;
}

} // namespace Host::Sqlite
