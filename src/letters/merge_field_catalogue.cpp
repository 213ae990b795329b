// The vocabulary of the letters: every value that a template can carry as a merge field, in catalogue order. The
// order decides which field wins when a field code holds several keywords.

#include "include/host/letters/letter_sources.h"
#include "include/host/model/vendor_items.h"
#include "include/host/settings/preferences.h"
#include "src/letters/data/collection_info.h"
#include "src/letters/data/letter_text.h"
#include "src/letters/data/source_names.h"
#include "src/letters/mail_merge_data.h"
#include "src/letters/merge_field_base.h"
#include "src/letters/word_session.h"

#include "include/host/util/ops.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace
{

using HostLetters::NameData;

// Each letter type has a bit of its own, so a field's mask can join several with |. kTrading is 1
// | 2 = 3, kBusinesses is 1 | 2 | 8 = 11 and kPeople is 31. A new type needs the next free power
// of two, or it would overlap an existing one.
constexpr uint32_t kCustomers = 1;
constexpr uint32_t kVendors = 2;
constexpr uint32_t kEmployees = 4;
constexpr uint32_t kOtherNames = 8;
constexpr uint32_t kAllNames = 16;
// This is a separate bit, not the union of the others: 32 & kCustomers is 0. Code that picks the
// fields for a letter type has to test for this bit as well as for the type's own.
constexpr uint32_t kAnyLetter = 32;
constexpr uint32_t kCollectionData = 64;
constexpr uint32_t kInvoiceData = 128;
constexpr uint32_t kEstimateData = 256;
constexpr uint32_t kPeople = kCustomers | kVendors | kEmployees | kOtherNames | kAllNames;
constexpr uint32_t kBusinesses = kCustomers | kVendors | kOtherNames;
constexpr uint32_t kTrading = kCustomers | kVendors;
// Word takes a carriage return as the end of a paragraph, so this is what splits an address block
// into lines.
constexpr char kLineEnd = '\r';

// Copies a text into a field buffer, cut at a whole character when it is longer.
char* CopyText(char* buffer, const std::string& text)
{
    // The buffer must have room for kMergeFieldTextSize bytes, as one byte is kept back for the
    // terminator and nothing here checks the real size.
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(kMergeFieldTextSize - 1));
    // In UTF-8, bytes of the form 10xxxxxx continue a character. If the first byte left out is
    // such a byte, the cut lies inside a character, so it moves back until the first byte left out
    // starts one. A two-byte character across the limit is dropped whole. A text that fits skips
    // the loop, because length equals text.size().
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

// Returns an array made with new[], which the receiver has to release with delete[]. Unlike
// CopyText it doesn't cut the text, so tables of any length pass through whole.
char* NewText(const std::string& text, std::size_t atLeast = kMergeFieldTextSize)
{
    // A short text still gets a buffer of atLeast bytes; a longer one gets its own size and one
    // byte for the terminator, which the copy below takes along.
    auto* copy = new char[std::max(atLeast, text.size() + 1)];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

bool UseMultiCurrency()
{
    // The preference is read again on every call, so a change shows in the next value that is
    // formatted. Without preferences the amounts are written without a currency.
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetUseMultiCurrency();
}

template <std::size_t N>
std::string AddressBlock(const std::array<std::string, N>& lines)
{
    // Every line that is kept ends with a carriage return, the last one too, and empty lines leave
    // no gap: "A", "", "B" becomes "A\rB\r". An address with no filled line gives an empty text.
    std::string block;
    for (const std::string& line : lines)
        if (!line.empty())
            block += line + kLineEnd;
    return block;
}

std::string DateText(const std::optional<DateType32>& date)
{
    return date ? LetterDateText(*date) : std::string();
}

// Writes the amount in the name's own currency when multi-currency is on, and as a plain amount
// otherwise. The sign is taken as given, so callers that want it flipped do so first.
std::string NameMoney(const NameData& name, std::int64_t cents)
{
    return UseMultiCurrency() ? LetterAmountWithCurrency(name.currency, cents) : LetterAmountText(cents);
}

std::string LastSegments(const std::string& fullName)
{
    // Drops only the part before the first colon: "Smith:Kitchen:Sink" gives "Kitchen:Sink". A
    // name without a colon is returned unchanged, so a customer with no job prints its own name as
    // the job name.
    const auto colon = fullName.find(':');
    return colon == std::string::npos ? fullName : fullName.substr(colon + 1);
}

// Finds the customer at the top of a job's hierarchy. The result is empty when the source can't
// supply that top record, so callers have to test it.
std::optional<NameData> TopOf(const NameData& name)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    // With no source there is no hierarchy to follow, and the name stands in as its own top.
    if (!source)
        return name;
    const SourceNames names(*source);
    const std::int32_t top = CWLCustCollectInfo::TopCustomer(names, name.record);
    // A name that is its own top is copied as it is, which spares a second read from the source.
    return top == name.record ? std::optional<NameData>(name) : source->Name(top);
}

bool IsEmployee(const NameData& name)
{
    return name.kind == HostLetters::NameKind::Employee;
}

std::string EmployeeText(const NameData& name, const std::string& text)
{
    // A field's mask names letter types and doesn't look at the recipient, so the value itself has
    // to blank employee data for other kinds of names.
    return IsEmployee(name) ? text : std::string();
}

std::string PayrollText(const NameData& name, const std::string& text)
{
    // Payroll values need both an employee and integrated payroll; if either is lacking the field
    // prints as empty, not as zero.
    return IsEmployee(name) && PayrollIsIntegrated() ? text : std::string();
}

std::string PayrollAmount(const NameData& name, const std::optional<std::int64_t>& cents)
{
    // A missing amount counts as 0 here, so an employee with no recorded salary gets a zero
    // amount, while PayrollText still blanks the field for other names or without payroll.
    return PayrollText(name, LetterAmountText(cents.value_or(0)));
}

/// The parts that every field has: its letter types, description and keyword.
class CatalogueField : public LHWordMergeFieldBase
{
public:
    // The texts are copied into strings, so a caller may pass pointers into temporaries.
    // CustomNameField and AddTransactionFields rely on this.
    CatalogueField(uint32_t mask, const char* description, const char* keyword)
        : m_mask(mask), m_description(description), m_keyword(keyword)
    {
    }

    uint32_t GetLetterTypes() override { return m_mask; }
    char* GetDescription(char* buffer) override { return CopyText(buffer, m_description); }
    char* GetName(char* buffer) override { return CopyText(buffer, m_keyword); }
    using LHWordMergeFieldBase::GetDataAsText;

private:
    uint32_t m_mask;
    std::string m_description;
    std::string m_keyword;
};

// A field computed from the company's preferences. Overriding one GetDataAsText overload hides the
// others from the base, and the using declaration brings them back into view; the other field
// classes do the same.
class CompanyField final : public CatalogueField
{
public:
    using Value = std::function<std::string(const PrefsTag&, const CDynamicPrefs*)>;
    CompanyField(uint32_t mask, const char* description, const char* keyword, Value value)
        : CatalogueField(mask, description, keyword), m_value(std::move(value))
    {
    }
    MergeFieldDataSource GetDataSource() override { return kFromCompanyPreferences; }
    char* GetDataAsText(char* buffer, PrefsTag* preferences) override
    {
        // The contact details come from GetPDynPrefs at the time of the call and are handed on
        // even when null, so each value function that uses them has to check. Null preferences
        // give an empty text without calling the function.
        return CopyText(buffer, preferences ? m_value(*preferences, GetPDynPrefs()) : std::string());
    }
    using CatalogueField::GetDataAsText;

private:
    Value m_value;
};

// A field computed from the letter request itself, such as the signature or the date. The function
// is called only with a request that exists.
class RequestField final : public CatalogueField
{
public:
    using Value = std::function<std::string(const LHWordMailMergeDataType&)>;
    RequestField(uint32_t mask, const char* description, const char* keyword, Value value)
        : CatalogueField(mask, description, keyword), m_value(std::move(value))
    {
    }
    MergeFieldDataSource GetDataSource() override { return kFromLetterRequest; }
    char* GetDataAsText(char* buffer, LHWordMailMergeDataType* request) override
    {
        // A null request leaves an empty, terminated text in the buffer, so the caller can read it
        // in either case.
        return CopyText(buffer, request ? m_value(*request) : std::string());
    }
    using CatalogueField::GetDataAsText;

private:
    Value m_value;
};

/// The recipient's name as the fields of one row read it: the letters ask field after field for the same name, so
/// the last one read is kept for the next field.
class NameReader
{
public:
    // The pointer leads into the reader's own copy. It holds until a call for another record
    // replaces that copy, so a caller must use it at once and not keep it.
    const NameData* Read(const CName* name)
    {
        const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
        // The source is checked even if the name is already held, so without a current source
        // nothing is returned from the cache.
        if (!name || !source)
            return nullptr;
        // Only the record number is compared: the same number gives the held copy without another
        // read. If the last read found nothing, m_name is empty and the source is asked again.
        if (!m_name || m_name->record != name->GetRecNum())
            m_name = source->Name(name->GetRecNum());
        return m_name ? &*m_name : nullptr;
    }

private:
    std::optional<NameData> m_name;
};

// A field computed from the recipient's name record. The value function gets the complete NameData
// and needs no null check, because a name that can't be read ends as an empty text before the
// function is called.
class NameField : public CatalogueField
{
public:
    using Value = std::function<std::string(const NameData&)>;
    NameField(std::shared_ptr<NameReader> reader, uint32_t mask, const char* description, const char* keyword,
              Value value)
        : CatalogueField(mask, description, keyword), m_reader(std::move(reader)), m_value(std::move(value))
    {
    }
    MergeFieldDataSource GetDataSource() override { return kFromNameRecord; }
    char* GetDataAsText(char* buffer, CName* name) override
    {
        const NameData* data = m_reader->Read(name);
        return CopyText(buffer, data ? m_value(*data) : std::string());
    }
    using CatalogueField::GetDataAsText;

private:
    // Shared by the name, job and custom fields of one catalogue, so filling a letter with many of
    // them reads the recipient once.
    std::shared_ptr<NameReader> m_reader;
    Value m_value;
};

/// A custom field of names, keyed "c" with its number and the letters and digits of its label.
class CustomNameField final : public CatalogueField
{
public:
    // MaskOf and KeywordOf are static because they run while the base is being built, before
    // m_field exists.
    CustomNameField(std::shared_ptr<NameReader> reader, const HostLetters::NameCustomFieldData& field)
        : CatalogueField(MaskOf(field), field.label.c_str(), KeywordOf(field).c_str()), m_reader(std::move(reader)),
          m_field(field)
    {
    }
    MergeFieldDataSource GetDataSource() override { return kFromNameRecord; }
    char* GetDataAsText(char* buffer, CName* name) override
    {
        const NameData* data = m_reader->Read(name);
        // A customer's letter leaves a field meant only for vendors blank. So does a name that is
        // neither customer, vendor nor employee, whatever the flags say.
        if (!data || !UsedFor(data->kind))
            return CopyText(buffer, "");
        // The index isn't checked here. AddCustomFields lets in only fields from 0 to
        // kNameCustomFields - 1, and any other code that creates this class must do the same.
        return CopyText(buffer, data->custom[static_cast<std::size_t>(m_field.index)]);
    }
    using CatalogueField::GetDataAsText;

    // Gives 0 for a field that no kind of name uses; AddCustomFields leaves such a field out of
    // the catalogue.
    static uint32_t MaskOf(const HostLetters::NameCustomFieldData& field)
    {
        return (field.forCustomers ? kCustomers : 0) | (field.forVendors ? kVendors : 0) |
               (field.forEmployees ? kEmployees : 0);
    }

private:
    static std::string KeywordOf(const HostLetters::NameCustomFieldData& field)
    {
        // The index counts from 0 and the keyword from 1: index 0 with the label "Birth date"
        // gives "c1Birthdate". The number keeps two fields with the same label apart. Renaming a
        // label changes the keyword, so templates that carry the old one no longer match it.
        std::string keyword = "c" + std::to_string(field.index + 1);
        for (const char byte : field.label)
            if (std::isalnum(static_cast<unsigned char>(byte)))
                keyword += byte;
        return keyword;
    }

    bool UsedFor(HostLetters::NameKind kind) const
    {
        return (m_field.forVendors && kind == HostLetters::NameKind::Vendor) ||
               (m_field.forCustomers && kind == HostLetters::NameKind::Customer) ||
               (m_field.forEmployees && kind == HostLetters::NameKind::Employee);
    }

    std::shared_ptr<NameReader> m_reader;
    HostLetters::NameCustomFieldData m_field;
};

/// A field whose value comes from the recipient's collection record; a table field also tells its shape.
class CollectionField final : public CatalogueField
{
public:
    using Value = std::function<std::optional<std::string>(const CWLCustCollectInfo&)>;
    // The table's size is worked out from the record when asked, apart from the text that fills
    // it. A change to the layout of a table must therefore be made in its formatter and in its row
    // and column functions alike.
    struct Shape
    {
        std::function<uint32_t(const CWLCustCollectInfo&)> rows;
        std::function<uint32_t(const CWLCustCollectInfo&)> columns;
        bool bordered = false;
    };

    CollectionField(uint32_t mask, const char* description, const char* keyword, Value value,
                    std::optional<Shape> shape = std::nullopt)
        : CatalogueField(mask, description, keyword), m_value(std::move(value)), m_shape(std::move(shape))
    {
    }
    MergeFieldDataSource GetDataSource() override { return kFromCollectionRecord; }
    // Null means that there is no value, which differs from an empty text. Any other result is a
    // new array that passes to the caller.
    char* GetDataAsText(CWLCustCollectInfo* record) const override
    {
        if (!record)
            return nullptr;
        const auto text = m_value(*record);
        return text ? NewText(*text) : nullptr;
    }
    // The return value tells whether the field is a table at all, whatever the record holds.
    bool GetTableInfo(CWLCustCollectInfo* record, uint32_t& rows, uint32_t& columns, uint8_t& bordered) override
    {
        if (!m_shape)
            return false;
        // A caller may pass a null record just to learn whether this is a table. The result is
        // then true but rows, columns and bordered keep their old values, so they mustn't be used.
        if (record)
        {
            rows = m_shape->rows(*record);
            columns = m_shape->columns(*record);
            bordered = m_shape->bordered ? 1 : 0;
        }
        return true;
    }
    using CatalogueField::GetDataAsText;

private:
    Value m_value;
    std::optional<Shape> m_shape;
};

// The counterpart of NameMoney for collection records: here the record, not the name, supplies the
// currency.
std::string RecordMoney(const CWLCustCollectInfo& record, std::int64_t cents)
{
    return UseMultiCurrency() ? record.FormatAmountWithCurrency(cents) : LetterAmountText(cents);
}

// Wraps a function that reads an invoice row so that it works on the record's first row. Invoice
// and estimate letters use it for the single transaction they are about.
CollectionField::Value FirstRow(std::function<std::string(const CWLCustCollectInfo&, const CWLInvoiceData&)> text)
{
    return [text = std::move(text)](const CWLCustCollectInfo& record) -> std::optional<std::string> {
        const CWLInvoiceData* first = record.GetFirstInvoiceData();
        // A record without rows fails the check and gives no value, so the field returns null and
        // the wrapped function never sees a null row.
        if (!Util::Ops::Verify(first != nullptr, "pData != NULL"))
            return std::nullopt;
        return text(record, *first);
    };
}

std::optional<std::string> OverdueTable(const CWLCustCollectInfo& record)
{
    // The table needs names from the source, so without one there is no value rather than a table
    // with blank names.
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    if (!source)
        return std::nullopt;
    return record.FormatOverdueInvoicesTable(SourceNames(*source), UseMultiCurrency());
}

std::optional<std::string> ItemsTable(const CWLCustCollectInfo& record)
{
    // No transaction means no table, and the field then returns null.
    return record.m_transaction ? std::optional<std::string>(FormatTransactionItemsTable(*record.m_transaction))
                                : std::nullopt;
}

uint32_t OverdueRows(const CWLCustCollectInfo& record)
{
    // One row more than there are invoices: 3 invoices give 4 rows, and none still gives 1.
    return static_cast<uint32_t>(record.m_invoiceCount) + 1;
}

uint32_t OverdueColumns(const CWLCustCollectInfo& record)
{
    constexpr uint32_t kWithJob = 6;
    constexpr uint32_t kWithoutJob = 5;
    // A sixth column is counted only when the record has more than one job list; with one or none
    // the table has five.
    return record.m_jobLists.size() > 1 ? kWithJob : kWithoutJob;
}

uint32_t ItemRows(const CWLCustCollectInfo& record)
{
    // One row beyond the item lines: 4 lines give 5 rows. Without a transaction the count is 1,
    // though ItemsTable then gives no text.
    return static_cast<uint32_t>(record.m_transaction ? record.m_transaction->lines.size() : 0) + 1;
}

uint32_t ItemColumns(const CWLCustCollectInfo&)
{
    constexpr uint32_t kItemColumns = 6;
    return kItemColumns;
}

std::optional<std::string> TaxRate(const CWLCustCollectInfo& record)
{
    // Without a transaction this is an empty text and not a missing value, so the field returns an
    // empty string where ItemsTable would make it null.
    return record.m_transaction ? record.m_transaction->salesTaxRate : std::string();
}

std::optional<std::string> TaxAmount(const CWLCustCollectInfo& record)
{
    return LetterAmountText(record.m_transaction ? record.m_transaction->salesTaxCents : 0);
}

void AddCompanyFields(MergeFieldList& fields)
{
    const auto add = [&](const char* description, const char* keyword, CompanyField::Value value) {
        fields.push_back(std::make_unique<CompanyField>(kAnyLetter, description, keyword, std::move(value)));
    };
    // Turns a getter of CDynamicPrefs into a value function, with the null check for the contact
    // details in one place. The member pointer is captured by value, as the function outlives this
    // call.
    const auto contact = [](Util::TString<char> (CDynamicPrefs::*text)() const) {
        return [text](const PrefsTag&, const CDynamicPrefs* contacts) {
            return contacts ? std::string((contacts->*text)().c_str()) : std::string();
        };
    };
    add("My Company Name", "MyCompanyName",
        [](const PrefsTag& p, const CDynamicPrefs*) { return std::string(p.GetCompanyName().c_str()); });
    add("My Legal Company Name", "MyCompanyLegalName",
        [](const PrefsTag& p, const CDynamicPrefs*) { return std::string(p.GetLegalName().c_str()); });
    add("My Company's Full Address", "MyCompanyAddrBlock", [](const PrefsTag& p, const CDynamicPrefs*) {
        std::array<std::string, HostLetters::kAddressLines> lines;
        // Goes through all kAddressLines lines; the ones left empty drop out in AddressBlock.
        for (std::size_t line = 0; line < lines.size(); ++line)
            lines[line] = p.GetCompanyAddressLine(static_cast<std::int32_t>(line)).c_str();
        return AddressBlock(lines);
    });
    add("My Company's Phone Number", "MyCompanyPhoneNumber", contact(&CDynamicPrefs::GetPhoneNumber));
    add("My Company's Fax Number", "MyCompanyFaxNumber", contact(&CDynamicPrefs::GetFaxNumber));
    add("My Company's Email Address", "MyCompanyEMailAddress", contact(&CDynamicPrefs::GetEmailAddress));
    add("My Company's Website Address", "MyCompanyWebsiteAddress", contact(&CDynamicPrefs::GetWebSiteAddress));
    add("My Company TaxID", "MyCompanyTaxID",
        [](const PrefsTag& p, const CDynamicPrefs*) { return std::string(p.GetCompanyTaxID().c_str()); });
}

// Adds one field at a time because request fields stand in two places in the catalogue, before the
// name fields and after them.
void AddRequestField(MergeFieldList& fields, uint32_t mask, const char* description, const char* keyword,
                     RequestField::Value value)
{
    fields.push_back(std::make_unique<RequestField>(mask, description, keyword, std::move(value)));
}

// Asks the source on every call, since NameReader keeps only the name. Without a source the result
// is a default NameBalances.
HostLetters::NameBalances BalancesOf(const NameData& name)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    return source ? source->Balances(name.record) : HostLetters::NameBalances{};
}

