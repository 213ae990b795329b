/*
 * Translates between colours as cells store them and the two forms automation uses, blue-green-red
 * numbers and palette indexes. Reading goes through RgbOf, which resolves a stored colour to plain
 * RGB or to nothing; BgrOf then swaps the bytes and ColorIndexOf looks for the nearest palette
 * entry. Writing checks the range first and raises outside it. A colour set by index stays a
 * palette reference, while one set by number is stored as RGB.
 */
#include "office/excel/colors.h"

#include "include/platform/excel/constants.h"
#include "office/excel/server_error.h"

#include <array>
#include <limits>

namespace ExcelServer
{

namespace
{

/// The default palette, as RGB; automation numbers its colours from the ninth entry, which is colour index 1.
constexpr std::array<uint32_t, 64> kPalette{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF, 0xFF0000,
    0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
    0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
    0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699,
    0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
// Colour index n is entry n + 7 of the palette: index 1 is entry 8, and index 56 is entry 63, the
// last.
constexpr int32_t kFirstIndexed = 8;
constexpr int32_t kLastColorIndex = 56;

/// The colours of the default theme as a cell's colour numbers them: light 1 (the background), dark 1 (the text),
/// light 2, dark 2, then the six accents and the two links. The theme part lists the first four in the other
/// order, dark before light; a font of theme colour 1 is the black of ordinary text.
constexpr std::array<uint32_t, 12> kTheme{0xFFFFFF, 0x000000, 0xE7E6E6, 0x44546A, 0x4472C4, 0xED7D31,
                                          0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};

constexpr uint32_t kRgbMask = 0xFFFFFF;
constexpr uint32_t kOpaque = 0xFF000000;

// Swaps the outer bytes and leaves green in place: orange 0xFF9900 becomes 0x0099FF. The result
// has no top byte, so it is never negative.
int32_t BgrOfRgb(uint32_t rgb)
{
    const uint32_t red = (rgb >> 16) & 0xFF;
    const uint32_t green = (rgb >> 8) & 0xFF;
    const uint32_t blue = rgb & 0xFF;
    return static_cast<int32_t>(blue << 16 | green << 8 | red);
}

uint32_t RgbOfBgr(int32_t bgr)
{
    const auto value = static_cast<uint32_t>(bgr);
    return (value & 0xFF) << 16 | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// Nothing comes back for an automatic colour or for an index outside its table; callers choose
// what that means.
std::optional<uint32_t> RgbOf(const Office::StyleColor& color)
{
    switch (color.kind)
    {
    case Office::StyleColor::Kind::Rgb:
        // Drops the alpha byte, which automation's colours don't carry.
        return color.argb & kRgbMask;
    case Office::StyleColor::Kind::Indexed:
        // A stored index counts from the table's very start, so the first eight entries can be
        // reached here although no colour index leads to them.
        if (color.index >= 0 && static_cast<size_t>(color.index) < kPalette.size())
            return kPalette[static_cast<size_t>(color.index)];
        return std::nullopt;
    case Office::StyleColor::Kind::Theme:
        if (color.index >= 0 && static_cast<size_t>(color.index) < kTheme.size())
            return kTheme[static_cast<size_t>(color.index)];
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The sum of the squared differences of the three channels, 0 for equal colours. 0xFF0000 against
// 0x800000 gives 127 squared, 16129.
int64_t Distance(uint32_t a, uint32_t b)
{
    int64_t sum = 0;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        // Widened to signed before subtracting, since an unsigned difference would wrap when b's
        // channel is the larger.
        const int64_t difference =
            static_cast<int64_t>((a >> shift) & 0xFF) - static_cast<int64_t>((b >> shift) & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

} // namespace

int32_t BgrOf(const Office::StyleColor& color, int32_t fallback)
{
    const std::optional<uint32_t> rgb = RgbOf(color);
    return rgb ? BgrOfRgb(*rgb) : fallback;
}

Office::StyleColor ColorOfBgr(int32_t bgr)
{
    // The sign is tested before the cast. A number with anything above its low three bytes is
    // refused rather than cut down to a different colour.
    if (bgr < 0 || static_cast<uint32_t>(bgr) > kRgbMask)
        Refuse("The colour is out of range");
    // Stored colours are ARGB, so full alpha is put in front.
    return Office::StyleColor::Rgb(kOpaque | RgbOfBgr(bgr));
}

int32_t ColorIndexOf(const Office::StyleColor& color)
{
    const std::optional<uint32_t> rgb = RgbOf(color);
    if (!rgb)
        return Excel::xlAutomatic;
    int32_t best = 1;
    int64_t nearest = std::numeric_limits<int64_t>::max();
    // Strictly nearer is required, so the lowest index wins a tie. 0x000080 stands at both 11 and
    // 25 and reads as 11, even when it was set as 25.
    for (int32_t index = 1; index <= kLastColorIndex; ++index)
        if (const int64_t distance = Distance(*rgb, kPalette[static_cast<size_t>(index + kFirstIndexed - 1)]);
            distance < nearest)
        {
            nearest = distance;
            best = index;
        }
    return best;
}

Office::StyleColor ColorOfIndex(int32_t index)
{
    if (index < 1 || index > kLastColorIndex)
        Refuse("The colour index is out of range");
    Office::StyleColor color;
    color.kind = Office::StyleColor::Kind::Indexed;
    // The place is stored, not the colour: index 3 is kept as 10, where the palette has red.
    color.index = index + kFirstIndexed - 1;
    return color;
}

} // namespace ExcelServer
