/*
 * Takes a field's instruction text apart and works out the text that a merge shows for it. Parse
 * drives a Tokenizer over the instruction from left to right: the first word becomes the type, and
 * what follows is sorted into arguments and switches. MergeResult later reads those switches to
 * shape a value: case format first, then the texts around it. The Tokenizer holds a view, so the
 * instruction must outlive it, while the FieldCode that Parse returns owns its strings.
 */
#include "office/document/field_code.h"

#include <algorithm>
#include <cctype>

namespace Office
{
namespace
{

constexpr char kQuote = '"';
constexpr char kBackslash = '\\';
constexpr char kBlank = ' ';
constexpr char kFormatSwitch = '*';
constexpr char kTextBeforeSwitch = 'b';
constexpr char kTextAfterSwitch = 'f';

/// Word's own curly quotes group as the straight ones do.
constexpr std::string_view kOpeningCurlyQuote = "\xE2\x80\x9C";
constexpr std::string_view kClosingCurlyQuote = "\xE2\x80\x9D";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A cursor over the instruction. AtEnd must return false before AtSwitch or TakeWord is called,
// because it steps over the blanks and those two read the current character without a bounds
// check.
class Tokenizer
{
public:
    explicit Tokenizer(std::string_view text) : m_text(text) {}

    bool AtEnd()
    {
        while (m_position < m_text.size() && IsBlank(m_text[m_position]))
            ++m_position;
        return m_position >= m_text.size();
    }

    // A backslash at the very end or before a blank is no switch, so Parse takes it as an ordinary
    // word.
    bool AtSwitch() const
    {
        return m_text[m_position] == kBackslash && m_position + 1 < m_text.size() && !IsBlank(m_text[m_position + 1]);
    }

    // Valid only when AtSwitch is true, which guarantees the two characters skipped here. The
    // letter is lowered, so "\B" and "\b" give the same key.
    char TakeSwitchLetter()
    {
        m_position += 2;
        return static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[m_position - 1])));
    }

    // Takes at least one character when AtEnd has returned false, which is what lets Parse's loop
    // end. Quotes group only at the start of a word: a"b c" gives the two words a"b and c".
    std::string TakeWord()
    {
        if (m_text[m_position] == kQuote)
            return TakeQuoted(1, std::string_view(&kQuote, 1));
        if (m_text.substr(m_position).starts_with(kOpeningCurlyQuote))
            return TakeQuoted(kOpeningCurlyQuote.size(), kClosingCurlyQuote);
        const size_t start = m_position;
        while (m_position < m_text.size() && !IsBlank(m_text[m_position]))
            ++m_position;
        return std::string(m_text.substr(start, m_position - start));
    }

private:
    // The word ends at the closing mark that belongs to its opening one, so a straight-quoted word
    // may contain curly quotes.
    std::string TakeQuoted(size_t openingSize, std::string_view closing)
    {
        m_position += openingSize;
        std::string word;
        while (m_position < m_text.size() && !m_text.substr(m_position).starts_with(closing))
        {
            // The escaped character is copied without being compared with the closing quote:
            // "a\"b" gives a"b. A backslash that is the last character of the text stands for
            // itself.
            if (m_text[m_position] == kBackslash && m_position + 1 < m_text.size())
                ++m_position;
            word += m_text[m_position++];
        }
        // An unclosed quote takes the rest of the text, and the minimum keeps the position from
        // passing the end.
        m_position = std::min(m_text.size(), m_position + closing.size());
        return word;
    }

    std::string_view m_text;
    size_t m_position = 0;
};

// The word after any other switch stays an argument of the field: "\m City" gives the flag m and
// the argument City.
bool TakesArgument(char letter)
{
    // \* \@ \# \b \f carry a text; \m and \v are flags.
    return letter == kFormatSwitch || letter == '@' || letter == '#' || letter == kTextBeforeSwitch ||
           letter == kTextAfterSwitch;
}

// Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole and letters outside ASCII keep
// their case.
std::string Upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::toupper(c) : c); });
    return result;
}

