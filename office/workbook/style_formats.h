#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace Office
{

/// A colour as stored: an ARGB value, a theme colour, an indexed one, or automatic.
struct StyleColor
{
    enum class Kind : uint8_t
    {
        None,
        Rgb,
        Theme,
        Indexed,
        Auto,
    };

    Kind kind = Kind::None;
    uint32_t argb = 0;
    int32_t index = 0; ///< the theme or palette index
    double tint = 0;

    static StyleColor Rgb(uint32_t argb) { return {Kind::Rgb, argb}; }
    bool operator==(const StyleColor&) const = default;
};

struct FontFormat
{
    std::string name = "Calibri";
    double size = 11;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    std::string underline; ///< "", "single", "double", "singleAccounting", "doubleAccounting"
    std::string vertAlign; ///< "", "superscript", "subscript"
    StyleColor color;
    int32_t family = 0;
    int32_t charset = -1;
    std::string scheme;
    std::string other; ///< children we don't model, as written

    bool operator==(const FontFormat&) const = default;
};

struct FillFormat
{
    std::string pattern = "none";
    StyleColor foreground;
    StyleColor background;
    std::string gradient; ///< a gradient fill, kept as written; it wins over the pattern

    bool operator==(const FillFormat&) const = default;
};

struct BorderEdge
{
    std::string style; ///< "" for none, "thin", "medium", "thick", "double", "dashed", "dotted", "hair"...
    StyleColor color;

    bool operator==(const BorderEdge&) const = default;
};

struct BorderFormat
{
    BorderEdge left;
    BorderEdge right;
    BorderEdge top;
    BorderEdge bottom;
    BorderEdge diagonal;
    bool diagonalUp = false;
    bool diagonalDown = false;
    std::string other; ///< children we don't model (vertical, horizontal), as written

    bool operator==(const BorderFormat&) const = default;
};

struct AlignmentFormat
{
    std::string horizontal; ///< "" for general
    std::string vertical;   ///< "" for bottom
    bool wrapText = false;
    bool shrinkToFit = false;
    int32_t indent = 0;
    int32_t textRotation = 0;
    std::string other; ///< attributes we don't model, as written

    bool IsDefault() const { return *this == AlignmentFormat{}; }
    bool operator==(const AlignmentFormat&) const = default;
};

/// A cell format: which number format, font, fill and border, with alignment and protection.
struct CellFormat
{
    uint32_t numberFormat = 0;
    uint32_t font = 0;
    uint32_t fill = 0;
    uint32_t border = 0;
    uint32_t styleFormat = 0; ///< the named cell style it is based on
    AlignmentFormat alignment;
    bool locked = true;
    bool hidden = false;
    bool quotePrefix = false;
    std::string other; ///< attributes we don't model, as written

    bool operator==(const CellFormat&) const = default;
};

FontFormat ReadFont(const pugi::xml_node& node);
FillFormat ReadFill(const pugi::xml_node& node);
BorderFormat ReadBorder(const pugi::xml_node& node);
CellFormat ReadCellFormat(const pugi::xml_node& node);

/// The element as it is written into the style sheet; equal formats give equal texts.
std::string WriteFont(const FontFormat& font);
std::string WriteFill(const FillFormat& fill);
std::string WriteBorder(const BorderFormat& border);
std::string WriteCellFormat(const CellFormat& format);

} // namespace Office
