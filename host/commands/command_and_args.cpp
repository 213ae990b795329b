/*
 * Splits a command text into a name and its name=value arguments. A malformed part clears
 * m_wellFormed but does not stop the reading, so the parts that can be read are still stored.
 */
#include "include/host/commands/execute.h"

#include <string>

namespace
{

bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

/// The next word of the text from `at`: up to a blank outside double quotes, the quotes removed.
bool NextWord(std::string_view text, std::size_t& at, std::string& word)
{
    word.clear();
    bool quoted = false;
    for (; at < text.size() && (quoted || !IsBlank(text[at])); ++at)
    {
        if (text[at] == '"')
            quoted = !quoted;
        else
            word += text[at];
    }
    // False if a quote was still open when the text ended; the word then holds everything up to
    // there.
    return !quoted;
}

} // namespace

CCommandAndArgs::CCommandAndArgs(std::string_view commandText)
{
    std::size_t at = 0;
    std::string word;
    bool first = true;
    while (true)
    {
        while (at < commandText.size() && IsBlank(commandText[at]))
            ++at;
        if (at == commandText.size())
            break;
        if (!NextWord(commandText, at, word))
            m_wellFormed = false;
        if (first)
        {
            m_name = word.c_str();
            first = false;
            continue;
        }
        std::size_t equals = word.find('=');
        // An argument needs a name, so both "abc" and "=abc" are passed over.
        if (equals == std::string::npos || equals == 0)
        {
            m_wellFormed = false;
            continue;
        }
        // Only the first equals sign divides: "a=b=c" gives "a" the value "b=c".
        m_arguments.PutString(word.substr(0, equals).c_str(), word.substr(equals + 1).c_str());
    }
    if (m_name.IsEmpty())
        m_wellFormed = false;
}

CCommandAndArgs::CCommandAndArgs(const char* name, CArguments arguments)
    : m_name(name), m_arguments(std::move(arguments)), m_wellFormed(!m_name.IsEmpty())
{
}