std::string Lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
    return result;
}

/// Capitalises the first letter of every word (Caps) or of the text only (FirstCap).
std::string Capitalised(std::string_view text, bool everyWord)
{
    std::string result(text);
    bool atStart = true;
    for (char& c : result)
    {
        const auto byte = static_cast<unsigned char>(c);
        // Letters after the first are left as they are. A digit or other non-blank character also
        // uses up the start of a word: with everyWord, "3rd main street" gives "3rd Main Street",
        // and without it the text stays unchanged.
        if (atStart && byte < 0x80 && std::isalpha(byte))
        {
            c = static_cast<char>(std::toupper(byte));
            atStart = false;
        }
        else if (everyWord && IsBlank(c))
            atStart = true;
        else if (!IsBlank(c))
            atStart = false;
    }
    return result;
}

// The format's name is compared without regard to case. A null or unrecognised format returns the
// value as it is.
std::string ApplyCaseFormat(std::string_view value, const std::string* format)
{
    if (!format)
        return std::string(value);
    const std::string name = Upper(*format);
    if (name == "UPPER")
        return Upper(value);
    if (name == "LOWER")
        return Lower(value);
    if (name == "CAPS")
        return Capitalised(value, true);
    if (name == "FIRSTCAP")
        return Capitalised(value, false);
    return std::string(value);
}

} // namespace

FieldCode FieldCode::Parse(std::string_view instruction)
{
    FieldCode code;
    Tokenizer tokens(instruction);
    if (tokens.AtEnd())
        return code;
    code.type = Upper(tokens.TakeWord());
    while (!tokens.AtEnd())
    {
        if (!tokens.AtSwitch())
        {
            code.arguments.push_back(tokens.TakeWord());
            continue;
        }
        const char letter = tokens.TakeSwitchLetter();
        // AtEnd comes before AtSwitch because it skips the blanks after the letter. In "\b \f x"
        // the switch b gets an empty argument and f gets "x".
        std::string argument = TakesArgument(letter) && !tokens.AtEnd() && !tokens.AtSwitch() ? tokens.TakeWord() : "";
        code.switches.emplace_back(letter, std::move(argument));
    }
    return code;
}

const std::string& FieldCode::Name() const
{
    // Static, so that the reference returned for a field without arguments stays valid.
    static const std::string kNone;
    return arguments.empty() ? kNone : arguments.front();
}

// Finds the first switch of that letter, which must be given in lower case as Parse stores it. The
// pointer refers into the switches list and lasts until that list changes.
const std::string* FieldCode::Switch(char letter) const
{
    for (const auto& [key, argument] : switches)
        if (key == letter)
            return &argument;
    return nullptr;
}

std::string FieldCode::MergeResult(std::string_view value) const
{
    // Several \* switches may stand side by side ("\* Upper \* MERGEFORMAT"); the first case format wins.
    const std::string* caseFormat = nullptr;
    for (const auto& [key, argument] : switches)
        if (key == kFormatSwitch && Upper(argument) != "MERGEFORMAT" && !caseFormat)
            caseFormat = &argument;
    // The case format touches the value alone, because the surrounding texts are added afterwards:
    // "ann" with "\* Upper" and "\b "Dear "" gives "Dear ANN".
    std::string result = ApplyCaseFormat(value, caseFormat);
    if (result.empty())
        return result;
    if (const std::string* before = Switch(kTextBeforeSwitch))
        result.insert(0, *before);
    if (const std::string* after = Switch(kTextAfterSwitch))
        result += *after;
    return result;
}

// Adds a blank only where one is missing: "PAGE" becomes " PAGE ". An empty code becomes a single
// blank, since the one put in front also serves as the last character.
std::string FieldCodeAsReported(std::string_view instruction)
{
    std::string code(instruction);
    if (code.empty() || code.front() != kBlank)
        code.insert(code.begin(), kBlank);
    if (code.back() != kBlank)
        code.push_back(kBlank);
    return code;
}

} // namespace Office
