#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host
{

/// The separator between the levels of a full name: "Customer:Job", "Utilities:Gas".
inline constexpr char kLevelSeparator = ':';

/// A list element's full name. Blanks around the separator and at the ends don't count, and neither does case: one
/// key stands for every spelling that the user would take for the same name.
class FullName
{
public:
    /// Null for a name with an empty level ("", "Acme:", "a::b").
    static std::optional<FullName> From(std::string_view text);

    /// The name as stored and shown: its levels joined by ':' without blanks around them.
    const std::string& Text() const { return m_text; }
    /// The look-up key: the text with its case folded.
    const std::string& Key() const { return m_key; }
    /// The last level, the element's own name.
    std::string Leaf() const;
    /// The full name of the parent: null at the top level.
    std::optional<FullName> Parent() const;
    std::size_t Depth() const;

private:
    FullName(std::string text);
    std::string m_text;
    std::string m_key;
};

/// Folds the case of UTF-8 text for comparison: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters.
/// Bytes that are not valid UTF-8 are kept as they are.
std::string FoldCase(std::string_view text);

} // namespace Host
