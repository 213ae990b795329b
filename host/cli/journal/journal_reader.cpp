/*
 * Turns a journal's text into transactions, or throws one error that lists what is wrong with it.
 * The header is read first and maps each known column to its position, so columns may come in any
 * order. Each later record is checked in full, and only a record without problems is added to the
 * transaction with its number. Problems are collected rather than thrown one by one, and a single
 * one is enough to withhold the whole journal.
 */
#include "host/cli/journal/journal_reader.h"

#include "host/cli/csv/csv_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace Host::Cli
{
namespace
{

// The values index the Columns array and Count gives its size, so Count must stay last.
enum class Field
{
    Number,
    Date,
    Type,
    Name,
    Account,
    Amount,
    Memo,
    DueDate,
    Item,
    Quantity,
    Rate,
    Count,
};

struct FieldRow
{
    Field field;
    std::string_view header;
    bool required;
};

// Drives the header check: a name missing here is refused, and a required one must appear. A new
// field needs a row here and a value in Field.
constexpr FieldRow kFields[] = {
    {Field::Number, "number", true},      {Field::Date, "date", true},         {Field::Type, "type", true},
    {Field::Name, "name", false},         {Field::Account, "account", true},   {Field::Amount, "amount", true},
    {Field::Memo, "memo", false},         {Field::DueDate, "due_date", false}, {Field::Item, "item", false},
    {Field::Quantity, "quantity", false}, {Field::Rate, "rate", false},
};

struct TypeRow
{
    std::string_view word;
    TransactionType type;
};

// The words are matched exactly, so "Invoice" is refused. The message in ReadLine spells them out
// again and must be kept in step.
constexpr TypeRow kTypes[] = {
    {"journal", TransactionType::Journal},   {"invoice", TransactionType::Invoice},
    {"estimate", TransactionType::Estimate}, {"payment", TransactionType::Payment},
    {"bill", TransactionType::Bill},
};

// A journal with more bad lines than this names the first ones and says how many more there are.
constexpr std::size_t kProblemsShown = 20;

using Columns = std::array<std::optional<std::size_t>, static_cast<std::size_t>(Field::Count)>;

// Strips blanks and tabs at both ends; text made of nothing else becomes empty.
std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Takes an optional sign, digits and at most one point: "-3", "5." and ".5" pass, while "", "+",
// "-.", "1e3" and "1,000" do not.
bool IsDecimal(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    // Without a point this is npos, and the first substr below then covers the whole text.
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !text.empty() && text != "." && digits(text.substr(0, point)) &&
           (point == std::string_view::npos || digits(text.substr(point + 1)));
}

// Serves for one journal only: Read uses up the text and moves the result out.
class Reader
{
public:
    explicit Reader(const std::string& text) : m_csv(text) {}

    Journal Read()
    {
        std::vector<std::string> fields;
        // No record at all means that the text is empty, since even a blank line would give one.
        if (!m_csv.Next(fields))
            throw JournalError({"line 1: the journal is empty; it needs a header line."});
        ReadHeader(fields);
        while (m_csv.Next(fields))
        {
            // Skips blank lines and also lines of bare commas, which spreadsheets tend to leave at
            // the end.
            if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return Trimmed(f).empty(); }))
                continue;
            ReadLine(fields);
        }
        // Known only after the last record. The failed Next leaves LineNumber at that record, so
        // the message names the line where it began.
        if (m_csv.Unterminated())
            Problem(m_csv.LineNumber(), "a quoted field is not closed.");
        // Said only when nothing else is wrong; otherwise the bad lines already explain why there
        // are no transactions.
        if (m_journal.transactions.empty() && m_problems.empty())
            Problem(1, "the journal has no lines to post.");
        if (!m_problems.empty())
            throw JournalError(Shown());
        return std::move(m_journal);
    }

