/*
 * Reads and changes the character formatting of a range's cells for callers that come through the
 * dispatch table. Getters hand a small lambda to Read, which looks up the font entry that a cell
 * format refers to; setters hand one to Change, which edits a copy of that entry and points the
 * cell format at the result. The object caches no formatting, so a getter takes its value from the
 * style sheet at each call. Sizes and underline styles are checked before Change starts, so a
 * refused value leaves the cells as they were.
 */
#include "office/excel/font.h"

#include "include/platform/excel/constants.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/colors.h"
#include "office/excel/server_error.h"
#include "office/excel/style_change.h"
#include "office/workbook/defined_names.h"

#include <array>
#include <cmath>

namespace ExcelServer
{

namespace
{

struct UnderlineName
{
    int32_t value;
    std::string_view name;
};

// Searched by value when setting and by name when reading, so neither column may hold a duplicate:
// the first match wins.
constexpr std::array kUnderlines{
    UnderlineName{Excel::xlUnderlineStyleNone, ""},
    UnderlineName{Excel::xlUnderlineStyleSingle, "single"},
    UnderlineName{Excel::xlUnderlineStyleDouble, "double"},
    UnderlineName{Excel::xlUnderlineStyleSingleAccounting, "singleAccounting"},
    UnderlineName{Excel::xlUnderlineStyleDoubleAccounting, "doubleAccounting"},
};

// In points; both limits are themselves accepted.
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 409;
constexpr int32_t kAutomaticColor = 0;

// The combined case has to come first, or a bold italic font would be reported as "Bold".
std::string StyleName(const Office::FontFormat& font)
{
    if (font.bold && font.italic)
        return "Bold Italic";
    if (font.bold)
        return "Bold";
    if (font.italic)
        return "Italic";
    return "Regular";
}

} // namespace

const Com::DispatchTable<Font>& Font::Table()
{
    using F = Font;
    namespace Id = Excel::DispId;
    // Built on the first call and shared by all Font objects. A getter and its setter share one
    // entry, so a new property needs its id, its name and both methods here before callers can
    // reach it by dispatch.
    static const Com::DispatchTable<F> table{
        ServerClass(),
        Com::Property<&F::Bold, &F::SetBold>(Id::kBold, "Bold"),
        Com::Property<&F::Italic, &F::SetItalic>(Id::kItalic, "Italic"),
        Com::Property<&F::Size, &F::SetSize>(Id::kSize, "Size"),
        Com::Property<&F::Name, &F::SetName>(Id::kName, "Name"),
        Com::Property<&F::Color, &F::SetColor>(Id::kColor, "Color"),
        Com::Property<&F::ColorIndex, &F::SetColorIndex>(Id::kColorIndex, "ColorIndex"),
        Com::Property<&F::FontStyle, &F::SetFontStyle>(Id::kFontStyle, "FontStyle"),
        Com::Property<&F::Underline, &F::SetUnderline>(Id::kUnderline, "Underline"),
        Com::Property<&F::Strikethrough, &F::SetStrikethrough>(Id::kStrikethrough, "Strikethrough"),
        Com::Property<&F::Superscript, &F::SetSuperscript>(Id::kSuperscript, "Superscript"),
        Com::Property<&F::Subscript, &F::SetSubscript>(Id::kSubscript, "Subscript"),
    };
    return table;
}

Font::Font(_com_ptr_t<Range> range) : m_range(std::move(range)) {}

// The reader sees only the font entry, not the cell format. All lambdas passed here return
// _variant_t, whichever member they read, and CommonProperty makes the result for the range.
template <class Reader>
_variant_t Font::Read(Reader read)
{
    m_range->Sheet();
    return CommonProperty(*m_range, [&](const Office::StyleSheet& styles, const Office::CellFormat& format) {
        return read(styles.Font(format.font));
    });
}

template <class Changer>
void Font::Change(Changer change)
{
    m_range->Sheet();
    ChangeFormat(*m_range, [&](Office::StyleSheet& styles, Office::CellFormat& format) {
        // A copy, because other cell formats may refer to the same entry and must not change with
        // this one.
        Office::FontFormat font = styles.Font(format.font);
        change(font);
        // Setting a value that the font already has keeps the current reference and adds nothing
        // to the style sheet.
        if (!(font == styles.Font(format.font)))
            format.font = styles.InternFont(font);
    });
}

_variant_t Font::Bold()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(font.bold); });
}

