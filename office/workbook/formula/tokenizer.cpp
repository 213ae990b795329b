/*
 * Cuts formula text into tokens, and holds the tables and helpers that turn errors, operators,
 * function names and numbers back into text. Run looks at the first character after any space and
 * picks a reader, which adds a token to the formula and moves m_at past what it read. Readers
 * share m_at, and put text into one pool, sheet names and numbers into lists, so that a token
 * holds just offsets and indexes. References are tried before numbers and words, because "5:5" and
 * "B3" also begin like those. Text that can't be read ends in a FormulaError; whether the tokens
 * make sense in their order is not judged here.
 */
#include "office/workbook/formula/tokenizer.h"

#include "office/workbook/formula/characters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace Office::Formula
{

namespace
{

// The base of the digits, and in ReadR1C1Corner also the most digits that a bracketed offset may
// have.
constexpr int kDecimal = 10;

struct ErrorName
{
    std::string_view text;
    ErrorCode code;
};

// ReadError takes the first name that the text begins with. No name here is the beginning of
// another, so their order doesn't matter; a new one has to keep that true or stand before the
// shorter one.
constexpr std::array kErrorNames{
    ErrorName{"#NULL!", ErrorCode::Null},       ErrorName{"#DIV/0!", ErrorCode::DivisionByZero},
    ErrorName{"#VALUE!", ErrorCode::Value},     ErrorName{"#REF!", ErrorCode::Reference},
    ErrorName{"#NAME?", ErrorCode::Name},       ErrorName{"#NUM!", ErrorCode::Number},
    ErrorName{"#N/A", ErrorCode::NotAvailable},
};

struct OperatorSymbol
{
    std::string_view text;
    Operator op;
};

// Two-character symbols first, so that "<=" is not read as "<".
constexpr std::array kOperatorSymbols{
    OperatorSymbol{"<=", Operator::LessEqual},  OperatorSymbol{">=", Operator::GreaterEqual},
    OperatorSymbol{"<>", Operator::NotEqual},   OperatorSymbol{"+", Operator::Add},
    OperatorSymbol{"-", Operator::Subtract},    OperatorSymbol{"*", Operator::Multiply},
    OperatorSymbol{"/", Operator::Divide},      OperatorSymbol{"^", Operator::Power},
    OperatorSymbol{"&", Operator::Concatenate}, OperatorSymbol{"=", Operator::Equal},
    OperatorSymbol{"<", Operator::Less},        OperatorSymbol{">", Operator::Greater},
    OperatorSymbol{"%", Operator::Percent},     OperatorSymbol{":", Operator::Range},
};

// Excel's functions, which it shows in capitals however they were typed.
constexpr std::string_view kFunctionNames[]{
    "ABS",        "ACOS",        "ACOSH",      "ADDRESS",    "AND",         "AREAS",       "ASIN",      "ASINH",
    "ATAN",       "ATAN2",       "ATANH",      "AVEDEV",     "AVERAGE",     "AVERAGEA",    "AVERAGEIF", "AVERAGEIFS",
    "CEILING",    "CELL",        "CHAR",       "CHOOSE",     "CLEAN",       "CODE",        "COLUMN",    "COLUMNS",
    "COMBIN",     "CONCATENATE", "CORREL",     "COS",        "COSH",        "COUNT",       "COUNTA",    "COUNTBLANK",
    "COUNTIF",    "COUNTIFS",    "COVAR",      "CUMIPMT",    "CUMPRINC",    "DATE",        "DATEDIF",   "DATEVALUE",
    "DAVERAGE",   "DAY",         "DAYS360",    "DB",         "DCOUNT",      "DCOUNTA",     "DDB",       "DEGREES",
    "DGET",       "DMAX",        "DMIN",       "DOLLAR",     "DPRODUCT",    "DSTDEV",      "DSUM",      "DVAR",
    "EDATE",      "EOMONTH",     "ERROR.TYPE", "EVEN",       "EXACT",       "EXP",         "FACT",      "FALSE",
    "FIND",       "FIXED",       "FLOOR",      "FORECAST",   "FREQUENCY",   "FV",          "GEOMEAN",   "GROWTH",
    "HLOOKUP",    "HOUR",        "HYPERLINK",  "IF",         "IFERROR",     "INDEX",       "INDIRECT",  "INFO",
    "INT",        "INTERCEPT",   "IPMT",       "IRR",        "ISBLANK",     "ISERR",       "ISERROR",   "ISEVEN",
    "ISLOGICAL",  "ISNA",        "ISNONTEXT",  "ISNUMBER",   "ISODD",       "ISPMT",       "ISREF",     "ISTEXT",
    "KURT",       "LARGE",       "LEFT",       "LEN",        "LINEST",      "LN",          "LOG",       "LOG10",
    "LOOKUP",     "LOWER",       "MATCH",      "MAX",        "MAXA",        "MDETERM",     "MEDIAN",    "MID",
    "MIN",        "MINA",        "MINUTE",     "MINVERSE",   "MIRR",        "MMULT",       "MOD",       "MODE",
    "MONTH",      "MROUND",      "N",          "NA",         "NETWORKDAYS", "NOT",         "NOW",       "NPER",
    "NPV",        "ODD",         "OFFSET",     "OR",         "PERCENTILE",  "PERCENTRANK", "PI",        "PMT",
    "POWER",      "PPMT",        "PRODUCT",    "PROPER",     "PV",          "QUARTILE",    "QUOTIENT",  "RADIANS",
    "RAND",       "RANDBETWEEN", "RANK",       "RATE",       "REPLACE",     "REPT",        "RIGHT",     "ROUND",
    "ROUNDDOWN",  "ROUNDUP",     "ROW",        "ROWS",       "RSQ",         "SEARCH",      "SECOND",    "SIGN",
    "SIN",        "SINH",        "SKEW",       "SLN",        "SLOPE",       "SMALL",       "SQRT",      "STDEV",
    "STDEVA",     "STDEVP",      "STDEVPA",    "SUBSTITUTE", "SUBTOTAL",    "SUM",         "SUMIF",     "SUMIFS",
    "SUMPRODUCT", "SUMSQ",       "SYD",        "T",          "TAN",         "TANH",        "TEXT",      "TIME",
    "TIMEVALUE",  "TODAY",       "TRANSPOSE",  "TREND",      "TRIM",        "TRUE",        "TRUNC",     "TYPE",
    "UPPER",      "VALUE",       "VAR",        "VARA",       "VARP",        "VARPA",       "VDB",       "VLOOKUP",
    "WEEKDAY",    "WEEKNUM",     "WORKDAY",    "XIRR",       "XNPV",        "YEAR",        "YEARFRAC",  "ZTEST",
    "ERF",        "ERFC",
};

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Words follow the same rule as sheet names, so a change to SameSheetName also changes which words
// are read as TRUE, FALSE, an error or, on the slow path, a function.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return SameSheetName(a, b);
}

// These are the characters that Run gathers as the space before a token. A tab is not among them.
bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r';
}