void AddNameFields(MergeFieldList& fields, const std::shared_ptr<NameReader>& reader)
{
    const auto add = [&](uint32_t mask, const char* description, const char* keyword, NameField::Value value) {
        fields.push_back(std::make_unique<NameField>(reader, mask, description, keyword, std::move(value)));
    };
    // Makes a value function from a pointer to a text member, for the fields that print it
    // unchanged.
    const auto text = [](std::string NameData::*member) {
        return [member](const NameData& name) { return name.*member; };
    };
    // A letter to the job "Smith:Kitchen" prints the full name of the top customer, while JobName
    // below prints "Kitchen" from the same record.
    add(kCustomers, "Customer Name", "CustomerName", [](const NameData& name) {
        const auto top = TopOf(name);
        return top ? top->fullName : std::string();
    });
    add(kCustomers, "Job Name", "JobName", [](const NameData& name) { return LastSegments(name.fullName); });
    add(kVendors, "Vendor Name", "VendorName", text(&NameData::fullName));
    add(kOtherNames, "Name", "OtherNames", text(&NameData::fullName));
    add(kBusinesses, "Company Name", "NameOfCompany", text(&NameData::companyName));
    add(kPeople, "Mr./Ms./...", "MrMsMrs", text(&NameData::salutation));
    add(kPeople, "First Name", "FirstName", text(&NameData::firstName));
    add(kPeople, "Middle Initial", "MI", text(&NameData::middleInitial));
    add(kPeople, "Last Name", "LastName", text(&NameData::lastName));
    // For an employee the first address line is used; other names have their own printOnCheckAs
    // text.
    add(kVendors | kEmployees, "Name Printed on Check", "CheckName",
        [](const NameData& name) { return IsEmployee(name) ? name.address[0] : name.printOnCheckAs; });
    add(kPeople, "Full Address", "AddrBlock", [](const NameData& name) { return AddressBlock(name.address); });
    add(kTrading, "Currency Code", "CCodeBlock", text(&NameData::currency));
    add(kCustomers, "Full Ship To Address", "ShipToAddrBlock",
        [](const NameData& name) { return AddressBlock(name.shippingAddress); });
    add(kPeople, "Phone Number", "Phone1", text(&NameData::phone));
    add(kPeople, "Alternate Phone Number", "Phone2", text(&NameData::alternatePhone));
    add(kBusinesses, "FAX Number", "FAX", text(&NameData::fax));
    add(kBusinesses, "Contact's Name", "Contact", text(&NameData::contact));
    add(kBusinesses, "Alternate Contact's Name", "AltContact", text(&NameData::alternateContact));
    add(kBusinesses, "Email Address", "EmailAddress", text(&NameData::email));
    add(kBusinesses, "Account", "Account", text(&NameData::accountNumber));
    // One keyword serves two kinds of names, so the value picks the customer or vendor type by the
    // recipient's kind and is empty for the rest.
    add(kTrading, "Type", "Type", [](const NameData& name) {
        return name.kind == HostLetters::NameKind::Customer ? name.customerType
               : name.kind == HostLetters::NameKind::Vendor ? name.vendorType
                                                            : std::string();
    });
    add(kTrading, "Terms", "Terms", text(&NameData::terms));
    add(kCustomers, "Rep. Name", "RepName", text(&NameData::salesRep));
    add(kCustomers, "Resale Number", "ResaleNum", text(&NameData::resaleNumber));
    add(kVendors, "Tax ID", "TaxID", text(&NameData::taxId));
    add(kTrading, "Credit Limit", "CreditLimit", [](const NameData& name) {
        // A missing limit prints as a zero amount. A vendor's limit changes sign: -50000 cents are
        // written as 50000, while a customer's 50000 stays as it is.
        const std::int64_t limit = name.creditLimitCents.value_or(0);
        return NameMoney(name, name.kind == HostLetters::NameKind::Vendor ? -limit : limit);
    });
    add(kVendors, "Open Balance", "VendorOpenBalance", [](const NameData& name) {
        // The sign is turned for vendors as in the credit limit, so an ending total of -12500
        // cents prints as 12500.
        const std::int64_t balance = BalancesOf(name).totalEndingCents;
        return NameMoney(name, name.kind == HostLetters::NameKind::Vendor ? -balance : balance);
    });
    // Takes the total of the top customer, so a letter to any job of that customer shows the same
    // figure. The currency is the recipient's own, and a top that can't be read gives a zero
    // amount.
    add(kCustomers, "Customer Open Balance", "CustomerOpenBalance", [](const NameData& name) {
        const auto top = TopOf(name);
        return NameMoney(name, top ? BalancesOf(*top).totalEndingCents : 0);
    });
    // Uses endingCents of this very record, where the customer balance uses totalEndingCents of
    // the top one. Swapping the two would change which amounts are counted.
    add(kCustomers, "Job Open Balance", "JobOpenBalance",
        [](const NameData& name) { return NameMoney(name, BalancesOf(name).endingCents); });
    add(kCustomers, "Job Description", "JobDescription", text(&NameData::jobDescription));
    add(kCustomers, "Job Type", "JobType", text(&NameData::jobType));
    add(kCustomers, "Job Status", "JobStatus", text(&NameData::jobStatus));
    add(kCustomers, "Job Start Date", "JobStartDate", [](const NameData& name) { return DateText(name.jobStartDate); });
    add(kCustomers, "Job Projected End Date", "JobProjEndDate",
        [](const NameData& name) { return DateText(name.jobProjectedDate); });
    add(kCustomers, "Job End Date", "JobEndDate", [](const NameData& name) { return DateText(name.jobEndDate); });
    add(kEmployees, "SSN", "SSN", [](const NameData& name) { return EmployeeText(name, name.ssn); });
    add(kEmployees, "Hire Date", "HireDate",
        [](const NameData& name) { return EmployeeText(name, DateText(name.hireDate)); });
    add(kEmployees, "Sick Hours Available", "SickAvail",
        [](const NameData& name) { return PayrollText(name, name.sickHours); });
    add(kEmployees, "Vacation Hours Available", "VacationAvail",
        [](const NameData& name) { return PayrollText(name, name.vacationHours); });
    // Salary and hourly pay go through PayrollAmount, and the hours above through PayrollText,
    // because the hours are already texts.
    add(kEmployees, "Annual Salary", "Salary",
        [](const NameData& name) { return PayrollAmount(name, name.annualSalaryCents); });
    add(kEmployees, "Hourly Pay", "HourlyPay",
        [](const NameData& name) { return PayrollAmount(name, name.hourlyPayCents); });
}

