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
    name.currency = record.currency;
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
        company.phone = info.phone;
        company.fax = info.fax;
        company.email = info.email;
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
            if (!line.item.empty())
                data.lines.push_back(ToLineData(line));
        return data;
    }

private:
    static Host::Company& Open() { return Host::Session::Current()->OpenCompany(); }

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