// Brings a position that has run off the sheet back in at the other end, counting from 1. With a
// size of 10, position 11 gives 1 and position 0 gives 10. The remainder of a negative number is
// negative in C++, hence the correction. The position has 64 bits because a base plus a ten-digit
// offset may not fit in 32.
int32_t Wrap(int64_t position, int32_t size)
{
    int64_t wrapped = (position - 1) % size;
    if (wrapped < 0)
        wrapped += size;
    return static_cast<int32_t>(wrapped + 1);
}

} // namespace

// A code that the table lacks reads as "#VALUE!", so the result is never empty.
std::string_view ErrorText(ErrorCode code)
{
    for (const auto& name : kErrorNames)
    {
        if (name.code == code)
            return name.text;
    }
    return "#VALUE!";
}

FormulaError::FormulaError(Kind kind, const std::string& message, size_t position)
    : std::runtime_error(message), m_kind(kind), m_position(position)
{
}

// Gives an empty text for an operator that has no symbol in the table.
std::string_view OperatorText(Operator op)
{
    for (const auto& symbol : kOperatorSymbols)
    {
        if (symbol.op == op)
            return symbol.text;
    }
    return {};
}

// Gives the name as the table spells it, or an empty view for a word that is not in it. The view
// points into the table's literals and not into `name`, so it stays valid after the caller's text
// is gone.
std::string_view CanonicalFunctionName(std::string_view name)
{
    // The names are ASCII: an ASCII word is found by its capitals at once, anything else by comparing each.
    static const std::unordered_map<std::string_view, std::string_view> byCapitals = [] {
        std::unordered_map<std::string_view, std::string_view> names;
        for (const std::string_view known : kFunctionNames)
            names.emplace(known, known);
        return names;
    }();
    // The longest names in the table have 11 characters, so the buffer has room for them all. A
    // longer word goes to the slow loop below even if it is ASCII.
    constexpr size_t kLongestName = 32;
    if (name.size() <= kLongestName &&
        std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    {
        std::array<char, kLongestName> capitals{};
        std::transform(name.begin(), name.end(), capitals.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        const auto found = byCapitals.find(std::string_view(capitals.data(), name.size()));
        return found == byCapitals.end() ? std::string_view() : found->second;
    }
    for (const auto known : kFunctionNames)
    {
        if (EqualsIgnoringCase(known, name))
            return known;
    }
    return {};
}

void AppendNumber(std::string& text, double number)
{
    // Fifteen significant digits, as Excel keeps them, without trailing zeros; an exponent only where Excel
    // shows one.
    constexpr int kDigits = 15;
    constexpr double kLargest = 1e15;
    constexpr double kSmallest = 1e-9;
    constexpr size_t kLongestNumber = 64; // 15 digits, sign, point, exponent, and the zeros of 1E-9
    std::array<char, kLongestNumber> buffer{};
    const double magnitude = number < 0 ? -number : number;
    // Zero has to be left out here, as it lies below the smallest magnitude but is written as a
    // plain "0".
    const bool scientific = magnitude != 0 && (magnitude >= kLargest || magnitude < kSmallest);
    std::to_chars_result result{};
    // The precision counts the digits after the point, and one stands before it, so 14 gives
    // fifteen digits in all.
    if (scientific)
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific,
                               kDigits - 1);
    else
    {
        // The decimals are what the digits before the point leave of fifteen: 1234.5 has a
        // logarithm of about 3.09, so 14 - 3 = 11 decimals, and 0.5 gets 14 + 1 = 15. Zero has no
        // logarithm and gets none. Just under 1E15 the logarithm may round up to 15 and give -1,
        // which the maximum below turns into 0.
        const int decimals = magnitude == 0 ? 0 : kDigits - 1 - static_cast<int>(std::floor(std::log10(magnitude)));
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed,
                               std::max(decimals, 0));
    }
    const std::string_view digits(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    const size_t exponent = digits.find_first_of("eE");
    std::string_view mantissa = digits.substr(0, exponent);
    // Zeros are cut only after a point. 1E14 is written without decimals, and its zeros are part
    // of the value. For 100 the text is "100.000000000000", which loses its zeros and then the
    // point.
    if (mantissa.find('.') != std::string_view::npos)
    {
        while (mantissa.back() == '0')
            mantissa.remove_suffix(1);
        if (mantissa.back() == '.')
            mantissa.remove_suffix(1);
    }
    // Negative zero comes out of to_chars as "-0" and is written without its sign.
    text += mantissa == "-0" ? "0" : mantissa;
    if (exponent == std::string_view::npos)
        return;
    // The exponent gets a capital E, a sign in either case and at least two digits:
    // "2.50000000000000e+20" becomes "2.5E+20", and a three-digit exponent such as 100 stays
    // whole.
    std::string_view power = digits.substr(exponent + 1);
    text += 'E';
    text += power.front() == '-' ? '-' : '+';
    if (power.front() == '-' || power.front() == '+')
        power.remove_prefix(1);
    while (power.size() > 2 && power.front() == '0')
        power.remove_prefix(1);
    if (power.size() < 2)
        text += '0';
    text += power;
}

Tokenizer::Tokenizer(std::string_view text, const ParseOptions& options, Formula& formula)
    : m_text(text), m_options(options), m_formula(formula)
{
}

// Doesn't return, which the readers count on: they go on after a check as if it had held, and
// BracketsEnd ends in this call instead of a return value. The position is a byte offset in
// m_text.
void Tokenizer::Fail(const std::string& message, size_t position) const
{
    throw FormulaError(FormulaError::Kind::Invalid, message, position);
}

// Copies the text to the end of the pool and returns where it begins, which is the pool's size
// before the copy. Offsets and lengths in tokens have 16 bits, so both the formula text and the
// pool have to stay below 65536 bytes for them to fit.
uint16_t Tokenizer::Pool(std::string_view text)
{
    const auto offset = static_cast<uint16_t>(m_formula.m_pool.size());
    m_formula.m_pool += text;
    return offset;
}

// Starts a token at `start` and gives it the space between spaceStart and `start`, so that the
// formula can be written again as it was typed. The source length and whatever belongs to the kind
// are left to the caller, who fills them in through the returned reference before another token is
// added.
Token& Tokenizer::Add(TokenKind kind, size_t start, size_t spaceStart)
{
    Token& token = m_formula.m_tokens.emplace_back();
    token.kind = kind;
    token.sourceOffset = static_cast<uint16_t>(start);
    if (start > spaceStart)
    {
        token.spaceLength = static_cast<uint16_t>(start - spaceStart);
        token.spaceOffset = Pool(m_text.substr(spaceStart, start - spaceStart));
    }
    return token;
}

// Gives the index of a sheet name and adds the name if it is new, so that references to one sheet
// share an entry. The spelling met first is the one that stays. Sheets of this workbook are
// compared as sheet names, external ones letter for letter, as they are kept as written.
int16_t Tokenizer::SheetIndex(std::string_view name, bool external)
{
    auto& sheets = m_formula.m_sheets;
    for (size_t i = 0; i < sheets.size(); ++i)
    {
        // The list has no mark for external names; they are known by their first character.
        // ReadQualifier stores them with their opening bracket or quote, and other names without
        // the quotes around them.
        const bool isExternal = !sheets[i].empty() && (sheets[i].front() == '[' || sheets[i].front() == '\'');
        if (isExternal == external && (external ? sheets[i] == name : SameSheetName(sheets[i], name)))
            return static_cast<int16_t>(i);
    }
    sheets.emplace_back(name);
    return static_cast<int16_t>(sheets.size() - 1);
}

// Reads one token in each pass until the text ends. A reader has to move m_at forward or throw,
// since otherwise the loop would meet the same character again.
void Tokenizer::Run()
{
    // TryReference gives this sheet to references that name none. Defined names without a sheet
    // don't get it.
    if (!m_options.qualifyWith.empty())
        m_defaultSheet = SheetIndex(m_options.qualifyWith, false);
    for (;;)
    {
        const size_t spaceStart = m_at;
        while (m_at < m_text.size() && IsSpace(m_text[m_at]))
            ++m_at;
        if (m_at == m_text.size())
        {
            // No token follows this space that could carry it, so the formula itself keeps it.
            m_formula.m_trailingLength = static_cast<uint16_t>(m_at - spaceStart);
            if (m_formula.m_trailingLength)
                m_formula.m_trailingOffset = Pool(m_text.substr(spaceStart));
            return;
        }
        const char c = m_text[m_at];
        const size_t start = m_at;
        switch (c)
        {
        case '"':
            ReadText(spaceStart);
            break;
        case '#':
            ReadError(spaceStart, kNoSheet, start);
            break;
        case '\'':
            ReadQualifier(spaceStart);
            break;
        case '[':
            if (IsWorkbookPrefix(m_at))
                ReadQualifier(spaceStart);
            else
                ReadTableReference(spaceStart, m_at);
            break;
        case '(':
            Add(TokenKind::Open, start, spaceStart).sourceLength = 1, ++m_at;
            break;
        case ')':
            Add(TokenKind::Close, start, spaceStart).sourceLength = 1, ++m_at;
            break;
        case ',':
            Add(TokenKind::Separator, start, spaceStart).sourceLength = 1, ++m_at;
            break;
        case '{':
            Add(TokenKind::ArrayOpen, start, spaceStart).sourceLength = 1, ++m_at, ++m_arrayDepth;
            break;
        case '}':
            Add(TokenKind::ArrayClose, start, spaceStart).sourceLength = 1, ++m_at, --m_arrayDepth;
            break;
        case ';':
            // The depth falls below zero when "}" comes without "{", as brackets are not matched
            // here, so the test is not just for zero.
            if (m_arrayDepth <= 0)
                Fail("a semicolon outside an array constant", start);
            Add(TokenKind::ArrayRow, start, spaceStart).sourceLength = 1, ++m_at;
            break;
        default:
            // A digit or "$" may open a reference such as "5:5" or "$B$3", so that is tried first.
            // A "$" that opens none ends in ReadNumber, which finds no digits and refuses it.
            if (IsAsciiDigit(c) || c == '$' || (c == '.' && m_at + 1 < m_text.size() && IsAsciiDigit(m_text[m_at + 1])))
            {
                if (!TryReference(spaceStart, start, kNoSheet))
                    ReadNumber(spaceStart);
            }
            else if (IsNameStart(c))
                ReadWord(spaceStart);
            else
                ReadOperator(spaceStart);
        }
    }
}

// Finds the closing quote, taking two quotes in a row as part of the text. The pool gets it as
// written, with the outer quotes and the doubled ones: "a""b" is kept with all of its 6
// characters.
void Tokenizer::ReadText(size_t spaceStart)
{
    const size_t start = m_at++;
    for (;;)
    {
        if (m_at >= m_text.size())
            Fail("a text without its closing quote", start);
        if (m_text[m_at] == '"')
        {
            if (m_at + 1 < m_text.size() && m_text[m_at + 1] == '"')
            {
                m_at += 2;
                continue;
            }
            ++m_at;
            break;
        }
        ++m_at;
    }
    Token& token = Add(TokenKind::Text, start, spaceStart);
    token.sourceLength = static_cast<uint16_t>(m_at - start);
    token.textLength = token.sourceLength;
    token.textOffset = Pool(m_text.substr(start, m_at - start));
}

// Reads an error value at m_at, while `start` is where its qualifier began, if there was one.
// After a sheet name only "#REF!" is accepted, and it becomes a reference marked as deleted, not
// an error token. Without a sheet it is a plain error, or the beginning of a reference to a
// deleted sheet.
void Tokenizer::ReadError(size_t spaceStart, int16_t sheet, size_t start)
{
    for (const auto& name : kErrorNames)
    {
        if (EqualsIgnoringCase(m_text.substr(m_at, name.text.size()), name.text))
        {
            m_at += name.text.size();
            if (sheet != kNoSheet)
            {
                Token& token = Add(TokenKind::Reference, start, spaceStart);
                token.sheet = sheet;
                token.reference.flags = Reference::kDeleted;
                token.sourceLength = static_cast<uint16_t>(m_at - start);
                if (name.code != ErrorCode::Reference)
                    Fail("a sheet name before an error other than #REF!", start);
                return;
            }
            // "#REF!" belongs to what follows only if that can begin a reference, a name or
            // another error. In "#REF!+1" it stands for itself, in "#REF!#REF!" the second one is
            // the reference.
            const bool followed = m_at < m_text.size() && (IsNameStart(m_text[m_at]) || m_text[m_at] == '$' ||
                                                           IsAsciiDigit(m_text[m_at]) || m_text[m_at] == '#');
            if (name.code == ErrorCode::Reference && sheet == kNoSheet && followed)
            {
                // "#REF!B3": the sheet that the reference named was deleted.
                ReadQualified(spaceStart, start, kDeletedSheet);
                return;
            }
            Token& token = Add(TokenKind::Error, start, spaceStart);
            token.code = static_cast<uint8_t>(name.code);
            token.sourceLength = static_cast<uint16_t>(name.text.size());
            return;
        }
    }
    Fail("an unknown error value", m_at);
}

// Reads digits with an optional point and exponent; ".5" and "1." are both accepted. A sign before
// the number is not part of it but an operator of its own.
void Tokenizer::ReadNumber(size_t spaceStart)
{
    const size_t start = m_at;
    while (m_at < m_text.size() && IsAsciiDigit(m_text[m_at]))
        ++m_at;
    if (m_at < m_text.size() && m_text[m_at] == '.')
    {
        ++m_at;
        while (m_at < m_text.size() && IsAsciiDigit(m_text[m_at]))
            ++m_at;
    }
    if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E'))
    {
        size_t at = m_at + 1;
        if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-'))
            ++at;
        // An "E" after digits has to lead to an exponent: "2E+" is refused and not read as 2
        // followed by a name.
        if (at >= m_text.size() || !IsAsciiDigit(m_text[at]))
            Fail("a number with an empty exponent", m_at);
        while (at < m_text.size() && IsAsciiDigit(m_text[at]))
            ++at;
        m_at = at;
    }
    // Nothing read means that Run came here with a "$" that opened no reference. A name character
    // right after the digits, as in "12abc", would otherwise split into a number and a name.
    if (m_at == start || (m_at < m_text.size() && IsNameCharacter(m_text[m_at])))
        Fail("a malformed number", start);
    double value = 0;
    const auto result = std::from_chars(m_text.data() + start, m_text.data() + m_at, value);
    // from_chars reports a number such as 1E400 as out of range. The other tests keep NaN and
    // infinity out of the list of numbers.
    if (result.ec != std::errc() || value != value || value > 1.7976931348623157e308)
        Fail("a number out of range", start);
    Token& token = Add(TokenKind::Number, start, spaceStart);
    // For a number this is the index in m_numbers and not an offset in the pool, so it must not be
    // used to look up text.
    token.textOffset = static_cast<uint16_t>(m_formula.m_numbers.size());
    m_formula.m_numbers.push_back(value);
    token.sourceLength = static_cast<uint16_t>(m_at - start);
}

// The last resort of Run, so a character that fits no other reader and begins no symbol fails
// here.
void Tokenizer::ReadOperator(size_t spaceStart)
{
    for (const auto& symbol : kOperatorSymbols)
    {
        if (m_text.substr(m_at, symbol.text.size()) == symbol.text)
        {
            Token& token = Add(TokenKind::Operator, m_at, spaceStart);
            token.code = static_cast<uint8_t>(symbol.op);
            token.sourceLength = static_cast<uint16_t>(symbol.text.size());
            m_at += symbol.text.size();
            return;
        }
    }
    Fail("an unexpected character", m_at);
}

// Tells whether the text at `at` shows that what was read before it is no complete reference.
// "LOG10(" is a function although LOG10 would be a cell, "B3!A1" has a sheet named B3, and "B3x"
// is a name.
bool Tokenizer::NameContinuesAt(size_t at) const
{
    return at < m_text.size() && (IsNameCharacter(m_text[at]) || m_text[at] == '(' || m_text[at] == '!');
}

// Reads what begins with a letter or another name character. The order of the tests decides: a
// reference first, then by the character after the word a table or a sheet, and after that a
// function, a boolean or a defined name.
void Tokenizer::ReadWord(size_t spaceStart)
{
    const size_t start = m_at;
    if (TryReference(spaceStart, start, kNoSheet))
        return;
    size_t end = m_at;
    while (end < m_text.size() && IsNameCharacter(m_text[end]))
        ++end;
    const std::string_view word = m_text.substr(start, end - start);
    // For "Sales[Amount]" m_at moves to the bracket while `start` stays on the table's name, so
    // one token covers both.
    if (end < m_text.size() && m_text[end] == '[')
    {
        m_at = end;
        ReadTableReference(spaceStart, start);
        return;
    }
    if (end < m_text.size() && m_text[end] == '!')
    {
        m_at = end + 1;
        ReadQualified(spaceStart, start, SheetIndex(word, false));
        return;
    }
    m_at = end;
    const bool isTrue = EqualsIgnoringCase(word, "TRUE");
    const bool isBoolean = isTrue || EqualsIgnoringCase(word, "FALSE");
    // This has to come before the test for a function, which would take "TRUE(" as a call. With
    // the option set, "TRUE()" is one boolean token of 6 characters.
    if (isBoolean && m_options.booleanCalls && m_text.substr(end, 2) == "()")
    {
        m_at = end + 2;
        Token& token = Add(TokenKind::Boolean, start, spaceStart);
        token.code = isTrue ? 1 : 0;
        token.sourceLength = static_cast<uint16_t>(m_at - start);
        return;
    }
    if (end < m_text.size() && m_text[end] == '(')
    {
        // The opening bracket belongs to the function token, so no Open token is added for it:
        // "SUM(" has a text of 3 characters and a source of 4. The Close token that ends the call
        // therefore has a Function as its partner.
        ++m_at;
        Token& token = Add(TokenKind::Function, start, spaceStart);
        const std::string_view known = CanonicalFunctionName(word);
        token.textLength = static_cast<uint16_t>(word.size());
        // A known function is stored in the table's capitals, so "sum(" gives "SUM"; an unknown
        // one keeps the letters it was typed with.
        token.textOffset = Pool(known.empty() ? word : known);
        token.sourceLength = static_cast<uint16_t>(m_at - start);
        return;
    }
    if (isBoolean)
    {
        Token& token = Add(TokenKind::Boolean, start, spaceStart);
        token.code = isTrue ? 1 : 0;
        token.sourceLength = static_cast<uint16_t>(word.size());
        return;
    }
    Token& token = Add(TokenKind::Name, start, spaceStart);
    token.textLength = static_cast<uint16_t>(word.size());
    token.textOffset = Pool(word);
    token.sourceLength = static_cast<uint16_t>(word.size());
}

// Expects `at` on an opening bracket and returns the position after the one that closes it. In
// "[[Qty]]" the depth goes 1, 2, 1, 0, which gives 7.
size_t Tokenizer::BracketsEnd(size_t at) const
{
    // Brackets nest, and a quote keeps the character after it from counting: [Col'[1']].
    int depth = 0;
    for (; at < m_text.size(); ++at)
    {
        const char c = m_text[at];
        if (c == '\'')
            ++at;
        else if (c == '[')
            ++depth;
        else if (c == ']' && --depth == 0)
            return at + 1;
    }
    Fail("a bracket that is never closed", at);
}

bool Tokenizer::IsWorkbookPrefix(size_t at) const
{
    // "[1]Sheet1!A1" names a sheet of another workbook; "[Column3]" and "[@Amount]" are columns of a table.
    size_t end = m_text.find(']', at);
    if (end == std::string_view::npos)
        return false;
    ++end;
    while (end < m_text.size() && IsNameCharacter(m_text[end]))
        ++end;
    // For "[1]Sheet1!A1" the search stops at the "!" in position 9, so it is a prefix. Two
    // brackets in a row open the nested form of a table reference, whatever comes after.
    return end < m_text.size() && m_text[end] == '!' && m_text.substr(at + 1, 1) != "[";
}

// Expects m_at on the opening bracket, while `start` may lie before it on the table's name. The
// token is a Name whose text includes the brackets.
void Tokenizer::ReadTableReference(size_t spaceStart, size_t start)
{
    // Kept as written: rows and columns that come and go don't change it.
    m_at = BracketsEnd(m_at);
    Token& token = Add(TokenKind::Name, start, spaceStart);
    token.textLength = static_cast<uint16_t>(m_at - start);
    token.textOffset = Pool(m_text.substr(start, m_at - start));
    token.sourceLength = token.textLength;
}

// Reads a sheet qualifier that begins with a quote or a workbook's bracket, up to and with its
// "!", and leaves the rest to ReadQualified. `start` stays on the first character, so the token
// that follows covers the qualifier too.
void Tokenizer::ReadQualifier(size_t spaceStart)
{
    const size_t start = m_at;
    std::string name;
    bool external = false;
    if (m_text[m_at] == '[')
    {
        // A workbook by its number in the file ("[1]Sheet1!A1"): kept as written.
        const size_t close = m_text.find(']', m_at);
        if (close == std::string_view::npos)
            Fail("a workbook name without its closing bracket", m_at);
        size_t end = close + 1;
        while (end < m_text.size() && IsNameCharacter(m_text[end]))
            ++end;
        name = m_text.substr(m_at, end - m_at);
        external = true;
        m_at = end;
    }
    else
    {
        ++m_at;
        for (;;)
        {
            if (m_at >= m_text.size())
                Fail("a sheet name without its closing quote", start);
            if (m_text[m_at] == '\'')
            {
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == '\'')
                {
                    // A doubled quote stands for one, so the name is stored as the sheet is called
                    // and not as it was typed.
                    name += '\'';
                    m_at += 2;
                    continue;
                }
                ++m_at;
                break;
            }
            name += m_text[m_at++];
        }
        // A bracket in a quoted name means that it holds a workbook too, as in "'[Book]My
        // Sheet'!A1". The name read so far is replaced by the source with both quotes, and the
        // leading quote is how SheetIndex knows it as external.
        if (name.find(']') != std::string::npos)
        {
            external = true;
            name = m_text.substr(start, m_at - start);
        }
    }
    if (name.empty())
        Fail("an empty sheet name", start);
    if (m_at >= m_text.size() || m_text[m_at] != '!')
        Fail("a sheet name without \"!\"", m_at);
    ++m_at;
    ReadQualified(spaceStart, start, SheetIndex(name, external));
}

