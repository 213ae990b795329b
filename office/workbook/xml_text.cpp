/*
 * Converts between values and the text stored in XML, and finds or prints nodes of a pugixml tree.
 * Escaping for content and for attributes shares one routine, and UnescapeStoredText recognises
 * escapes by the same test that routine uses to protect look-alike text, so the two sides agree.
 * The XML entities themselves are left to the parser when reading. The functions keep no state
 * between calls, and the name lookups return views into the string or document they were given.
 */
#include "office/workbook/xml_text.h"

#include "office/package/utf8.h"
#include "office/package/xml.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Office
{
namespace
{

constexpr size_t kNumberBuffer = 32;
constexpr std::string_view kEscapeStart = "_x";
constexpr size_t kEscapeLength = 7; // _xHHHH_

// Judges single bytes. The parameter is unsigned so that the bytes of a multi-byte UTF-8
// character, 0x80 and up, pass instead of turning negative.
bool IsXmlCharacter(unsigned char c)
{
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A text that itself looks like an escape must be escaped too, or it would read back as another character.
bool LooksLikeEscape(std::string_view text, size_t at)
{
    // The length is checked before the last character is read. "_x000D_" passes, while "_x00G0_"
    // fails at the hex digits below.
    if (text.substr(at, kEscapeStart.size()) != kEscapeStart || at + kEscapeLength > text.size() ||
        text[at + kEscapeLength - 1] != '_')
        return false;
    for (size_t i = at + 2; i < at + 6; ++i)
        if (!IsHex(text[i]))
            return false;
    return true;
}

void AppendHexEscape(std::string& out, unsigned code)
{
    char buffer[kNumberBuffer];
    std::snprintf(buffer, sizeof buffer, "_x%04X_", code);
    out += buffer;
}

void AppendEscaped(std::string& out, std::string_view text, bool attribute)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (AppendEntity(out, c, attribute))
            continue;
        switch (c)
        {
        // In an attribute a raw line break or tab would be read back as a space, so it is written
        // as a reference; in content it can stay.
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        // A raw carriage return would come back as a line feed in content and as a space in an
        // attribute.
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        default:
            // Only the leading underscore of a look-alike is escaped: the text "_x0041_" is
            // written as "_x005F_x0041_". Reading turns "_x005F_" into "_" and continues after it,
            // so the rest stays as it is.
            if (!IsXmlCharacter(static_cast<unsigned char>(c)))
                AppendHexEscape(out, static_cast<unsigned char>(c));
            else if (c == '_' && LooksLikeEscape(text, i))
                AppendHexEscape(out, '_');
            else
                out += c;
        }
    }
}

} // namespace

void AppendEscapedText(std::string& out, std::string_view text)
{
    AppendEscaped(out, text, false);
}

void AppendEscapedAttribute(std::string& out, std::string_view text)
{
    AppendEscaped(out, text, true);
}

std::string EscapedAttribute(std::string_view text)
{
    std::string out;
    AppendEscapedAttribute(out, text);
    return out;
}

std::string UnescapeStoredText(std::string_view text)
{
    if (text.find(kEscapeStart) == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (LooksLikeEscape(text, i))
        {
            unsigned code = 0;
            // Can't fail, as LooksLikeEscape has already checked the four hex digits.
            std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16);
            // Back to UTF-8; the escapes stand for UTF-16 units, of which those below 0x800 are what files use.
            AppendUtf8(out, code);
            // Moves 6 on and the loop adds 1, so all 7 characters of the escape are consumed.
            i += kEscapeLength - 1;
        }
        else
            out += text[i];
    }
    return out;
}

std::string NumberText(double value)
{
    // Negative zero compares equal to 0 as well, and is therefore written without its sign.
    if (value == 0)
        return "0";
    char buffer[kNumberBuffer];
    // Without a format, to_chars gives the shortest text that reads back as the same double, at
    // most 24 characters, so the buffer suffices.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    const size_t exponent = text.find('e');
    if (exponent != std::string::npos)
        text[exponent] = 'E';
    return text;
}

bool ParseNumber(std::string_view text, double& value)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" fails, although 12 is already in `value`, so the value
    // counts only when the result is true. from_chars also reads "inf" and "nan"; the last test
    // rejects those.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string_view LocalName(std::string_view qualified)
{
    const size_t colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

std::string_view LocalName(const pugi::xml_node& node)
{
    return LocalName(std::string_view(node.name()));
}

// Keeps the colon, so that the result can be put straight in front of a local name: "x:row" gives
// "x:".
std::string_view PrefixOf(std::string_view qualified)
{
    const size_t colon = qualified.find(':');
    return colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon + 1);
}

pugi::xml_node ChildNamed(const pugi::xml_node& parent, std::string_view localName)
{
    // Processing instructions have names too, hence the test for an element. With no match the
    // result is an empty node, which pugixml lets callers query further.
    for (const pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && LocalName(child) == localName)
            return child;
    return {};
}

pugi::xml_attribute AttributeNamed(const pugi::xml_node& node, std::string_view localName)
{
    // The first match in document order wins: "id" and "r:id" both have the local name "id".
    for (const pugi::xml_attribute attribute : node.attributes())
        if (LocalName(std::string_view(attribute.name())) == localName)
            return attribute;
    return {};
}

// Looks up the exact name, prefix included. The fallback applies only to a missing attribute; a
// present one with another value, such as "0" or an empty text, is false.
bool BooleanAttribute(const pugi::xml_node& node, const char* name, bool fallback)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return fallback;
    const std::string_view value = attribute.value();
    return value == "1" || value == "true" || value == "on";
}

} // namespace Office

namespace Office
{
namespace
{

class AppendingWriter : public pugi::xml_writer
{
public:
    explicit AppendingWriter(std::string& target) : m_target(target) {}
    // pugixml may deliver one node in several pieces, so each is appended.
    void write(const void* data, size_t size) override { m_target.append(static_cast<const char*>(data), size); }

private:
    std::string& m_target;
};

} // namespace

std::string NodeXml(const pugi::xml_node& node)
{
    std::string text;
    AppendingWriter writer(text);
    // format_raw adds no indentation or line breaks, which would otherwise become part of the
    // text.
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return text;
}

std::string InnerXml(const pugi::xml_node& node)
{
    std::string text;
    AppendingWriter writer(text);
    for (const pugi::xml_node child : node.children())
        child.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return text;
}

} // namespace Office
