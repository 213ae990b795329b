// Accounts of the chart of accounts.

#include "include/host/model/accounts.h"
#include "host/model/element.h"

namespace Host::Model
{
namespace
{

bool TakesBankNumber(AccountType type)
{
    return type == AccountType::Bank || type == AccountType::CreditCard || type == AccountType::LongTermLiability ||
           type == AccountType::OtherCurrentAsset || type == AccountType::OtherCurrentLiability ||
           type == AccountType::FixedAsset || type == AccountType::OtherAsset;
}

/// Whether a positive opening balance is a debit of the account.
bool IsDebitNatured(AccountType type)
{
    switch (type)
    {
    case AccountType::Bank:
    case AccountType::AccountsReceivable:
    case AccountType::OtherCurrentAsset:
    case AccountType::FixedAsset:
    case AccountType::OtherAsset:
    case AccountType::CostOfGoodsSold:
    case AccountType::Expense:
    case AccountType::OtherExpense:
        return true;
    default:
        return false;
    }
}

class Account final : public Element<Brov::EDLAccount, AccountRecord>
{
public:
    explicit Account(AccountRecord&& stored) : Element(kAccountList, std::move(stored), true) {}

    Util::Status SetAccountType(std::uint32_t type) override
    {
        if (type > static_cast<std::uint32_t>(AccountType::OtherExpense))
            return Brov::InvalidValue("Unknown account type.");
        Pending().type = static_cast<AccountType>(type);
        return {};
    }
    Util::Status SetNumber(const Brov::Text& t) override { return SetText(&AccountRecord::number, t); }
    Util::Status SetDescription(const Brov::Text& t) override { return SetText(&AccountRecord::description, t); }
    Util::Status SetBankNumber(const Brov::Text& t) override
    {
        std::string kept;
        if (!LastFourDigits(Str(t), kept))
            return {}; // a masked number: the stored one stays
        m_bankNumberSet = m_bankNumberSet || !kept.empty();
        Pending().bankNumber = kept;
        return {};
    }
    Util::Status SetOpeningBalance(const BalType& amount) override
    {
        Pending().openingBalance = amount.cents;
        return {};
    }
    Util::Status SetOpeningBalanceDate(DateType32 date) override
    {
        Pending().openingBalanceDate = Date::FromDays(date);
        return {};
    }
    Util::Status SetCheckReorderNumber(const Brov::Text& t) override
    {
        return SetText(&AccountRecord::checkReorderNumber, t);
    }
    Util::Status SetTrackReimbursedExpenses(bool v) override
    {
        Pending().trackReimbursed = v;
        return {};
    }
    Util::Status SetReimbursedIncomeAccount(const Brov::Text& t) override
    {
        return SetText(&AccountRecord::reimbursedIncomeAccount, t);
    }
    Util::Status SetTaxLine(const Brov::Text& t) override { return SetText(&AccountRecord::taxLine, t); }
    Util::Status SetSalesTaxCode(const Brov::Text& t) override { return SetText(&AccountRecord::taxCode, t); }

protected:
    void Write(Company& company, AccountRecord& record, bool isNew) override
    {
        if (!TakesBankNumber(record.type))
            record.bankNumber.clear();
        company.SaveAccount(record);
        if (isNew && record.openingBalance != 0 && record.type != AccountType::Equity)
            PostOpeningBalance(company, "OB-A" + std::to_string(record.id), record.fullName, {},
                               IsDebitNatured(record.type) ? record.openingBalance : -record.openingBalance,
                               record.openingBalanceDate);
    }
    LONG NotApplicable() const override
    {
        return m_bankNumberSet && !TakesBankNumber(Pending().type) ? Brov::kAccountFieldNotApplicable : 0;
    }
    void OnRestart() override { m_bankNumberSet = false; }

private:
    bool m_bankNumberSet = false;
};

} // namespace
} // namespace Host::Model

namespace Brov
{

Util::Status EDLAccount::IsExistedName(const Text& fullName)
{
    try
    {
        if (Host::Model::OpenCompany().FindAccount(Host::Model::Str(fullName)))
            return {};
    }
    catch (const Host::CompanyError& error)
    {
        return Host::Model::Refused(error);
    }
    return InvalidValue("No account of that name exists.");
}

Util::Status EDLAccount::Create(EDLAccount** account, const Text& fullName, EDLConfirm*)
{
    if (account == nullptr)
        return InvalidValue("No place for the object.");
    *account = nullptr;
    try
    {
        std::optional<Host::AccountRecord> found = Host::Model::OpenCompany().FindAccount(Host::Model::Str(fullName));
        if (!found)
            return InvalidValue(("There is no account \"" + Host::Model::Str(fullName) + "\".").c_str());
        *account = new Host::Model::Account(std::move(*found));
        return {};
    }
    catch (const Host::CompanyError& error)
    {
        return Host::Model::Refused(error);
    }
}

Util::Status EDLAccount::Create(EDLAccount** account, std::int64_t id, EDLConfirm*)
{
    if (account == nullptr || id != kNewElementId)
        return InvalidValue("A new element is made with the new element's id.");
    *account = new Host::Model::Account(Host::AccountRecord{});
    return {};
}

} // namespace Brov