// Reads what stands after the "!", with m_at already past it and `start` on the qualifier. It may
// be "#REF!", a reference or a defined name; a function call such as "Sheet1!SUM(" is refused.
// `sheet` is an index in the sheet list or kDeletedSheet.
void Tokenizer::ReadQualified(size_t spaceStart, size_t start, int16_t sheet)
{
    if (m_at < m_text.size() && m_text[m_at] == '#')
    {
        ReadError(spaceStart, sheet, start);
        return;
    }
    if (TryReference(spaceStart, start, sheet))
        return;
    size_t end = m_at;
    while (end < m_text.size() && IsNameCharacter(m_text[end]))
        ++end;
    if (end == m_at || !IsNameStart(m_text[m_at]) || (end < m_text.size() && m_text[end] == '('))
        Fail("a sheet name before something that is no reference", m_at);
    Token& token = Add(TokenKind::Name, start, spaceStart);
    token.sheet = sheet;
    // The text is the name alone, the source covers the qualifier as well: "Sheet1!Total" has a
    // text of 5 characters and a source of 12.
    token.textLength = static_cast<uint16_t>(end - m_at);
    token.textOffset = Pool(m_text.substr(m_at, end - m_at));
    token.sourceLength = static_cast<uint16_t>(end - start);
    m_at = end;
}

