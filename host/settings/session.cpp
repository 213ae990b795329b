/*
 * Tracks the open company file, its user and the one transaction that the host may hold on it.
 * Building a session makes it current and destroying it brings back the one before, so nested
 * sessions must end in reverse order. The settings folder is looked up through the current
 * session.
 */
#include "host/settings/session.h"

#include <cstdlib>

namespace Host
{
namespace
{

constexpr const char* kUserVariable = "LEDGERHAWK_USER";
constexpr const char* kSettingsVariable = "LEDGERHAWK_SETTINGS";

Session* g_current = nullptr;

UserRecord SessionUser(const Company& company)
{
    const char* named = std::getenv(kUserVariable);
    // A variable that is set but empty counts as not set.
    if (named && *named)
    {
        if (std::optional<UserRecord> user = company.FindUser(named))
            return *user;
        throw CompanyError(std::string("There is no user \"") + named + "\" in the company file.");
    }
    for (const UserRecord& user : company.Users())
        if (user.administrator)
            return user;
    throw CompanyError("The company file has no administrator.");
}

} // namespace

// The user is found before g_current changes, so an unknown user throws and leaves the earlier
// session current.
Session::Session(Company& company) : m_company(company), m_user(SessionUser(company)), m_previous(g_current)
{
    g_current = this;
}

Session::~Session()
{
    m_hostTransaction.reset();
    g_current = m_previous;
}

bool Session::BeginHostTransaction()
{
    if (m_hostTransaction)
        return false;
    m_hostTransaction = std::make_unique<Sqlite::Transaction>(m_company.Database());
    return true;
}

bool Session::EndHostTransaction()
{
    if (!m_hostTransaction)
        return false;
    // Moved out first, so that the session holds no transaction even when Commit throws.
    const std::unique_ptr<Sqlite::Transaction> ending = std::move(m_hostTransaction);
    ending->Commit();
    return true;
}

Session* Session::Current()
{
    return g_current;
}

std::filesystem::path SettingsFolder()
{
    const char* folder = std::getenv(kSettingsVariable);
    if (folder && *folder)
        return folder;
    // Made absolute first: a bare file name such as "books" has an empty parent path.
    if (const Session* session = Session::Current())
        return std::filesystem::absolute(session->OpenCompany().File()).parent_path();
    return std::filesystem::current_path();
}

} // namespace Host
