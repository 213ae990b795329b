#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Office
{

/// A custom document property: a text, a whole number, a number, a truth value, or a date (as stored text).
struct CustomProperty
{
    struct Date
    {
        std::string iso; ///< "2024-03-15T00:00:00Z"
        bool operator==(const Date&) const = default;
    };
    using Value = std::variant<std::string, int32_t, double, bool, Date>;

    std::string name;
    Value value;
};

/// The custom properties of a workbook, in their stored order; names compare ignoring case.
class CustomProperties
{
public:
    static CustomProperties Parse(std::string_view bytes);
    std::string Serialize() const;

    const std::vector<CustomProperty>& All() const { return m_properties; }
    const CustomProperty* Find(std::string_view name) const;
    void Set(std::string_view name, CustomProperty::Value value);
    bool Remove(std::string_view name);
    bool Changed() const { return m_changed; }

private:
    std::vector<CustomProperty> m_properties;
    bool m_changed = false;
};

} // namespace Office