// Adds a reference token if one stands at m_at. If not, nothing is added and m_at stays where it
// is, so that the caller can read the same characters as a number or a word.
bool Tokenizer::TryReference(size_t spaceStart, size_t start, int16_t sheet)
{
    Reference reference;
    size_t end = 0;
    // The sheet goes only to the A1 reader, which needs it to accept a repeated qualifier after
    // the colon. In R1C1 text a second corner with its own qualifier is not joined to the first.
    const bool found = m_options.notation == Notation::R1C1 ? TryR1C1Reference(m_at, reference, end)
                                                            : TryA1Reference(m_at, reference, end, sheet);
    if (!found)
        return false;
    Token& token = Add(TokenKind::Reference, start, spaceStart);
    token.reference = reference;
    token.sheet = sheet == kNoSheet ? m_defaultSheet : sheet;
    token.sourceLength = static_cast<uint16_t>(end - start);
    m_at = end;
    return true;
}

// Reads one cell such as "$B$3" and sets corner.end to the position after it. On failure the
// corner may be partly filled, for instance with the mark of a "$", so its values count only when
// the result is true.
bool Tokenizer::ReadA1Corner(size_t at, Corner& corner) const
{
    if (at < m_text.size() && m_text[at] == '$')
        corner.columnAbsolute = true, ++at;
    const size_t letters = at;
    while (at < m_text.size() && IsAsciiLetter(m_text[at]))
        ++at;
    const auto column = ColumnFromLetters(m_text.substr(letters, at - letters));
    if (!column)
        return false;
    if (at < m_text.size() && m_text[at] == '$')
        corner.rowAbsolute = true, ++at;
    const auto row = ReadRowNumber(m_text.substr(at));
    if (!row.second)
        return false;
    corner.row = row.first;
    corner.column = *column;
    corner.end = at + row.second;
    return !NameContinuesAt(corner.end);
}

