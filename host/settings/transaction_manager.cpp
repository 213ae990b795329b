/*
 * Turns the session's transaction calls into result codes: no company file, done or refused. A
 * false answer and a CompanyError both become kRefused, so the caller can't tell a second Begin
 * from a failure in the database.
 */
#include "include/host/settings/transaction_manager.h"

#include "host/settings/session.h"

std::int32_t TransactionManager::BeginTransaction()
{
    Host::Session* session = Host::Session::Current();
    if (!session)
        return kNoCompanyFile;
    try
    {
        return session->BeginHostTransaction() ? kDone : kRefused;
    }
    catch (const Host::CompanyError&)
    {
        return kRefused;
    }
}

std::int32_t TransactionManager::EndTransaction()
{
    Host::Session* session = Host::Session::Current();
    if (!session)
        return kNoCompanyFile;
    try
    {
        return session->EndHostTransaction() ? kDone : kRefused;
    }
    catch (const Host::CompanyError&)
    {
        return kRefused;
    }
}