void AddCollectionFields(MergeFieldList& fields)
{
    const auto add = [&](uint32_t mask, const char* description, const char* keyword, CollectionField::Value value,
                         std::optional<CollectionField::Shape> shape = std::nullopt) {
        fields.push_back(
            std::make_unique<CollectionField>(mask, description, keyword, std::move(value), std::move(shape)));
    };
    add(kCollectionData, "Number of Overdue Invoices", "OverdueInvCount",
        [](const CWLCustCollectInfo& record) { return std::to_string(record.m_invoiceCount); });
    // With multi-currency the record formats its own total; otherwise the stored total in cents is
    // written.
    add(kCollectionData, "Balance of Overdue Invoices", "OverdueInvTotal", [](const CWLCustCollectInfo& record) {
        return UseMultiCurrency() ? record.FormatTotalWithCurrency() : LetterAmountText(record.m_overdueTotalCents);
    });
    // The plain and the bordered list share the same text and size functions. Only the flag in
    // Shape differs, and GetTableInfo passes it on.
    add(kCollectionData, "List of Overdue Invoices", "OverdueInvoices", OverdueTable,
        CollectionField::Shape{OverdueRows, OverdueColumns, false});
    add(kCollectionData, "List of Overdue Invoices with Border", "OverdueInvoicesBordered", OverdueTable,
        CollectionField::Shape{OverdueRows, OverdueColumns, true});
}