// Doesn't look at what follows the letters, unlike ReadA1Corner. TryA1Reference checks that
// itself, as it wants a colon after the first column and the end of the reference after the
// second. ReadWholeRow works in the same way.
bool Tokenizer::ReadWholeColumn(size_t at, Corner& corner) const
{
    if (at < m_text.size() && m_text[at] == '$')
        corner.columnAbsolute = true, ++at;
    const size_t letters = at;
    while (at < m_text.size() && IsAsciiLetter(m_text[at]))
        ++at;
    const auto column = ColumnFromLetters(m_text.substr(letters, at - letters));
    if (!column)
        return false;
    corner.column = *column;
    corner.end = at;
    return true;
}

bool Tokenizer::ReadWholeRow(size_t at, Corner& corner) const
{
    if (at < m_text.size() && m_text[at] == '$')
        corner.rowAbsolute = true, ++at;
    const auto row = ReadRowNumber(m_text.substr(at));
    if (!row.second)
        return false;
    corner.row = row.first;
    corner.end = at + row.second;
    return true;
}

// Sets `after` to the position behind the "!" only when the sheet is the same one. A negative
// `sheet` has no entry in the list to compare with and is turned away at once.
bool Tokenizer::SameQualifierAt(size_t at, int16_t sheet, size_t& after) const
{
    // "S3!B7:'S3'!B25": the second corner may repeat the first one's sheet.
    if (sheet < 0 || at >= m_text.size())
        return false;
    std::string name;
    if (m_text[at] == '\'')
    {
        for (++at; at < m_text.size(); ++at)
        {
            if (m_text[at] == '\'')
            {
                if (at + 1 < m_text.size() && m_text[at + 1] == '\'')
                {
                    name += '\'', ++at;
                    continue;
                }
                break;
            }
            name += m_text[at];
        }
        ++at;
    }
    else
    {
        const size_t start = at;
        while (at < m_text.size() && IsNameCharacter(m_text[at]))
            ++at;
        name = m_text.substr(start, at - start);
    }
    // The name was freed from its quotes above, as the stored one was, so "S3" and "'S3'" are the
    // same sheet.
    if (at >= m_text.size() || m_text[at] != '!' || !SameSheetName(name, m_formula.m_sheets[sheet]))
        return false;
    after = at + 1;
    return true;
}

