#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Office
{

/// A name for a formula, a range or a constant, for the workbook or for one sheet.
struct DefinedName
{
    std::string name;
    std::optional<uint32_t> sheet; ///< the id of the sheet it belongs to; nothing for the workbook
    std::string formula;           ///< without the leading "="
    bool hidden = false;
    std::string comment;
    std::string attributes; ///< other attributes as written
};

/// The workbook's names, kept in the order the user sees them: alphabetical, ignoring case.
class DefinedNames
{
public:
    /// Adds the name, or replaces the one with the same name and scope.
    DefinedName& Set(DefinedName name);
    const DefinedName* Find(std::string_view name, std::optional<uint32_t> sheet) const;
    DefinedName* Find(std::string_view name, std::optional<uint32_t> sheet);
    bool Remove(std::string_view name, std::optional<uint32_t> sheet);
    /// Removes the names that belong to a sheet.
    void RemoveSheet(uint32_t sheet);

    size_t Count() const { return m_names.size(); }
    /// The name at a place in the order, from 0; sequential and repeated access costs nothing extra.
    const DefinedName* At(size_t index) const;
    template <typename Visit>
    void ForEach(Visit visit)
    {
        for (auto& [key, name] : m_names)
            visit(name);
    }
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [key, name] : m_names)
            visit(name);
    }
    bool Changed() const { return m_changed; }
    void MarkChanged() { m_changed = true; }
    /// The names are as they were read.
    void MarkRead() { m_changed = false; }

private:
    struct Key
    {
        std::string folded;
        uint32_t scope;                               ///< 0 for the workbook, else 1 + the sheet id
        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr): no pointer is compared
    };
    static Key KeyOf(std::string_view name, std::optional<uint32_t> sheet);

    std::map<Key, DefinedName> m_names;
    mutable std::map<Key, DefinedName>::const_iterator m_cursor;
    mutable size_t m_cursorIndex = SIZE_MAX;
    bool m_changed = false;
};

/// The name in upper case, for comparing names as the user does.
std::string FoldCase(std::string_view text);

} // namespace Office