void Font::SetBold(bool bold)
{
    Change([&](Office::FontFormat& font) { font.bold = bold; });
}

_variant_t Font::Italic()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(font.italic); });
}

void Font::SetItalic(bool italic)
{
    Change([&](Office::FontFormat& font) { font.italic = italic; });
}

_variant_t Font::Size()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(font.size); });
}

void Font::SetSize(double points)
{
    // Written as a negated range test so that NaN is refused too: its comparisons are false, which
    // makes the whole condition true. 10.5 and 409 pass, 0.5 and 409.5 don't.
    if (!(points >= kSmallestSize && points <= kLargestSize))
        Refuse("Unable to set the Size property of the Font class");
    Change([&](Office::FontFormat& font) { font.size = points; });
}

_variant_t Font::Name()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(font.name.c_str()); });
}

void Font::SetName(const std::string& name)
{
    // An empty name leaves the font as it is, as the user's font box does.
    if (name.empty())
        return;
    Change([&](Office::FontFormat& font) {
        font.name = name;
        font.scheme.clear(); // a named font no longer follows the theme's
    });
}

_variant_t Font::Color()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(BgrOf(font.color, kAutomaticColor)); });
}

void Font::SetColor(int32_t bgr)
{
    const Office::StyleColor color = ColorOfBgr(bgr);
    Change([&](Office::FontFormat& font) { font.color = color; });
}

_variant_t Font::ColorIndex()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(ColorIndexOf(font.color)); });
}

void Font::SetColorIndex(int32_t index)
{
    // For xlAutomatic and xlNone the colour stays default-constructed, and storing it drops the
    // explicit colour that the font had.
    Office::StyleColor color;
    if (index != Excel::xlAutomatic && index != Excel::xlNone)
        color = ColorOfIndex(index);
    Change([&](Office::FontFormat& font) { font.color = color; });
}

_variant_t Font::FontStyle()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(StyleName(font).c_str()); });
}

void Font::SetFontStyle(const std::string& style)
{
    // Folding lets the caller write the style in any case; the words searched for below must
    // therefore be in capitals.
    const std::string folded = Office::FoldCase(style);
    const bool bold = folded.find("BOLD") != std::string::npos;
    const bool italic = folded.find("ITALIC") != std::string::npos || folded.find("OBLIQUE") != std::string::npos;
    // Both flags are assigned, so the style replaces the old one: "Italic" on a bold font clears
    // bold, and a text with none of the words, such as "Regular", clears both.
    Change([&](Office::FontFormat& font) {
        font.bold = bold;
        font.italic = italic;
    });
}

_variant_t Font::Underline()
{
    return Read([](const Office::FontFormat& font) {
        for (const UnderlineName& entry : kUnderlines)
            if (entry.name == font.underline)
                return _variant_t(entry.value);
        // The font has an underline that the table doesn't know; it reads as a single one.
        return _variant_t(Excel::xlUnderlineStyleSingle);
    });
}

void Font::SetUnderline(int32_t style)
{
    for (const UnderlineName& entry : kUnderlines)
        if (entry.value == style)
        {
            // The table's own text is stored, so a style set here is found again by Underline.
            Change([&](Office::FontFormat& font) { font.underline = entry.name; });
            return;
        }
    Refuse("Unable to set the Underline property of the Font class");
}

_variant_t Font::Strikethrough()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(font.strike); });
}

void Font::SetStrikethrough(bool on)
{
    Change([&](Office::FontFormat& font) { font.strike = on; });
}

_variant_t Font::Superscript()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(font.vertAlign == "superscript"); });
}

// Superscript and subscript share one field, so switching one on replaces the other. Switching
// superscript off clears the field only if it holds "superscript"; a subscript font stays as it
// is.
void Font::SetSuperscript(bool on)
{
    Change([&](Office::FontFormat& font) {
        if (on)
            font.vertAlign = "superscript";
        else if (font.vertAlign == "superscript")
            font.vertAlign.clear();
    });
}

_variant_t Font::Subscript()
{
    return Read([](const Office::FontFormat& font) { return _variant_t(font.vertAlign == "subscript"); });
}

// Mirrors SetSuperscript: off touches only a font that is subscript now.
void Font::SetSubscript(bool on)
{
    Change([&](Office::FontFormat& font) {
        if (on)
            font.vertAlign = "subscript";
        else if (font.vertAlign == "subscript")
            font.vertAlign.clear();
    });
}

} // namespace ExcelServer