// Tries a cell or an area first, then whole columns, then whole rows, and sets `end` only when one
// of them fits. Corners stay in the order they were typed, so the marks for "$" remain with the
// right one: "C9:B3" has 9 as its first row and 3 as its last.
bool Tokenizer::TryA1Reference(size_t at, Reference& reference, size_t& end, int16_t sheet)
{
    Corner first;
    if (ReadA1Corner(at, first))
    {
        reference.area = {first.row, first.column, first.row, first.column};
        reference.flags = static_cast<uint8_t>((first.rowAbsolute ? Reference::kFirstRowAbsolute : 0) |
                                               (first.columnAbsolute ? Reference::kFirstColumnAbsolute : 0));
        end = first.end;
        if (end < m_text.size() && m_text[end] == ':')
        {
            size_t secondAt = end + 1;
            size_t qualified = 0;
            if (SameQualifierAt(secondAt, sheet, qualified))
                secondAt = qualified;
            Corner second;
            // If no cell follows the colon, the first cell is the whole reference and the colon is
            // left for ReadOperator. That is how "A1:INDEX(" becomes a reference, a range operator
            // and a function.
            if (ReadA1Corner(secondAt, second))
            {
                reference.area.lastRow = second.row;
                reference.area.lastColumn = second.column;
                reference.flags |=
                    static_cast<uint8_t>(Reference::kArea | (second.rowAbsolute ? Reference::kLastRowAbsolute : 0) |
                                         (second.columnAbsolute ? Reference::kLastColumnAbsolute : 0));
                end = second.end;
            }
        }
        return true;
    }
    Corner left;
    Corner right;
    if (ReadWholeColumn(at, left) && left.end < m_text.size() && m_text[left.end] == ':' &&
        ReadWholeColumn(left.end + 1, right) && !NameContinuesAt(right.end))
    {
        // Whole columns still get a full area, from row 1 to the last, so "D:E" has the columns 4
        // and 5 with all rows. The flag tells them from an area typed with those rows.
        reference.area = {1, left.column, kMaxRows, right.column};
        reference.flags = static_cast<uint8_t>(Reference::kArea | Reference::kWholeColumns |
                                               (left.columnAbsolute ? Reference::kFirstColumnAbsolute : 0) |
                                               (right.columnAbsolute ? Reference::kLastColumnAbsolute : 0));
        end = right.end;
        return true;
    }
    // The "$" of "$5:$6" has already marked the left column as absolute, so both corners start
    // afresh for the rows.
    left = {};
    right = {};
    // The test for a point keeps "1:2.5" from being read as the rows 1 to 2 followed by ".5".
    if (ReadWholeRow(at, left) && left.end < m_text.size() && m_text[left.end] == ':' &&
        ReadWholeRow(left.end + 1, right) && !NameContinuesAt(right.end) &&
        !(right.end < m_text.size() && m_text[right.end] == '.'))
    {
        reference.area = {left.row, 1, right.row, kMaxColumns};
        reference.flags = static_cast<uint8_t>(Reference::kArea | Reference::kWholeRows |
                                               (left.rowAbsolute ? Reference::kFirstRowAbsolute : 0) |
                                               (right.rowAbsolute ? Reference::kLastRowAbsolute : 0));
        end = right.end;
        return true;
    }
    return false;
}

