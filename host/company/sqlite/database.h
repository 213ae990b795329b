#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Host::Sqlite
{

/// One connection. Opening never creates a file unless asked to.
class Database
{
public:
    enum class Mode
    {
        OpenExisting,
        CreateNew,
    };

    Database(const std::filesystem::path& file, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs statements that take no parameters (schema, pragmas).
    void Execute(std::string_view sql);
    std::int64_t LastInsertId() const;
    int Changes() const;
    /// Whether a transaction is open on the connection.
    bool InTransaction() const;
    sqlite3* Handle() const { return m_handle; }
    const std::filesystem::path& File() const { return m_file; }

    /// The statements of one text that were prepared earlier and are no longer in use. Statements are kept for
    /// their text, so that a program that runs the same statement for every record prepares it once.
    using Kept = std::vector<sqlite3_stmt*>;
    /// The place of the text's kept statements, or null while none was kept. It stays where it is while the
    /// connection is open.
    Kept* KeptFor(std::string_view sql) const;
    /// One of the kept statements, or null.
    sqlite3_stmt* TakePrepared(Kept* kept) const;
    /// Keeps a statement that is done with for the next use of its text; reset and without values.
    void KeepPrepared(Kept* kept, sqlite3_stmt* statement) const;

private:
    // A statement that runs for every record can be a few kilobytes long: its text is hashed by its length and ends,
    // and compared in full only when those agree.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const;
    };

    sqlite3* m_handle = nullptr;
    mutable std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> m_prepared;
    mutable std::size_t m_keptCount = 0;
    std::filesystem::path m_file;
};

/// A prepared statement. Values are always bound, never pasted into the text.
class Statement
{
public:
    Statement(const Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view value);
    /// Binds without a copy: the text must stay as it is until the statement has been run or reset.
    Statement& BindUnchanging(int index, std::string_view value);
    Statement& Bind(int index, const std::optional<std::int64_t>& value);
    Statement& BindBlob(int index, std::string_view bytes);
    Statement& BindNull(int index);

    /// Steps once: true while there is a row to read.
    bool Step();
    /// Steps a statement that returns no rows, then makes it ready for new values.
    void Run();
    void Reset();

    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    std::optional<std::int64_t> OptionalInteger(int column) const;
    std::string Text(int column) const;

private:
    const Database& m_database;
    Database::Kept* m_kept;
    sqlite3_stmt* m_statement = nullptr;
};

/// Everything between construction and Commit happens at once or not at all. Inside another transaction it is a
/// savepoint of it: its changes are undone alone, and written only when the outer one commits.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& m_database;
    bool m_nested;
    bool m_open = true;
};

} // namespace Host::Sqlite
