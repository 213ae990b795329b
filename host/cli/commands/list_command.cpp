/*
 * Writes one of a company's lists to standard output as comma-separated text, with a heading
 * record first. ListText picks the column set and the records by the list's name, and Table turns
 * them into text through CsvOut. Items take their own path because their columns depend on the
 * company's custom fields.
 */
#include "host/cli/commands/list_command.h"

#include "host/cli/csv/csv_reader.h"
#include "host/cli/lists/list_columns.h"
#include "host/company/company.h"

#include <iostream>

namespace Host::Cli
{
namespace
{

class CsvOut
{
public:
    void Field(std::string_view text)
    {
        if (!m_first)
            m_text += ',';
        m_text += CsvField(text);
        m_first = false;
    }
    // Each record, the last included, ends in CR LF. Resetting the flag keeps the next record from
    // starting with a comma.
    void EndRecord()
    {
        m_text += "\r\n";
        m_first = true;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    bool m_first = true;
};

// Headings and cells come from the same span in the same order, so they line up. A list without
// records still yields its heading record.
template <class Record>
std::string Table(std::span<const ListColumn<Record>> columns, const std::vector<Record>& records)
{
    CsvOut out;
    for (const ListColumn<Record>& column : columns)
        out.Field(column.header);
    out.EndRecord();
    for (const Record& record : records)
    {
        for (const ListColumn<Record>& column : columns)
            out.Field(column.text(record));
        out.EndRecord();
    }
    return out.Text();
}

// Items end with the custom fields that the company has named and uses.
std::string ItemTable(const Company& company)
{
    // Filtered once, and the result serves both the headings and the cells; filtering them
    // separately could shift values under the wrong heading.
    std::vector<CustomFieldRecord> fields = company.CustomFields();
    std::erase_if(fields, [](const CustomFieldRecord& field) { return !field.inUse || field.label.empty(); });
    CsvOut out;
    for (const ListColumn<ItemRecord>& column : ItemColumns())
        out.Field(column.header);
    for (const CustomFieldRecord& field : fields)
        out.Field(field.label);
    out.EndRecord();
    for (const ItemRecord& item : company.Items())
    {
        for (const ListColumn<ItemRecord>& column : ItemColumns())
            out.Field(column.text(item));
        // Indexed by the field's own number, not by its place among the remaining fields: if
        // fields 0 and 2 are left, the second extra column reads custom[2].
        for (const CustomFieldRecord& field : fields)
            out.Field(item.custom[static_cast<std::size_t>(field.field)]);
        out.EndRecord();
    }
    return out.Text();
}

std::string ListText(const Company& company, const std::string& list)
{
    if (list == "customers")
        return Table(CustomerColumns(), company.Names(NameKind::Customer));
    if (list == "vendors")
        return Table(VendorColumns(), company.Names(NameKind::Vendor));
    if (list == "items")
        return ItemTable(company);
    if (list == "accounts")
        return Table(AccountColumns(), company.Accounts());
    // Reached for "vendor-items" by elimination. A name added to the check in Declare needs its
    // own branch above, or it would get this table.
    return Table(VendorItemColumns(), company.VendorItems());
}

} // namespace

void ListCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file")->required();
    command.add_option("LIST", m_list, "The list to write")
        ->required()
        ->check(CLI::IsMember({"customers", "vendors", "items", "accounts", "vendor-items"}));
}

ExitStatus ListCommand::Run(const GlobalOptions&)
{
    const auto company = Company::Open(m_company);
    // The text is complete before any of it is written, so an exception while reading the company
    // leaves no partial table on the output.
    std::cout << ListText(*company, m_list) << std::flush;
    return kDone;
}

} // namespace Host::Cli
