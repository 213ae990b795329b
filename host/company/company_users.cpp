/*
 * Keeps the users of a company and the actions they may take. A user's name is stored in two
 * forms, the spelling to show and a key for lookup and sorting. A grant is a row of user, area,
 * subject and action, and an administrator passes the permission test without one.
 */
#include "host/company/company.h"

#include "host/company/sqlite/database.h"
#include "host/company/sqlite/sqlite_error.h"
#include "host/company/values/full_name.h"

#include <sqlite3.h>

namespace Host
{
namespace
{

constexpr const char* kSelectUsers = "SELECT id, full_name, administrator FROM users";

UserRecord ReadUser(const Sqlite::Statement& row)
{
    return {row.Integer(0), row.Text(1), row.Integer(2) != 0};
}

std::optional<UserRecord> FirstUser(Sqlite::Statement& query)
{
    return query.Step() ? std::optional(ReadUser(query)) : std::nullopt;
}

} // namespace

std::optional<UserRecord> Company::FindUser(std::string_view name) const
{
    Sqlite::Statement find(*m_database, std::string(kSelectUsers) + " WHERE full_key = ?1");
    find.Bind(1, std::string_view(FoldCase(name)));
    return FirstUser(find);
}

std::vector<UserRecord> Company::Users() const
{
    Sqlite::Statement all(*m_database, std::string(kSelectUsers) + " ORDER BY full_key");
    std::vector<UserRecord> users;
    while (all.Step())
        users.push_back(ReadUser(all));
    return users;
}

// Adds the user when its id is kNewRecord and otherwise overwrites the row with that id. The
// record gets its new id and the spelling that was stored only after the write succeeds, so a
// failed save leaves it as it was.
void Company::SaveUser(UserRecord& user)
{
    const std::optional<FullName> name = FullName::From(user.fullName);
    if (!name || name->Depth() != 1)
        throw CompanyError("A user needs a name without ':': \"" + user.fullName + "\".");
    Sqlite::Statement write(*m_database,
                            user.id == kNewRecord
                                ? "INSERT INTO users (full_name, full_key, administrator) VALUES (?1, ?2, ?3)"
                                : "UPDATE users SET full_name = ?1, full_key = ?2, administrator = ?3"
                                  " WHERE id = ?4");
    write.Bind(1, std::string_view(name->Text())).Bind(2, std::string_view(name->Key()));
    write.Bind(3, static_cast<std::int64_t>(user.administrator));
    // The INSERT has no fourth parameter, so the id is bound for an update alone.
    if (user.id != kNewRecord)
        write.Bind(4, user.id);
    try
    {
        write.Run();
    }
    catch (const Sqlite::SqliteError& error)
    {
        // Only a clash on a unique column is reported as a name already in use; other database
        // errors go on to the caller unchanged.
        if (error.Code() != SQLITE_CONSTRAINT_UNIQUE)
            throw;
        throw CompanyError("There is already a user \"" + name->Text() + "\".");
    }
    if (user.id == kNewRecord)
        user.id = m_database->LastInsertId();
    user.fullName = name->Text();
}

void Company::Grant(std::int64_t user, PermissionArea area, std::int32_t subject, std::int32_t action)
{
    // OR IGNORE skips a row that would break a unique constraint instead of failing.
    Sqlite::Statement grant(
        *m_database, "INSERT OR IGNORE INTO permissions (user_id, area, subject, action) VALUES (?1, ?2, ?3, ?4)");
    grant.Bind(1, user).Bind(2, static_cast<std::int64_t>(area)).Bind(3, std::int64_t{subject});
    grant.Bind(4, std::int64_t{action});
    grant.Run();
}

// Removes one stored grant. An administrator stays permitted, since IsPermitted accepts that flag
// by itself.
void Company::Revoke(std::int64_t user, PermissionArea area, std::int32_t subject, std::int32_t action)
{
    Sqlite::Statement revoke(*m_database, "DELETE FROM permissions WHERE user_id = ?1 AND area = ?2 AND subject = ?3"
                                          " AND action = ?4");
    revoke.Bind(1, user).Bind(2, static_cast<std::int64_t>(area)).Bind(3, std::int64_t{subject});
    revoke.Bind(4, std::int64_t{action});
    revoke.Run();
}

bool Company::IsPermitted(std::int64_t user, PermissionArea area, std::int32_t subject, std::int32_t action) const
{
    // A user id without a row in users gives no result and so no permission, whatever grants are
    // stored for it. Otherwise the administrator flag or a grant that matches area, subject and
    // action exactly is enough.
    Sqlite::Statement permitted(*m_database,
                                "SELECT administrator OR EXISTS (SELECT 1 FROM permissions WHERE user_id = ?1"
                                " AND area = ?2 AND subject = ?3 AND action = ?4) FROM users WHERE id = ?1");
    permitted.Bind(1, user).Bind(2, static_cast<std::int64_t>(area)).Bind(3, std::int64_t{subject});
    permitted.Bind(4, std::int64_t{action});
    return permitted.Step() && permitted.Integer(0) != 0;
}

} // namespace Host