// Reads one corner in R1C1 form, with relative parts counted from the cell in m_options.base. The
// lambda reads one half and moves the shared `at` past it, so the row has to be read before the
// column. A half that is left out is returned as 0.
bool Tokenizer::ReadR1C1Corner(size_t at, Corner& corner) const
{
    // One of R, R5, R[1] followed by one of C, C3, C[-2]; either may be left out, not both.
    auto part = [&](char letter, int32_t base, int32_t size, int32_t& value, bool& absolute) {
        if (at >= m_text.size() || Upper(m_text[at]) != letter)
            return false;
        ++at;
        if (at < m_text.size() && m_text[at] == '[')
        {
            size_t close = at + 1;
            if (close < m_text.size() && (m_text[close] == '-' || m_text[close] == '+'))
                ++close;
            int64_t offset = 0;
            const size_t digits = close;
            // Stopping at ten digits keeps the sum within 64 bits. A longer offset leaves a digit
            // where the bracket should be and is refused.
            while (close < m_text.size() && IsAsciiDigit(m_text[close]) && close - digits < kDecimal)
                offset = offset * kDecimal + (m_text[close++] - '0');
            if (close == digits || close >= m_text.size() || m_text[close] != ']')
                return false;
            if (m_text[at + 1] == '-')
                offset = -offset;
            // With a base row of 5, "R[-2]" gives row 3. With a base row of 1 the sum is -1, and
            // Wrap gives the last row but one. The absolute mark stays unset for such a part.
            value = Wrap(base + offset, size);
            at = close + 1;
            return true;
        }
        const auto number = letter == 'R' ? ReadRowNumber(m_text.substr(at)) : std::pair<int32_t, size_t>{0, 0};
        if (letter == 'C')
        {
            int32_t column = 0;
            size_t used = 0;
            // The loop ends once the value is above kMaxColumns, so a long row of digits can't
            // overflow it. A "C" without digits is the base column.
            while (at + used < m_text.size() && IsAsciiDigit(m_text[at + used]) && column <= kMaxColumns)
                column = column * kDecimal + (m_text[at + used++] - '0');
            if (used && (column < 1 || column > kMaxColumns))
                return false;
            if (used)
                value = column, absolute = true, at += used;
            else
                value = base;
            return true;
        }
        // Digits that ReadRowNumber doesn't accept make the part invalid, while an "R" without
        // digits is the base row.
        if (number.second)
            value = number.first, absolute = true, at += number.second;
        else if (at < m_text.size() && IsAsciiDigit(m_text[at]))
            return false;
        else
            value = base;
        return true;
    };
    const bool hasRow = part('R', m_options.base.row, kMaxRows, corner.row, corner.rowAbsolute);
    const bool hasColumn = part('C', m_options.base.column, kMaxColumns, corner.column, corner.columnAbsolute);
    if (!hasRow && !hasColumn)
        return false;
    // Rows and columns count from 1, so 0 is free to mark the missing half, and TryR1C1Reference
    // tests for it.
    if (!hasRow)
        corner.row = 0;
    if (!hasColumn)
        corner.column = 0;
    corner.end = at;
    // This also refuses "R1C0": its column fails with `at` on the "0", which continues a name, so
    // the text is not taken as row 1.
    return !NameContinuesAt(at);
}

