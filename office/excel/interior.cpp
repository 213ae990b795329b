/*
 * Reads and changes the fill of a range's cells: its pattern and its two colours. Getters go
 * through ReadFill and setters through ChangeFill; both work on a copy of the fill entry, and only
 * ChangeFill stores the copy back. Which of the two stored colours counts as the fill colour
 * depends on the pattern, so the methods reach them through FillColor and LineColor and not
 * directly. A cell without a pattern counts as unfilled, whatever colours its entry holds.
 */
#include "office/excel/interior.h"

#include "include/platform/excel/constants.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/colors.h"
#include "office/excel/server_error.h"
#include "office/excel/style_change.h"

#include <array>

namespace ExcelServer
{

namespace
{

struct PatternName
{
    int32_t value;
    std::string_view name;
};

// Numbers of the object model beside the pattern names that a fill entry stores. Pattern searches
// by name and SetPattern by number, so both must stay unique.
constexpr std::array kPatterns{
    PatternName{Excel::xlNone, "none"}, PatternName{Excel::xlPatternSolid, "solid"},
    PatternName{-4125, "mediumGray"},   PatternName{-4126, "darkGray"},
    PatternName{-4124, "lightGray"},    PatternName{17, "gray125"},
    PatternName{18, "gray0625"},        PatternName{-4128, "darkHorizontal"},
    PatternName{-4166, "darkVertical"}, PatternName{-4121, "darkDown"},
    PatternName{-4162, "darkUp"},       PatternName{9, "darkGrid"},
    PatternName{10, "darkTrellis"},     PatternName{11, "lightHorizontal"},
    PatternName{12, "lightVertical"},   PatternName{13, "lightDown"},
    PatternName{14, "lightUp"},         PatternName{15, "lightGrid"},
    PatternName{16, "lightTrellis"},
};

// What Color reports for a cell without a pattern.
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kAutomaticPatternColor = 0;

// An unfilled cell is grouped with the solid ones, so a colour set while the pattern is missing
// lands in the foreground, where a solid fill expects it.
bool IsPlain(const Office::FillFormat& fill)
{
    return fill.pattern == "none" || fill.pattern.empty() || fill.pattern == "solid";
}

/// The colour of the fill: the foreground of a solid fill, the background behind any other pattern.
Office::StyleColor& FillColor(Office::FillFormat& fill)
{
    return IsPlain(fill) ? fill.foreground : fill.background;
}

/// The colour of the pattern's lines; a solid fill keeps it aside, in its background.
Office::StyleColor& LineColor(Office::FillFormat& fill)
{
    return IsPlain(fill) ? fill.background : fill.foreground;
}

} // namespace

const Com::DispatchTable<Interior>& Interior::Table()
{
    using I = Interior;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<I> table{
        ServerClass(),
        Com::Property<&I::Pattern, &I::SetPattern>(Id::kPattern, "Pattern"),
        Com::Property<&I::Color, &I::SetColor>(Id::kColor, "Color"),
        Com::Property<&I::PatternColor, &I::SetPatternColor>(Id::kPatternColor, "PatternColor"),
        Com::Property<&I::ColorIndex, &I::SetColorIndex>(Id::kColorIndex, "ColorIndex"),
    };
    return table;
}

Interior::Interior(_com_ptr_t<Range> range) : m_range(std::move(range)) {}

// The reader gets a local copy by non-const reference because FillColor and LineColor need one;
// nothing it did to the copy would reach the style sheet.
template <class Reader>
static _variant_t ReadFill(Range& range, Reader read)
{
    range.Sheet();
    return CommonProperty(range, [&](const Office::StyleSheet& styles, const Office::CellFormat& format) {
        Office::FillFormat fill = styles.Fill(format.fill);
        return read(fill);
    });
}

template <class Changer>
static void ChangeFill(Range& range, Changer change)
{
    range.Sheet();
    ChangeFormat(range, [&](Office::StyleSheet& styles, Office::CellFormat& format) {
        // The copy keeps other cell formats that use the same entry unchanged; the edited fill
        // gets an entry of its own through InternFill.
        Office::FillFormat fill = styles.Fill(format.fill);
        change(fill);
        format.fill = styles.InternFill(fill);
    });
}

_variant_t Interior::Pattern()
{
    return ReadFill(*m_range, [](Office::FillFormat& fill) {
        for (const PatternName& entry : kPatterns)
            if (entry.name == fill.pattern)
                return _variant_t(entry.value);
        // An empty or unknown pattern name reads as no pattern.
        return _variant_t(Excel::xlNone);
    });
}

void Interior::SetPattern(int32_t pattern)
{
    for (const PatternName& entry : kPatterns)
        if (entry.value == pattern)
        {
            ChangeFill(*m_range, [&](Office::FillFormat& fill) {
                // Removing the pattern resets the whole entry, colours included, so an old colour
                // can't return with a later pattern. The other patterns change only the name and
                // keep the colours.
                if (entry.name == "none")
                    fill = Office::FillFormat{};
                else
                    fill.pattern = entry.name;
            });
            return;
        }
    // Reached only when no table entry has this number; no cell has been changed by then.
    Refuse("Unable to set the Pattern property of the Interior class");
}

_variant_t Interior::Color()
{
    return ReadFill(*m_range, [](Office::FillFormat& fill) {
        // Tested before the colours, since an unfilled entry may still hold some, for example
        // after SetPatternColor.
        if (fill.pattern == "none" || fill.pattern.empty())
            return _variant_t(kWhite);
        return _variant_t(BgrOf(FillColor(fill), kWhite));
    });
}

void Interior::SetColor(int32_t bgr)
{
    const Office::StyleColor color = ColorOfBgr(bgr);
    ChangeFill(*m_range, [&](Office::FillFormat& fill) {
        // A colour needs a pattern to show, so an unfilled cell becomes solid. An existing pattern
        // is kept: on "gray125" the colour goes to the background, on "solid" to the foreground.
        if (fill.pattern == "none" || fill.pattern.empty())
            fill.pattern = "solid";
        FillColor(fill) = color;
    });
}

_variant_t Interior::PatternColor()
{
    return ReadFill(
        *m_range, [](Office::FillFormat& fill) { return _variant_t(BgrOf(LineColor(fill), kAutomaticPatternColor)); });
}

void Interior::SetPatternColor(int32_t bgr)
{
    const Office::StyleColor color = ColorOfBgr(bgr);
    ChangeFill(*m_range, [&](Office::FillFormat& fill) { LineColor(fill) = color; });
}

_variant_t Interior::ColorIndex()
{
    return ReadFill(*m_range, [](Office::FillFormat& fill) {
        // No pattern means no index, even where Color answers white for the same cell.
        if (fill.pattern == "none" || fill.pattern.empty())
            return _variant_t(Excel::xlNone);
        return _variant_t(ColorIndexOf(FillColor(fill)));
    });
}

void Interior::SetColorIndex(int32_t index)
{
    // Clears the fill as SetPattern does for xlNone. It has to return here, or the code below
    // would make the cell solid again.
    if (index == Excel::xlNone)
    {
        ChangeFill(*m_range, [](Office::FillFormat& fill) { fill = Office::FillFormat{}; });
        return;
    }
    const Office::StyleColor color = ColorOfIndex(index);
    ChangeFill(*m_range, [&](Office::FillFormat& fill) {
        // The same rule as in SetColor, so setting by index or by colour treats the pattern alike.
        if (fill.pattern == "none" || fill.pattern.empty())
            fill.pattern = "solid";
        FillColor(fill) = color;
    });
}

} // namespace ExcelServer