// Builds the same set of fields for both kinds of transaction. The word goes into descriptions and
// keywords alike: "Invoice" gives "Invoice Due Date" and "InvoiceDueDate". Changing it would break
// the templates that hold these keywords.
void AddTransactionFields(MergeFieldList& fields, uint32_t mask, const char* word)
{
    const std::string kind(word);
    const auto add = [&](const std::string& description, const std::string& keyword, CollectionField::Value value,
                         std::optional<CollectionField::Shape> shape = std::nullopt) {
        fields.push_back(std::make_unique<CollectionField>(mask, description.c_str(), keyword.c_str(), std::move(value),
                                                           std::move(shape)));
    };
    add(kind + " Number", kind + "Number",
        FirstRow([](const CWLCustCollectInfo&, const CWLInvoiceData& row) { return row.number; }));
    add(kind + " Date", kind + "Date",
        FirstRow([](const CWLCustCollectInfo&, const CWLInvoiceData& row) { return LetterDateText(row.date); }));
    add(kind + " Due Date", kind + "DueDate",
        FirstRow([](const CWLCustCollectInfo&, const CWLInvoiceData& row) { return LetterDateText(row.dueDate); }));
    // Amount and balance need the record as well as the row, because the currency belongs to the
    // record. The other row fields ignore it.
    add(kind + " Amount", kind + "Amount", FirstRow([](const CWLCustCollectInfo& record, const CWLInvoiceData& row) {
            return RecordMoney(record, row.amountCents);
        }));
    add(kind + " Balance", kind + "Balance", FirstRow([](const CWLCustCollectInfo& record, const CWLInvoiceData& row) {
            return RecordMoney(record, row.balanceCents);
        }));
    add(kind + " Tax Rate", kind + "TaxRate", TaxRate);
    add(kind + " Tax Amount", kind + "TaxAmount", TaxAmount);
    add(kind + " Details", kind + "Details", ItemsTable, CollectionField::Shape{ItemRows, ItemColumns, false});
    add(kind + " Details with Border", kind + "DetailsBordered", ItemsTable,
        CollectionField::Shape{ItemRows, ItemColumns, true});
}