// Builds the reference from one corner or two, and leaves both the typed order of the corners and
// the choice of the sheet as they come.
bool Tokenizer::TryR1C1Reference(size_t at, Reference& reference, size_t& end)
{
    Corner first;
    if (!ReadR1C1Corner(at, first))
        return false;
    // A single cell is treated as an area whose corners are the same, so the code below needs no
    // separate case for it.
    Corner second = first;
    end = first.end;
    bool area = false;
    if (end < m_text.size() && m_text[end] == ':')
    {
        Corner next;
        // Both corners have to lack the same half: "R1:R3" is a range of rows, but in "R1C1:R3"
        // the first cell stands alone and the colon becomes an operator.
        if (ReadR1C1Corner(end + 1, next) && (next.row == 0) == (first.row == 0) &&
            (next.column == 0) == (first.column == 0))
            second = next, end = next.end, area = true;
    }
    uint8_t flags = area ? Reference::kArea : 0;
    flags |= static_cast<uint8_t>((first.rowAbsolute ? Reference::kFirstRowAbsolute : 0) |
                                  (first.columnAbsolute ? Reference::kFirstColumnAbsolute : 0) |
                                  (second.rowAbsolute ? Reference::kLastRowAbsolute : 0) |
                                  (second.columnAbsolute ? Reference::kLastColumnAbsolute : 0));
    // A row without a column is a whole row even without a colon: "R5" gives row 5 from column 1
    // to the last and is marked as an area. "C3" gives column 3 with all rows in the same way.
    if (first.column == 0)
    {
        reference.area = {first.row, 1, second.row, kMaxColumns};
        flags |= Reference::kArea | Reference::kWholeRows;
    }
    else if (first.row == 0)
    {
        reference.area = {1, first.column, kMaxRows, second.column};
        flags |= Reference::kArea | Reference::kWholeColumns;
    }
    else
        reference.area = {first.row, first.column, second.row, second.column};
    reference.flags = flags;
    return true;
}

} // namespace Office::Formula