private:
    void Problem(std::size_t line, const std::string& text)
    {
        m_problems.push_back("line " + std::to_string(line) + ": " + text);
    }

    std::vector<std::string> Shown()
    {
        // 23 problems become 20 texts and "and 3 more bad lines."
        if (m_problems.size() <= kProblemsShown)
            return m_problems;
        std::vector<std::string> shown(m_problems.begin(), m_problems.begin() + kProblemsShown);
        shown.push_back("and " + std::to_string(m_problems.size() - kProblemsShown) + " more bad lines.");
        return shown;
    }

    void ReadHeader(const std::vector<std::string>& headers)
    {
        for (std::size_t column = 0; column < headers.size(); ++column)
        {
            const std::string header = Trimmed(headers[column]);
            // Compared exactly after trimming, so "Date" is not taken for "date".
            const auto row = std::find_if(std::begin(kFields), std::end(kFields),
                                          [&](const FieldRow& r) { return r.header == header; });
            if (row == std::end(kFields))
                Problem(1, "the column \"" + header + "\" is not one of the journal's columns.");
            else if (m_columns[static_cast<std::size_t>(row->field)])
                Problem(1, "the column \"" + header + "\" is given twice.");
            else
                m_columns[static_cast<std::size_t>(row->field)] = column;
        }
        for (const FieldRow& row : kFields)
            if (row.required && !m_columns[static_cast<std::size_t>(row.field)])
                Problem(1, "the journal needs a column \"" + std::string(row.header) + "\".");
        // Stops before the first line is read, because without a sound header the fields can't be
        // told apart.
        if (!m_problems.empty())
            throw JournalError(m_problems);
    }

    // A column that the header lacks and a record too short to reach it both give an empty text,
    // so callers need only one check.
    std::string Get(const std::vector<std::string>& fields, Field field) const
    {
        const std::optional<std::size_t> column = m_columns[static_cast<std::size_t>(field)];
        return column && *column < fields.size() ? Trimmed(fields[*column]) : std::string();
    }

    std::optional<Date> ReadDate(std::size_t line, const std::string& text, std::string_view what)
    {
        const std::optional<Date> date = Date::FromIso(text);
        if (!date)
            Problem(line, "the " + std::string(what) + " \"" + text + "\" is not a date of the form YYYY-MM-DD.");
        return date;
    }

    void ReadLine(const std::vector<std::string>& fields)
    {
        const std::size_t line = m_csv.LineNumber();
        // The count at the start shows at the end whether this line added a problem. Every check
        // runs regardless, so one line can be reported for several reasons.
        const std::size_t before = m_problems.size();
        const std::string number = Get(fields, Field::Number);
        if (number.empty())
            Problem(line, "the line has no transaction number.");
        const std::optional<Date> date = ReadDate(line, Get(fields, Field::Date), "date");
        const std::string dueText = Get(fields, Field::DueDate);
        // An empty due date is allowed and records no problem, unlike an empty date.
        const std::optional<Date> due = dueText.empty() ? std::nullopt : ReadDate(line, dueText, "due date");
        const std::string typeWord = Get(fields, Field::Type);
        const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                       [&](const TypeRow& row) { return row.word == typeWord; });
        if (type == std::end(kTypes))
            Problem(line, "the type \"" + typeWord + "\" is not one of journal, invoice, estimate, payment, bill.");
        const std::string amountText = Get(fields, Field::Amount);
        const std::optional<Cents> amount = ParseMoney(amountText);
        if (!amount)
            Problem(line, "the amount \"" + amountText + "\" is not an amount such as 1234.50 or -12.00.");
        // The zero only fills the place of an unreadable amount; such a line has a problem and is
        // never added.
        LineRecord entry{Get(fields, Field::Account),  Get(fields, Field::Name), Get(fields, Field::Item),
                         Get(fields, Field::Quantity), Get(fields, Field::Rate), amount.value_or(0),
                         Get(fields, Field::Memo)};
        CheckItemLine(line, entry);
        if (entry.account.empty())
            Problem(line, "the line has no account.");
        // Guards the dereferences below: an empty date or an unknown type has recorded a problem
        // by now.
        if (m_problems.size() != before)
            return;
        Add(line, number, *date, due, type->type, std::move(entry));
    }

    // Quantity and rate stay text and are only checked for form. An item may stand without them,
    // but not they without an item.
    void CheckItemLine(std::size_t line, const LineRecord& entry)
    {
        if (!entry.quantity.empty() && !IsDecimal(entry.quantity))
            Problem(line, "the quantity \"" + entry.quantity + "\" is not a number.");
        if (!entry.rate.empty() && !IsDecimal(entry.rate))
            Problem(line, "the rate \"" + entry.rate + "\" is not a number.");
        if (entry.item.empty() && (!entry.quantity.empty() || !entry.rate.empty()))
            Problem(line, "a quantity or a rate needs an item.");
    }

    void Add(std::size_t line, const std::string& number, Date date, std::optional<Date> due, TransactionType type,
             LineRecord entry)
    {
        // The offered index is where a new record will land; a known number keeps its old one.
        // Lines of one transaction therefore need not be adjacent. An index is stored because the
        // vector may move its records as it grows.
        const auto [found, isNew] = m_byNumber.try_emplace(number, m_journal.transactions.size());
        if (isNew)
        {
            TransactionRecord record;
            record.type = type;
            record.number = number;
            record.date = date;
            record.dueDate = due;
            // The transaction takes the memo of its first line; later memos stay on their own
            // lines.
            record.memo = entry.memo;
            m_journal.transactions.push_back(std::move(record));
            m_journal.lineNumbers.emplace_back();
        }
        TransactionRecord& record = m_journal.transactions[found->second];
        // A record just made passes this and the next check, so each transaction gets at least one
        // line.
        if (record.type != type || record.date != date)
        {
            Problem(line, "transaction " + number + " has another type or date on an earlier line.");
            return;
        }
        // Only two given dates can clash. If the first line has none and the second has one, the
        // second sets it for the transaction, and a different one on the third is a problem.
        if (due && record.dueDate && *due != *record.dueDate)
        {
            Problem(line, "transaction " + number + " has another due date on an earlier line.");
            return;
        }
        if (due)
            record.dueDate = due;
        record.lines.push_back(std::move(entry));
        // Pushed together with the line, so that both lists keep the same length and order.
        m_journal.lineNumbers[found->second].push_back(line);
    }

    CsvReader m_csv;
    Columns m_columns;
    Journal m_journal;
    std::unordered_map<std::string, std::size_t> m_byNumber;
    std::vector<std::string> m_problems;
};

} // namespace

// The base is initialised before m_problems, so the first text is copied for what() before the
// list is moved away.
JournalError::JournalError(std::vector<std::string> problems)
    : std::runtime_error(problems.empty() ? "The journal is not valid." : problems.front()),
      m_problems(std::move(problems))
{
}

Journal ReadJournal(const std::string& text)
{
    return Reader(text).Read();
}

} // namespace Host::Cli