// Prints the full name with its customer part, "Smith:Kitchen", where JobName drops the part
// before the first colon.
void AddJobField(MergeFieldList& fields, const std::shared_ptr<NameReader>& reader, uint32_t mask,
                 const char* description, const char* keyword)
{
    fields.push_back(std::make_unique<NameField>(reader, mask, description, keyword,
                                                 [](const NameData& name) { return name.fullName; }));
}

// Custom fields are read from the source while the catalogue is built. A catalogue made without a
// current source has none, and one made earlier doesn't pick up labels changed since.
void AddCustomFields(MergeFieldList& fields, const std::shared_ptr<NameReader>& reader)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    if (!source)
        return;
    auto custom = source->NameCustomFields();
    // Sorted by index so that the catalogue order doesn't depend on the order in which the source
    // lists the fields.
    std::sort(custom.begin(), custom.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    // An index outside the range would read past the name's custom values later, and a field with
    // no kind of name belongs to no letter type; both are passed over.
    for (const HostLetters::NameCustomFieldData& field : custom)
        if (field.index >= 0 && static_cast<std::size_t>(field.index) < HostLetters::kNameCustomFields &&
            CustomNameField::MaskOf(field) != 0)
            fields.push_back(std::make_unique<CustomNameField>(reader, field));
}

} // namespace

