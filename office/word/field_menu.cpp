/*
 * Narrows the add-in's menu to the merge-field items whose mask shares a bit with that of the
 * document's letter type, which is read from a custom property.
 */
#include "office/word/field_menu.h"

#include "office/word/document.h"

#include <array>
#include <charconv>
#include <string>

namespace WordServer
{

namespace
{

/// The kinds of field that a letter of each type may use, by letter type; a field's mask shares a bit with it.
constexpr std::array<uint32_t, 8> kTypeMasks{97, 33, 34, 36, 40, 48, 225, 353};

// The whole text must be a decimal number that fits 32 bits; "12a", "-1" and an empty text give
// none.
std::optional<uint32_t> Number(const std::string& text)
{
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int32_t> LetterTypeOf(Document& document)
{
    const std::optional<std::string> text = document.Model().CustomProperty(kLetterTypeProperty);
    const std::optional<uint32_t> type = text ? Number(*text) : std::nullopt;
    // Keeps the type within the mask table, which the menu then indexes without a check of its
    // own: 7 passes, 8 counts as no type.
    if (!type || *type >= kTypeMasks.size())
        return std::nullopt;
    return static_cast<int32_t>(*type);
}

std::vector<MenuItem> FieldMenuFor(Application& application, Document& document)
{
    const std::optional<int32_t> type = LetterTypeOf(document);
    std::vector<MenuItem> fields;
    for (const MenuItem& item : application.AddIn().menu)
    {
        if (item.macro != kAddMergeFieldMacro)
            continue;
        const std::optional<uint32_t> mask = Number(item.mask);
        // Without a letter type even an item with an unreadable mask stays. For type 2, whose mask
        // is 34, an item with mask 2 stays (34 & 2 is 2) and one with mask 4 is dropped (34 & 4 is
        // 0).
        if (type && (!mask || (*mask & kTypeMasks[static_cast<size_t>(*type)]) == 0))
            continue;
        fields.push_back(item);
    }
    return fields;
}

} // namespace WordServer
