#include "host/model/element.h"

#include "host/settings/session.h"
#include "include/host/model/application.h"

#include <map>
#include <memory>

namespace Host::Model
{

const ListKind kCustomerList{1, "Customers", "SELECT COUNT(*) FROM names WHERE kind = 0"};
const ListKind kVendorList{2, "Vendors", "SELECT COUNT(*) FROM names WHERE kind = 1"};
const ListKind kItemList{3, "Items", "SELECT COUNT(*) FROM items"};
const ListKind kAccountList{4, "Accounts", "SELECT COUNT(*) FROM accounts"};
const ListKind kCustomerTypeList{5, "Customer Types", "SELECT COUNT(*) FROM customer_types"};
const ListKind kVendorTypeList{6, "Vendor Types", "SELECT COUNT(*) FROM vendor_types"};
const ListKind kJobTypeList{7, "Job Types", "SELECT COUNT(*) FROM job_types"};

namespace
{

constexpr const char* kOpeningBalanceEquity = "Opening Balance Equity";
constexpr const char* kOpeningBalanceMemo = "Opening balance";
constexpr std::size_t kKeptDigits = 4;

/// While a bulk session runs, the lists are counted once and then followed in memory.
struct BulkCounts
{
    bool running = false;
    std::map<std::int32_t, std::int64_t> counts;
    /// The current user's rights and the list limit, read once per session: they don't change during it.
    std::map<std::pair<std::int32_t, std::int32_t>, bool> permitted;
    std::optional<std::int64_t> limit;
};

BulkCounts& Bulk()
{
    static BulkCounts bulk;
    return bulk;
}

std::int64_t CountOf(const ListKind& list)
{
    BulkCounts& bulk = Bulk();
    if (bulk.running)
        if (auto known = bulk.counts.find(list.subject); known != bulk.counts.end())
            return known->second;
    Sqlite::Statement count(OpenCompany().Database(), list.countSql);
    const std::int64_t counted = count.Step() ? count.Integer(0) : 0;
    if (bulk.running)
        bulk.counts[list.subject] = counted;
    return counted;
}

Util::Status FailedSave(LONG code, const std::string& text)
{
    Util::Status status = Util::Status::Failure(code, text);
    status.SetLongAttribute("HRESULT", code);
    return status;
}

} // namespace

Company& OpenCompany()
{
    Session* session = Session::Current();
    if (session == nullptr)
        throw CompanyError("No company file is open.");
    return session->OpenCompany();
}

Util::Status CheckMaySave(const ListKind& list, bool isNew)
{
    Session* session = Session::Current();
    if (session == nullptr)
        return FailedSave(Brov::kSaveRefused, "No company file is open.");
    const std::int32_t action = isNew ? kAddAction : kEditAction;
    BulkCounts& bulk = Bulk();
    const auto known = bulk.permitted.find({list.subject, action});
    const bool permitted =
        bulk.running && known != bulk.permitted.end()
            ? known->second
            : session->OpenCompany().IsPermitted(session->User().id, PermissionArea::List, list.subject, action);
    if (bulk.running)
        bulk.permitted[{list.subject, action}] = permitted;
    if (!bulk.running)
        bulk.limit.reset();
    if (!bulk.limit)
        bulk.limit = ListLimit();
    if (!permitted)
        return FailedSave(Brov::kNoListPermission, std::string(list.title) + (isNew ? " (add new)" : " (edit)"));
    if (isNew && CountOf(list) >= *bulk.limit)
        return FailedSave(Brov::kListFull, "The " + std::string(list.title) + " list is full.");
    return {};
}

void CountNewElement(const ListKind& list)
{
    BulkCounts& bulk = Bulk();
    if (auto known = bulk.counts.find(list.subject); bulk.running && known != bulk.counts.end())
        ++known->second;
}

Util::Status Refused(const CompanyError& error)
{
    return FailedSave(Brov::kSaveRefused, error.what());
}

std::pair<std::string, std::string> SplitLast(const std::string& fullName)
{
    const std::size_t colon = fullName.rfind(':');
    if (colon == std::string::npos)
        return {fullName, {}};
    return {fullName.substr(colon + 1), fullName.substr(0, colon)};
}

std::string AccountOfType(Company& company, AccountType type, const char* fallbackName)
{
    for (const AccountRecord& account : company.Accounts())
        if (account.type == type)
            return account.fullName;
    AccountRecord made;
    made.fullName = fallbackName;
    made.type = type;
    company.SaveAccount(made);
    return made.fullName;
}

void PostOpeningBalance(Company& company, const std::string& number, const std::string& account,
                        const std::string& name, Cents debit, std::optional<Date> date)
{
    if (debit == 0)
        return;
    TransactionRecord journal;
    journal.type = TransactionType::Journal;
    journal.number = number;
    journal.date = date.value_or(Date::Today());
    journal.memo = kOpeningBalanceMemo;
    journal.name = name;
    LineRecord onAccount;
    onAccount.account = account;
    onAccount.name = name;
    onAccount.amount = debit;
    onAccount.memo = kOpeningBalanceMemo;
    LineRecord onEquity;
    onEquity.account = AccountOfType(company, AccountType::Equity, kOpeningBalanceEquity);
    onEquity.amount = -debit;
    onEquity.memo = kOpeningBalanceMemo;
    journal.lines = {onAccount, onEquity};
    std::vector<TransactionRecord> batch{journal};
    company.Post(batch);
}

bool LastFourDigits(const std::string& number, std::string& kept)
{
    std::string digits;
    for (char c : number)
    {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ' ' && c != '-')
            return false; // "xxxx-1234", "****1234": a number that was masked when it was exported
    }
    kept = digits.size() > kKeptDigits ? digits.substr(digits.size() - kKeptDigits) : digits;
    return true;
}

} // namespace Host::Model

