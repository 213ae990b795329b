#pragma once

#include "host/company/company.h"

#include <filesystem>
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

private:
    Company& m_company;
    UserRecord m_user;
    Session* m_previous;
};

/// Where the ini files lie: LEDGERHAWK_SETTINGS, else the folder of the open company file, else the working folder.
std::filesystem::path SettingsFolder();

} // namespace Host
