#pragma once

#include "host/company/company.h"
#include "host/company/sqlite/database.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Host
{

/// The company file that the host has open, and who uses it. One per process, opened by the program.
class Session
{
public:
    /// Makes `company` the open company for as long as the session lives; the user is the one that
    /// LEDGERHAWK_USER names, or the administrator. Throws CompanyError for an unknown user.
    explicit Session(Company& company);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// The open session, or null.
    static Session* Current();

    Company& OpenCompany() const { return m_company; }
    const UserRecord& User() const { return m_user; }

    /// The host's transaction of the company file: false when one is open already, or none is to end.
    bool BeginHostTransaction();
    bool EndHostTransaction();

private:
    Company& m_company;
    UserRecord m_user;
    Session* m_previous;
    // An open transaction ends with the session, undone.
    std::unique_ptr<Sqlite::Transaction> m_hostTransaction;
};

/// Where the ini files lie: LEDGERHAWK_SETTINGS, else the folder of the open company file, else the working folder.
std::filesystem::path SettingsFolder();

} // namespace Host