// Builds a new list on every call, and the caller owns it. The order of the calls below is the
// catalogue order, so a new field has to be placed with care.
MergeFieldList MakeMergeFieldCatalogue()
{
    MergeFieldList fields;
    // The fields hold the reader through shared pointers, so it lives as long as the last of them.
    const auto reader = std::make_shared<NameReader>();
    AddCompanyFields(fields);
    AddRequestField(
        fields, kAnyLetter, "Letter Author's Name", "Signature",
        [](const LHWordMailMergeDataType& request) { return std::string(request.m_signatureName.c_str()); });
    AddRequestField(fields, kAnyLetter, "Letter Author's Title", "Title", [](const LHWordMailMergeDataType& request) {
        return std::string(request.m_signatureTitle.c_str());
    });
    AddRequestField(fields, kAnyLetter, "Date Letter was Created", "LetterDate",
                    [](const LHWordMailMergeDataType& request) { return LetterDateText(request.m_letterDate); });
    AddNameFields(fields, reader);
    AddRequestField(fields, kCollectionData, "Range(days) of Overdue Invoices", "OverdueRange",
                    [](const LHWordMailMergeDataType& request) { return std::string(request.m_overdueRange.c_str()); });
    AddCollectionFields(fields);
    AddJobField(fields, reader, kInvoiceData, "Invoice Job Name", "InvoiceJob");
    AddTransactionFields(fields, kInvoiceData, "Invoice");
    AddJobField(fields, reader, kEstimateData, "Estimate Job Name", "EstimateJob");
    AddTransactionFields(fields, kEstimateData, "Estimate");
    AddCustomFields(fields, reader);
    return fields;
}
