// The readable text of the form resources. One statement to a line; '#' starts a comment. A form:
//
//   form 2004 "Duplicate Record Found"
//   help HAP_MSIMPORT_DUPLICATES
//   text "This record already exists in Ledgerhawk. Would you like to:"
//   radio 1 "&Keep existing data and discard import data" value=1 bound
//   buttons
//     button 160 "A&pply" default
//   end
//
// An object line is a kind, an optional id, an optional quoted caption, then key=value attributes and flags.
// Containers (column, row, group, panel, buttons, tabs) hold the lines up to their `end`; a tab names its form.

#include "host/forms/model/resource_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <sstream>
#include <string_view>

namespace Forms
{

namespace
{

struct KindRow
{
    ObjectKind kind;
    const char* name;
};

constexpr std::array kKinds{
    KindRow{ObjectKind::Column, "column"},
    KindRow{ObjectKind::Row, "row"},
    KindRow{ObjectKind::Group, "group"},
    KindRow{ObjectKind::Panel, "panel"},
    KindRow{ObjectKind::Buttons, "buttons"},
    KindRow{ObjectKind::Tabs, "tabs"},
    KindRow{ObjectKind::Tab, "tab"},
    KindRow{ObjectKind::Label, "label"},
    KindRow{ObjectKind::Text, "text"},
    KindRow{ObjectKind::Link, "link"},
    KindRow{ObjectKind::Picture, "picture"},
    KindRow{ObjectKind::PictureButton, "picturebutton"},
    KindRow{ObjectKind::Button, "button"},
    KindRow{ObjectKind::Edit, "edit"},
    KindRow{ObjectKind::Check, "check"},
    KindRow{ObjectKind::Radio, "radio"},
    KindRow{ObjectKind::PickList, "picklist"},
    KindRow{ObjectKind::List, "list"},
    KindRow{ObjectKind::CheckList, "checklist"},
    KindRow{ObjectKind::Table, "table"},
    KindRow{ObjectKind::Progress, "progress"},
    KindRow{ObjectKind::SubForm, "subform"},
};

struct Token
{
    std::string text;
    bool quoted = false;
};

struct Line
{
    int number = 0;
    std::vector<Token> tokens;
};

[[noreturn]] void Fail(int line, const std::string& what)
{
    throw ResourceError("line " + std::to_string(line) + ": " + what);
}

char Unescape(char c)
{
    switch (c)
    {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    default:
        return c;
    }
}

Line Tokenize(std::string_view text, int number)
{
    Line line{number, {}};
    std::size_t at = 0;
    while (at < text.size())
    {
        char c = text[at];
        if (c == ' ' || c == '\t' || c == '\r')
        {
            ++at;
            continue;
        }
        if (c == '#')
            break;
        Token token;
        if (c == '"')
        {
            token.quoted = true;
            ++at;
            while (at < text.size() && text[at] != '"')
            {
                if (text[at] == '\\' && at + 1 < text.size())
                    ++at, token.text += Unescape(text[at]);
                else
                    token.text += text[at];
                ++at;
            }
            if (at >= text.size())
                Fail(number, "a quote is not closed");
            ++at;
        }
        else
        {
            while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r')
            {
                // A quoted value of an attribute: label="File:".
                if (text[at] == '"')
                {
                    std::size_t close = text.find('"', at + 1);
                    if (close == std::string_view::npos)
                        Fail(number, "a quote is not closed");
                    token.text.append(text.substr(at + 1, close - at - 1));
                    at = close + 1;
                    continue;
                }
                token.text += text[at++];
            }
        }
        line.tokens.push_back(std::move(token));
    }
    return line;
}

std::vector<Line> Lines(const std::string& text)
{
    std::vector<Line> lines;
    std::istringstream stream(text);
    std::string row;
    int number = 0;
    while (std::getline(stream, row))
    {
        Line line = Tokenize(row, ++number);
        if (!line.tokens.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<LONG> ToNumber(const std::string& text)
{
    LONG value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        begin += 2, base = 16;
    auto [stop, error] = std::from_chars(begin, end, value, base);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

SHORT ToId(const Token& token, int line)
{
    std::optional<LONG> number = ToNumber(token.text);
    if (token.quoted || !number || *number < std::numeric_limits<SHORT>::min() ||
        *number > std::numeric_limits<SHORT>::max())
        Fail(line, "'" + token.text + "' is not an id");
    return static_cast<SHORT>(*number);
}

std::optional<ObjectKind> KindOf(const std::string& word)
{
    for (const KindRow& row : kKinds)
        if (word == row.name)
            return row.kind;
    return std::nullopt;
}

ObjectLayout ParseObject(const Line& line, ObjectKind kind)
{
    ObjectLayout object;
    object.kind = kind;
    object.line = line.number;
    std::size_t at = 1;
    if (at < line.tokens.size() && !line.tokens[at].quoted && ToNumber(line.tokens[at].text))
        object.id = ToId(line.tokens[at++], line.number);
    if (at < line.tokens.size() && line.tokens[at].quoted)
        object.caption = line.tokens[at++].text;
    for (; at < line.tokens.size(); ++at)
    {
        const Token& token = line.tokens[at];
        std::size_t equals = token.text.find('=');
        if (token.quoted)
            Fail(line.number, "a second caption");
        if (equals == std::string::npos)
            object.flags.push_back(token.text);
        else
            object.attributes[token.text.substr(0, equals)] = token.text.substr(equals + 1);
    }
    return object;
}

/// Reads the objects of a container up to its `end`, or to the end of the text for the form itself.
std::size_t ParseChildren(const std::vector<Line>& lines, std::size_t at, ObjectLayout& container, bool top)
{
    while (at < lines.size())
    {
        const Line& line = lines[at];
        const std::string& word = line.tokens[0].text;
        if (word == "end")
        {
            if (top)
                Fail(line.number, "'end' without a container");
            return at + 1;
        }
        std::optional<ObjectKind> kind = KindOf(word);
        if (!kind)
            Fail(line.number, "unknown kind '" + word + "'");
        ObjectLayout object = ParseObject(line, *kind);
        ++at;
        if (IsContainer(*kind))
            at = ParseChildren(lines, at, object, false);
        container.children.push_back(std::move(object));
    }
    if (!top)
        Fail(lines.empty() ? 0 : lines.back().number, "'" + std::string(KindName(container.kind)) + "' has no 'end'");
    return at;
}

const Line& Heading(const std::vector<Line>& lines, const char* keyword)
{
    if (lines.empty() || lines[0].tokens[0].text != keyword || lines[0].tokens.size() < 2)
        Fail(lines.empty() ? 0 : lines[0].number, std::string("the resource must begin with '") + keyword + " ID'");
    return lines[0];
}

std::string QuotedAt(const Line& line, std::size_t at)
{
    return at < line.tokens.size() && line.tokens[at].quoted ? line.tokens[at].text : std::string();
}

} // namespace

bool IsContainer(ObjectKind kind)
{
    return kind == ObjectKind::Column || kind == ObjectKind::Row || kind == ObjectKind::Group ||
           kind == ObjectKind::Panel || kind == ObjectKind::Buttons || kind == ObjectKind::Tabs;
}

const char* KindName(ObjectKind kind)
{
    for (const KindRow& row : kKinds)
        if (row.kind == kind)
            return row.name;
    return "?";
}

bool ObjectLayout::Has(const std::string& flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<LONG> ObjectLayout::Number(const std::string& attribute) const
{
    auto found = attributes.find(attribute);
    return found == attributes.end() ? std::nullopt : ToNumber(found->second);
}

std::string ObjectLayout::Attribute(const std::string& attribute) const
{
    auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string() : found->second;
}

FormLayout ParseForm(const std::string& text)
{
    std::vector<Line> lines = Lines(text);
    if (lines.empty() || (lines[0].tokens[0].text != "form" && lines[0].tokens[0].text != "pane"))
        Fail(lines.empty() ? 0 : lines[0].number, "the resource must begin with 'form ID' or 'pane ID'");
    FormLayout form;
    form.id = ToId(lines[0].tokens.at(1), lines[0].number);
    form.title = QuotedAt(lines[0], 2);
    std::size_t at = 1;
    for (; at < lines.size(); ++at)
    {
        const Line& line = lines[at];
        const std::string& word = line.tokens[0].text;
        if (line.tokens.size() != 2 || (word != "help" && word != "previous" && word != "next"))
            break;
        if (word == "help")
            form.help = line.tokens[1].text;
        else
            (word == "previous" ? form.previous : form.next) = ToId(line.tokens[1], line.number);
    }
    form.root.kind = ObjectKind::Column;
    ParseChildren(lines, at, form.root, true);
    return form;
}

std::vector<PickListItem> ParsePickList(const std::string& text)
{
    std::vector<Line> lines = Lines(text);
    Heading(lines, "picklist");
    std::vector<PickListItem> items;
    for (std::size_t at = 1; at < lines.size(); ++at)
    {
        const Line& line = lines[at];
        if (line.tokens[0].text != "item" || line.tokens.size() != 3 || !line.tokens[2].quoted)
            Fail(line.number, "an item is 'item ID \"text\"'");
        items.push_back({ToId(line.tokens[1], line.number), line.tokens[2].text});
    }
    return items;
}

std::vector<ColumnLayout> ParseColumnSet(const std::string& text)
{
    std::vector<Line> lines = Lines(text);
    Heading(lines, "columns");
    std::vector<ColumnLayout> columns;
    for (std::size_t at = 1; at < lines.size(); ++at)
    {
        const Line& line = lines[at];
        if (line.tokens[0].text != "column")
            Fail(line.number, "a column is 'column [ID] \"title\" width=N kind=N max=N [check]'");
        ObjectLayout layout = ParseObject(line, ObjectKind::Label);
        ColumnLayout column;
        column.id = layout.id;
        column.title = layout.caption;
        column.width = layout.Number("width").value_or(0);
        column.kind = layout.Number("kind").value_or(0);
        column.maxLength = layout.Number("max").value_or(0);
        column.check = layout.Has("check");
        column.align = layout.Attribute("align");
        columns.push_back(column);
    }
    return columns;
}

WizardLayout ParseWizard(const std::string& text)
{
    std::vector<Line> lines = Lines(text);
    const Line& line = Heading(lines, "wizard");
    ObjectLayout layout = ParseObject(line, ObjectKind::Label);
    std::optional<LONG> first = layout.Number("first");
    if (!first)
        Fail(line.number, "a wizard names its first pane: first=ID");
    return {layout.id, layout.caption, static_cast<SHORT>(*first)};
}

std::string ParseTabLabel(const std::string& text)
{
    std::vector<Line> lines = Lines(text);
    const Line& line = Heading(lines, "tablabel");
    return QuotedAt(line, 2);
}

} // namespace Forms
