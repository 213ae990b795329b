#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Office
{

struct Relationship
{
    std::string id;
    std::string type;   ///< the full type URI
    std::string target; ///< as written: relative to the source part, absolute, or an external URI
    bool external = false;

    /// The last step of the type URI ("worksheet"), which is the same in transitional and strict packages.
    std::string_view Kind() const;
};

/// The relationships of one source part, in their stored order.
class Relationships
{
public:
    Relationships() = default;
    /// Throws PackageError when the bytes are not a relationships part.
    static Relationships Parse(std::string_view bytes, std::string_view partName);
    std::string Serialize() const;

    const std::vector<Relationship>& All() const { return m_items; }
    const Relationship* ById(std::string_view id) const;
    /// The first relationship whose Kind() is `kind`.
    const Relationship* FirstOfKind(std::string_view kind) const;

    /// Adds a relationship under a new id ("rId7") and returns the id.
    std::string Add(std::string_view type, std::string_view target, bool external = false);
    bool Remove(std::string_view id);

    /// Whether anything was added, changed or removed since it was read.
    bool Changed() const { return m_changed; }

private:
    void Index() const;

    std::vector<Relationship> m_items;
    mutable std::unordered_map<std::string, size_t> m_positions; ///< id to position, rebuilt after a removal
    mutable bool m_indexed = false;
    size_t m_nextId = 1;
    bool m_changed = false;
};

} // namespace Office
