/*
 * Turns the text of an answers file into a list of dialogs, each with its actions in file order.
 * Load() reads the file and hands it to Parse(), which splits each line into words, checks them
 * against the verb table and adds them through Dialog() and Then(). Code can call those two
 * directly to build the same list. An action belongs to the dialog added last, so Dialog() has to
 * come before the first Then().
 */
#include "host/forms/unattended/answers.h"

#include <array>
#include <fstream>
#include <sstream>

namespace Unattended
{

namespace
{

struct Verb
{
    const char* name;
    std::size_t arguments;
};

/// The verbs and how many arguments each takes.
constexpr std::array kVerbs{
    Verb{"set", 2},    Verb{"click", 1},         Verb{"choose", 2}, Verb{"check", 1}, Verb{"uncheck", 1},
    Verb{"row", 2},    Verb{"mark", 2},          Verb{"type", 2},   Verb{"cell", 4},  Verb{"tab", 2},
    Verb{"close", 0},  Verb{"escape", 0},        Verb{"enter", 0},  Verb{"file", 1},  Verb{"folder", 1},
    Verb{"cancel", 0}, Verb{"dontshowagain", 0},
};

// Splits a line at blanks; a quoted part is one word, so set "File" "" gives three words, the last
// one empty. There is no escape for a quote inside quotes. The carriage return counts as a blank,
// so lines ending in CR LF read the same.
std::vector<std::string> Words(const std::string& line, const std::string& where)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size())
    {
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')
        {
            ++at;
            continue;
        }
        // "#" starts a comment only as the first thing on a line; later it is part of a word, so
        // click #110 keeps its id.
        if (line[at] == '#' && words.empty())
            break;
        std::string word;
        if (line[at] == '"')
        {
            std::size_t close = line.find('"', at + 1);
            if (close == std::string::npos)
                throw AnswersError(where + ": a quote is not closed");
            word = line.substr(at + 1, close - at - 1);
            at = close + 1;
        }
        else
        {
            std::size_t end = line.find_first_of(" \t\r", at);
            word = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? line.size() : end;
        }
        words.push_back(word);
    }
    return words;
}

} // namespace

Answers Answers::Parse(const std::string& text, const std::string& source)
{
    Answers answers;
    answers.m_source = source;
    std::istringstream stream(text);
    std::string line;
    int number = 0;
    while (std::getline(stream, line))
    {
        std::string where = source + " line " + std::to_string(++number);
        std::vector<std::string> words = Words(line, where);
        if (words.empty())
            continue;
        if (words[0] == "dialog")
        {
            if (words.size() != 2)
                throw AnswersError(where + ": 'dialog' names one dialog");
            answers.Dialog(words[1]);
            answers.m_dialogs.back().line = number;
            continue;
        }
        const Verb* verb = nullptr;
        for (const Verb& candidate : kVerbs)
            if (words[0] == candidate.name)
                verb = &candidate;
        if (verb == nullptr)
            throw AnswersError(where + ": unknown answer '" + words[0] + "'");
        // words also holds the verb, hence the minus one: a cell line needs five words for its
        // four arguments. The front end indexes the arguments by verb and relies on this count.
        if (words.size() - 1 != verb->arguments)
            throw AnswersError(where + ": '" + words[0] + "' takes " + std::to_string(verb->arguments) +
                               " argument(s)");
        // Then() makes the same test, but its message can't name the line.
        if (answers.m_dialogs.empty())
            throw AnswersError(where + ": an answer before the first 'dialog'");
        answers.Then(words[0], {words.begin() + 1, words.end()});
        answers.m_dialogs.back().actions.back().line = number;
    }
    return answers;
}

Answers Answers::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AnswersError(file.string() + ": can't be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Answers& Answers::Dialog(std::string name)
{
    m_dialogs.push_back({std::move(name), {}, 0});
    return *this;
}

// Checks neither the verb nor the number of arguments; a caller other than Parse() must pass as
// many as the verb takes.
Answers& Answers::Then(std::string verb, std::vector<std::string> arguments)
{
    if (m_dialogs.empty())
        throw AnswersError("an answer before the first dialog");
    m_dialogs.back().actions.push_back({std::move(verb), std::move(arguments), 0});
    return *this;
}

} // namespace Unattended
