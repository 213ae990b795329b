#pragma once

// Reading and changing one part of the cell formats of a range: a property that differs over the range reads
// VT_NULL, and a change goes through the layered formats of columns, rows and cells.

#include "include/platform/com/variant_t.h"
#include "office/excel/range.h"
#include "office/excel/workbook.h"
#include "office/workbook/style_sheet.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace ExcelServer
{

/// The property over the range's styles, or VT_NULL when it differs.
template <class Read>
_variant_t CommonProperty(Range& range, Read read)
{
    Office::StyleSheet& styles = range.Book().Model().Styles();
    std::optional<_variant_t> common;
    bool mixed = false;
    range.ForEachStyle([&](uint32_t style) {
        _variant_t value = read(styles, styles.Format(style));
        if (common && !(*common == value))
            mixed = true;
        common = std::move(value);
        return !mixed;
    });
    if (mixed || !common)
    {
        _variant_t null;
        null.vt = VT_NULL;
        return null;
    }
    return *common;
}

/// Changes every cell's format through `change`, which edits a copy of the format. A format that the change leaves
/// as it was keeps its style without being looked up again, as most do when a saved format is put back.
template <class Change>
void ChangeFormat(Range& range, Change change)
{
    Office::StyleSheet& styles = range.Book().Model().Styles();
    // A range's cells share few styles: each is changed once, however many cells wear it.
    // The cells of a row wear a few styles in turn: those changed lately are kept at hand by their number.
    constexpr size_t kKeptStyles = 16;
    std::array<std::optional<std::pair<uint32_t, uint32_t>>, kKeptStyles> kept{};
    std::unordered_map<uint32_t, uint32_t> changed;
    range.ChangeStyle([&](uint32_t style) {
        std::optional<std::pair<uint32_t, uint32_t>>& near = kept[style % kKeptStyles];
        if (near && near->first == style)
            return near->second;
        const auto known = changed.find(style);
        if (known != changed.end())
        {
            near.emplace(style, known->second);
            return known->second;
        }
        Office::CellFormat format = styles.Format(style);
        change(styles, format);
        const uint32_t result = format == styles.Format(style) ? style : styles.Intern(format);
        changed.emplace(style, result);
        near.emplace(style, result);
        return result;
    });
}

} // namespace ExcelServer