std::int64_t ListLimit()
{
    constexpr std::int64_t kDefaultListLimit = 1'000'000;
    Host::Session* session = Host::Session::Current();
    if (session == nullptr)
        return kDefaultListLimit;
    const std::optional<std::string> setting = session->OpenCompany().Preference(0, "LIST_LIMIT");
    if (!setting)
        return kDefaultListLimit;
    try
    {
        return std::stoll(*setting);
    }
    catch (const std::exception&)
    {
        return kDefaultListLimit;
    }
}

namespace
{

std::unique_ptr<Host::Sqlite::Transaction>& OpenTransaction()
{
    static std::unique_ptr<Host::Sqlite::Transaction> open;
    return open;
}

} // namespace

std::int32_t TransactionManager::BeginTransaction()
{
    Host::Session* session = Host::Session::Current();
    if (session == nullptr || OpenTransaction())
        return 1;
    OpenTransaction() = std::make_unique<Host::Sqlite::Transaction>(session->OpenCompany().Database());
    return 0;
}

std::int32_t TransactionManager::EndTransaction()
{
    std::unique_ptr<Host::Sqlite::Transaction> open = std::move(OpenTransaction());
    if (!open)
        return 1;
    try
    {
        open->Commit();
        return 0;
    }
    catch (const std::exception&)
    {
        return 1;
    }
}

void TransactionManager::AbortTransaction()
{
    OpenTransaction().reset();
}

namespace Brov
{

LHApplication* LHApplication::GetInstance()
{
    static LHApplication application;
    return Host::Session::Current() != nullptr ? &application : nullptr;
}

Util::Status LHApplication::RunSessionAsCurrentUser()
{
    Host::Session* session = Host::Session::Current();
    if (session == nullptr)
        return Util::Status::Failure(kSaveRefused, "No company file is open.");
    return {};
}

Util::Status EDLBaseListElement::BeginBulkSession()
{
    Host::Model::Bulk() = {true, {}, {}, {}};
    return {};
}

Util::Status EDLBaseListElement::EndBulkSession()
{
    Host::Model::Bulk() = {};
    return {};
}

} // namespace Brov

struct WriteGroup::State
{
    std::unique_ptr<Host::Sqlite::Transaction> transaction;
};

WriteGroup::WriteGroup() : m_state(std::make_unique<State>())
{
    if (Host::Session* session = Host::Session::Current())
        m_state->transaction = std::make_unique<Host::Sqlite::Transaction>(session->OpenCompany().Database());
}

WriteGroup::~WriteGroup() = default;

bool WriteGroup::Commit()
{
    if (!m_state->transaction)
        return false;
    try
    {
        m_state->transaction->Commit();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
