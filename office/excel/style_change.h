#pragma once

// Reading and changing one part of the cell formats of a range: a property that differs over the range reads
// VT_NULL, and a change goes through the layered formats of columns, rows and cells.

#include "include/platform/com/variant_t.h"
#include "office/excel/range.h"
#include "office/excel/workbook.h"
#include "office/workbook/style_sheet.h"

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
    // Neighbouring cells mostly wear the same style, so the last one is kept at hand.
    std::unordered_map<uint32_t, uint32_t> changed;
    std::optional<std::pair<uint32_t, uint32_t>> last;
    range.ChangeStyle([&](uint32_t style) {
        if (last && last->first == style)
            return last->second;
        const auto known = changed.find(style);
        if (known != changed.end())
        {
            last.emplace(style, known->second);
            return known->second;
        }
        Office::CellFormat format = styles.Format(style);
        change(styles, format);
        const uint32_t result = format == styles.Format(style) ? style : styles.Intern(format);
        changed.emplace(style, result);
        last.emplace(style, result);
        return result;
    });
}

} // namespace ExcelServer
