#include "host/company/values/full_name.h"

#include <algorithm>
#include <utility>

namespace Host
{
namespace
{

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One row per run of code points whose lower case lies at a fixed distance, or, with the step 2, pairs in which the
// even code point is the capital.
struct CaseRange
{
    char32_t first;
    char32_t last;
    char32_t offset;
    bool alternating;
};

constexpr CaseRange kCaseRanges[] = {
    {U'A', U'Z', 0x20, false},   {0xC0, 0xD6, 0x20, false},   {0xD8, 0xDE, 0x20, false},   {0x100, 0x12F, 1, true},
    {0x132, 0x137, 1, true},     {0x139, 0x148, 1, true},     {0x14A, 0x177, 1, true},     {0x179, 0x17E, 1, true},
    {0x391, 0x3A1, 0x20, false}, {0x3A3, 0x3AB, 0x20, false}, {0x400, 0x40F, 0x50, false}, {0x410, 0x42F, 0x20, false},
    {0x460, 0x481, 1, true},     {0x48A, 0x4BF, 1, true},
};

char32_t Lower(char32_t c)
{
    for (const CaseRange& range : kCaseRanges)
    {
        if (c < range.first || c > range.last)
            continue;
        if (!range.alternating)
            return c + range.offset;
        // In the alternating runs that start on an even code point the capital is even; in those that start on an
        // odd one, it is odd.
        return ((c - range.first) % 2 == 0) ? c + 1 : c;
    }
    return c == 0x178 ? 0xFF : c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string FoldCase(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80)
        {
            // ASCII, the usual case, folds without the table.
            folded += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead);
            ++i;
            continue;
        }
        // Only two-byte sequences hold letters that fold here; everything else is copied.
        if ((lead & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
        {
            const char32_t c = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            if (c >= 0x80)
            {
                AppendUtf8(folded, Lower(c));
                i += 2;
                continue;
            }
        }
        folded += text[i];
        ++i;
    }
    return folded;
}

std::optional<FullName> FullName::From(std::string_view text)
{
    std::string joined;
    for (std::size_t start = 0;;)
    {
        const std::size_t end = text.find(kLevelSeparator, start);
        const std::string_view level = Trim(text.substr(start, end - start));
        if (level.empty())
            return std::nullopt;
        joined += level;
        if (end == std::string_view::npos)
            break;
        joined += kLevelSeparator;
        start = end + 1;
    }
    return FullName(std::move(joined));
}

FullName::FullName(std::string text) : m_text(std::move(text)), m_key(FoldCase(m_text)) {}

std::string FullName::Leaf() const
{
    return m_text.substr(m_text.rfind(kLevelSeparator) + 1);
}

std::optional<FullName> FullName::Parent() const
{
    const std::size_t last = m_text.rfind(kLevelSeparator);
    if (last == std::string::npos)
        return std::nullopt;
    return FullName(m_text.substr(0, last));
}

std::size_t FullName::Depth() const
{
    return static_cast<std::size_t>(std::count(m_text.begin(), m_text.end(), kLevelSeparator)) + 1;
}

} // namespace Host
