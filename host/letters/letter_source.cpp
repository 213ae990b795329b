#include "host/settings/session.h"
#include "include/host/letters/letter_sources.h"

#include <algorithm>

namespace
{

using namespace HostLetters;

std::int32_t RecordOf(std::int64_t id)
{
    return static_cast<std::int32_t>(id);
}

DateType32 DayOf(const Host::Date& date)
{
    return date.DaysSinceEpoch();
}

std::optional<DateType32> DayOf(const std::optional<Host::Date>& date)
{
    return date ? std::optional<DateType32>(DayOf(*date)) : std::nullopt;
}

std::optional<DateType32> DayOf(const std::optional<Host::Date>& date);

const char* JobStatusText(Host::JobStatus status)
{
    switch (status)
    {
    case Host::JobStatus::Pending:
        return "Pending";
    case Host::JobStatus::Awarded:
        return "Awarded";
    case Host::JobStatus::InProgress:
        return "In progress";
    case Host::JobStatus::Closed:
        return "Closed";
    case Host::JobStatus::NotAwarded:
        return "Not awarded";
    case Host::JobStatus::None:
        break;
    }
    return "None";
}

NameData ToNameData(const Host::NameRecord& record)
{
    NameData name;
    name.record = RecordOf(record.id);
    name.kind = static_cast<NameKind>(record.kind);
    name.parent = record.parentId ? RecordOf(*record.parentId) : kNoRecord;
    name.inactive = record.inactive;
    name.fullName = record.fullName;
    name.companyName = record.companyName;
    name.salutation = record.salutation;
    name.firstName = record.firstName;
    name.middleInitial = record.middleInitial;
    name.lastName = record.lastName;
    name.contact = record.contact;
    name.phone = record.phone;
    name.fax = record.fax;
    name.email = record.email;
    name.accountNumber = record.accountNumber;
    name.terms = record.terms;
    std::copy(record.address.begin(), record.address.end(), name.address.begin());
    std::copy(record.shippingAddress.begin(), record.shippingAddress.end(), name.shippingAddress.begin());
    name.currency = record.currency;
    name.alternatePhone = record.alternatePhone;
    name.alternateContact = record.alternateContact;
    name.customerType = record.customerType;
    name.vendorType = record.vendorType;
    name.jobType = record.jobType;
    name.salesRep = record.salesRep;
    name.resaleNumber = record.resaleNumber;
    name.taxId = record.taxId;
    name.printOnCheckAs = record.printOnCheckAs;
    name.creditLimitCents = record.creditLimit;
    name.jobDescription = record.jobDescription;
    name.jobStatus = JobStatusText(record.jobStatus);
    name.jobStartDate = DayOf(record.jobStartDate);
    name.jobProjectedDate = DayOf(record.jobProjectedDate);
    name.jobEndDate = DayOf(record.jobEndDate);
    std::copy(record.custom.begin(), record.custom.end(), name.custom.begin());
    name.ssn = record.ssn;
    name.hireDate = DayOf(record.hireDate);
    name.sickHours = record.sickHours;
    name.vacationHours = record.vacationHours;
    name.annualSalaryCents = record.annualSalary;
    name.hourlyPayCents = record.hourlyPay;
    return name;
}

bool ItemNeedsQuantity(Host::ItemType type)
{
    return type == Host::ItemType::Service || type == Host::ItemType::InventoryPart ||
           type == Host::ItemType::NonInventoryPart || type == Host::ItemType::OtherCharge;
}

class SessionLetterSource final : public LetterSource
{
public:
    CompanyData Company() const override
    {
        const Host::CompanyInfo info = Open().Info();
        CompanyData company;
        company.name = info.name;
        std::copy(info.address.begin(), info.address.end(), company.address.begin());
        company.legalName = info.legalName;
        company.taxId = info.taxId;
        company.phone = info.phone;
        company.fax = info.fax;
        company.email = info.email;
        company.webSite = info.webSite;
        return company;
    }

    std::vector<NameData> Names(NameKind kind) const override
    {
        std::vector<NameData> names;
        for (const Host::NameRecord& record : Open().Names(static_cast<Host::NameKind>(kind)))
            names.push_back(ToNameData(record));
        return names;
    }

    std::optional<NameData> Name(std::int32_t record) const override
    {
        const auto found = Open().NameById(record);
        return found ? std::optional<NameData>(ToNameData(*found)) : std::nullopt;
    }

    std::optional<NameData> FindName(const std::string& fullName) const override
    {
        const auto found = Open().FindName(fullName);
        return found ? std::optional<NameData>(ToNameData(*found)) : std::nullopt;
    }

    // Its opening balance and its open transactions, with or without its jobs. A payment's money left over counts
    // against what is owed.
    NameBalances Balances(std::int32_t record) const override
    {
        NameBalances balances;
        const auto name = Open().NameById(record);
        if (!name)
            return balances;
        balances.endingCents = name->openingBalance;
        balances.totalEndingCents = name->openingBalance;
        for (const Host::OpenTransaction& open : Open().OpenTransactions(Host::Date::Today()))
        {
            const std::int64_t owed = open.type == Host::TransactionType::Payment ? -open.balance : open.balance;
            if (open.nameId == name->id)
                balances.endingCents += owed;
            if (open.nameId == name->id || IsBelow(open.nameId, name->id))
                balances.totalEndingCents += owed;
        }
        return balances;
    }

    std::vector<NameCustomFieldData> NameCustomFields() const override
    {
        std::vector<NameCustomFieldData> fields;
        for (const Host::NameCustomFieldRecord& record : Open().NameCustomFields())
            fields.push_back({record.field, record.label, record.forCustomers, record.forVendors, record.forEmployees});
        return fields;
    }

    std::vector<OpenTransactionData> OpenCustomerTransactions(DateType32 asOf) const override
    {
        std::vector<OpenTransactionData> open;
        for (const Host::OpenTransaction& transaction : Open().OpenTransactions(Host::Date::FromDays(asOf)))
        {
            if (transaction.type == Host::TransactionType::Bill)
                continue;
            const auto name = Open().NameById(transaction.nameId);
            if (!name || name->kind != Host::NameKind::Customer)
                continue;
            OpenTransactionData data;
            data.targetType = transaction.type == Host::TransactionType::Invoice ? kChargeTarget : kPaymentTarget;
            data.number = transaction.number;
            data.date = DayOf(transaction.date);
            data.dueDate = DayOf(transaction.dueDate);
            data.name = RecordOf(transaction.nameId);
            data.amountCents = transaction.amount;
            data.balanceCents = transaction.balance;
            open.push_back(std::move(data));
        }
        return open;
    }

    std::optional<TransactionData> FindTransaction(TransactionKind kind, const std::string& number) const override
    {
        const auto type =
            kind == TransactionKind::Invoice ? Host::TransactionType::Invoice : Host::TransactionType::Estimate;
        const auto found = Open().FindTransaction(type, number);
        if (!found)
            return std::nullopt;
        TransactionData data;
        data.kind = kind;
        data.number = found->number;
        data.date = DayOf(found->date);
        data.dueDate = DayOf(found->dueDate);
        const auto name = found->name.empty() ? std::nullopt : Open().FindName(found->name);
        data.name = name ? RecordOf(name->id) : kNoRecord;
        data.amountCents = found->amount;
        data.memo = found->memo;
        for (const Host::LineRecord& line : found->lines)
        {
            if (line.item.empty())
                continue;
            data.lines.push_back(ToLineData(line));
            const auto item = Open().FindItem(line.item);
            if (item && item->type == Host::ItemType::SalesTaxItem)
            {
                data.salesTaxCents += line.amount < 0 ? -line.amount : line.amount;
                data.salesTaxRate = item->price;
            }
        }
        return data;
    }

private:
    static Host::Company& Open() { return Host::Session::Current()->OpenCompany(); }

    static bool IsBelow(std::int64_t nameId, std::int64_t ancestor)
    {
        auto name = Open().NameById(nameId);
        constexpr int kDeepestJob = 64;
        for (int depth = 0; name && name->parentId && depth < kDeepestJob; ++depth)
        {
            if (*name->parentId == ancestor)
                return true;
            name = Open().NameById(*name->parentId);
        }
        return false;
    }

    static TransactionLineData ToLineData(const Host::LineRecord& line)
    {
        TransactionLineData data;
        data.item = line.item;
        if (const auto item = Open().FindItem(line.item))
        {
            data.itemNeedsQuantity = ItemNeedsQuantity(item->type);
            data.taxCode = item->taxCode;
        }
        data.description = line.memo;
        data.quantity = line.quantity;
        data.rate = line.rate;
        data.amountCents = line.amount;
        return data;
    }
};

} // namespace

HostLetters::LetterSource* HostLetters::LetterSource::Current()
{
    static SessionLetterSource source;
    return Host::Session::Current() ? &source : nullptr;
}
