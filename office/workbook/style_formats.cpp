/*
 * Converts fonts, fills, borders and cell formats between the XML of the styles part and plain
 * structs. Each kind has a reader and a writer that belong together: a field added to one needs
 * its counterpart in the other. What the structs do not model is kept as raw XML or attribute text
 * and written back as it was read. Several readers turn an explicit default into the empty value,
 * which the writers leave out. Missing elements need few checks, because pugixml answers queries
 * on an empty node with empty or default values.
 */
#include "office/workbook/style_formats.h"

#include "office/workbook/xml_text.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace Office
{
namespace
{

constexpr int kHexRadix = 16;

// Reads an on/off element: absent is false, <b/> is true, and <b val="0"/> or "false" is false.
// Other values count as true.
bool FlagChild(const pugi::xml_node& node)
{
    if (!node)
        return false;
    const pugi::xml_attribute value = node.attribute("val");
    return !value || (std::string_view(value.value()) != "0" && std::string_view(value.value()) != "false");
}

// Takes the first form present, in the order rgb, theme, indexed, auto, and ignores the rest. The
// tint is read beside any of them.
StyleColor ReadColor(const pugi::xml_node& node)
{
    StyleColor color;
    if (!node)
        return color;
    color.tint = node.attribute("tint").as_double();
    if (const pugi::xml_attribute rgb = node.attribute("rgb"))
    {
        color.kind = StyleColor::Kind::Rgb;
        // Eight hex digits with alpha first: "FF00FF00" becomes 0xFF00FF00, an opaque green.
        color.argb = static_cast<uint32_t>(std::strtoul(rgb.value(), nullptr, kHexRadix));
    }
    else if (const pugi::xml_attribute theme = node.attribute("theme"))
    {
        color.kind = StyleColor::Kind::Theme;
        color.index = theme.as_int();
    }
    else if (const pugi::xml_attribute indexed = node.attribute("indexed"))
    {
        color.kind = StyleColor::Kind::Indexed;
        color.index = indexed.as_int();
    }
    else if (BooleanAttribute(node, "auto"))
        color.kind = StyleColor::Kind::Auto;
    return color;
}

// Writes the color under the given element name, because fonts, fills and edges name it
// differently. A color of kind None writes no element at all.
void WriteColor(std::string& out, const char* element, const StyleColor& color)
{
    if (color.kind == StyleColor::Kind::None)
        return;
    out.append("<").append(element);
    char buffer[16];
    switch (color.kind)
    {
    case StyleColor::Kind::Rgb:
        // Padding to eight digits keeps a zero alpha: 0x00FF0000 is written as "00FF0000", not
        // "FF0000".
        std::snprintf(buffer, sizeof buffer, "%08X", color.argb);
        out.append(" rgb=\"").append(buffer).append("\"");
        break;
    case StyleColor::Kind::Theme:
        out.append(" theme=\"").append(std::to_string(color.index)).append("\"");
        break;
    case StyleColor::Kind::Indexed:
        out.append(" indexed=\"").append(std::to_string(color.index)).append("\"");
        break;
    default:
        out.append(" auto=\"1\"");
    }
    if (color.tint != 0)
        out.append(" tint=\"").append(NumberText(color.tint)).append("\"");
    out.append("/>");
}

void WriteValue(std::string& out, const char* element, std::string_view value)
{
    out.append("<").append(element).append(" val=\"");
    AppendEscapedAttribute(out, value);
    out.append("\"/>");
}

// The children that ReadFont turns into fields. One that is read there but missing here would also
// be kept as raw XML, and WriteFont would then write it twice.
constexpr std::array kFontChildren{"b",     "i",    "strike", "u",      "vertAlign", "sz",
                                   "color", "name", "rFont",  "family", "charset",   "scheme"};

bool IsModelledFontChild(std::string_view name)
{
    for (const std::string_view known : kFontChildren)
        if (known == name)
            return true;
    return false;
}

BorderEdge ReadEdge(const pugi::xml_node& node)
{
    if (!node)
        return {};
    return {node.attribute("style").value(), ReadColor(ChildNamed(node, "color"))};
}

// The element is written even without a line, as <left/>. An empty style means no line, so a color
// set on such an edge is dropped.
void WriteEdge(std::string& out, const char* element, const BorderEdge& edge)
{
    out.append("<").append(element);
    if (edge.style.empty())
    {
        out.append("/>");
        return;
    }
    out.append(" style=\"").append(EscapedAttribute(edge.style)).append("\">");
    WriteColor(out, "color", edge.color);
    out.append("</").append(element).append(">");
}

// The apply attributes are not kept on reading, since WriteCellFormat derives them afresh; keeping
// them would put the same attribute twice into one tag.
bool IsApplyAttribute(std::string_view name)
{
    return name.starts_with("apply");
}

} // namespace

FontFormat ReadFont(const pugi::xml_node& node)
{
    FontFormat font;
    font.bold = FlagChild(ChildNamed(node, "b"));
    font.italic = FlagChild(ChildNamed(node, "i"));
    font.strike = FlagChild(ChildNamed(node, "strike"));
    // <u/> without a value means a single underline. "none" becomes empty like a missing element,
    // so both give the same font; "baseline" below is treated the same way.
    if (const pugi::xml_node underline = ChildNamed(node, "u"))
        font.underline = underline.attribute("val") ? underline.attribute("val").value() : "single";
    if (font.underline == "none")
        font.underline.clear();
    font.vertAlign = ChildNamed(node, "vertAlign").attribute("val").value();
    if (font.vertAlign == "baseline")
        font.vertAlign.clear();
    // A font without a size keeps the default of FontFormat.
    font.size = ChildNamed(node, "sz").attribute("val").as_double(font.size);
    font.color = ReadColor(ChildNamed(node, "color"));
    pugi::xml_node name = ChildNamed(node, "name");
    // Fonts in the styles part call this element "name", the runs of rich text call it "rFont".
    // WriteFont writes "name" in both cases.
    if (!name)
        name = ChildNamed(node, "rFont");
    if (name)
        font.name = name.attribute("val").value();
    font.family = ChildNamed(node, "family").attribute("val").as_int();
    // 0 is a real character set, so -1 stands for a missing one, and WriteFont skips negative
    // values. For the family, 0 itself counts as not set.
    font.charset = ChildNamed(node, "charset").attribute("val").as_int(-1);
    font.scheme = ChildNamed(node, "scheme").attribute("val").value();
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && !IsModelledFontChild(LocalName(child)))
            font.other += NodeXml(child);
    return font;
}

std::string WriteFont(const FontFormat& font)
{
    std::string out = "<font>";
    if (font.bold)
        out += "<b/>";
    if (font.italic)
        out += "<i/>";
    if (font.strike)
        out += "<strike/>";
    out += font.other;
    if (font.underline == "single")
        out += "<u/>";
    else if (!font.underline.empty())
        WriteValue(out, "u", font.underline);
    if (!font.vertAlign.empty())
        WriteValue(out, "vertAlign", font.vertAlign);
    WriteValue(out, "sz", NumberText(font.size));
    WriteColor(out, "color", font.color);
    WriteValue(out, "name", font.name);
    if (font.family != 0)
        WriteValue(out, "family", std::to_string(font.family));
    if (font.charset >= 0)
        WriteValue(out, "charset", std::to_string(font.charset));
    if (!font.scheme.empty())
        WriteValue(out, "scheme", font.scheme);
    return out + "</font>";
}

// A gradient is kept whole as XML, and the pattern fields then stay at their defaults. A fill
// without a patternType reads as "none".
FillFormat ReadFill(const pugi::xml_node& node)
{
    FillFormat fill;
    if (const pugi::xml_node gradient = ChildNamed(node, "gradientFill"))
    {
        fill.gradient = NodeXml(gradient);
        return fill;
    }
    const pugi::xml_node pattern = ChildNamed(node, "patternFill");
    fill.pattern = pattern.attribute("patternType") ? pattern.attribute("patternType").value() : "none";
    fill.foreground = ReadColor(ChildNamed(pattern, "fgColor"));
    fill.background = ReadColor(ChildNamed(pattern, "bgColor"));
    return fill;
}

std::string WriteFill(const FillFormat& fill)
{
    // The gradient wins over the pattern, so code that gives such a fill a pattern must also clear
    // the gradient.
    if (!fill.gradient.empty())
        return "<fill>" + fill.gradient + "</fill>";
    std::string out = "<fill><patternFill patternType=\"" + EscapedAttribute(fill.pattern) + "\"";
    // Without colors the pattern element closes itself, as in <fill><patternFill
    // patternType="none"/></fill>.
    if (fill.foreground.kind == StyleColor::Kind::None && fill.background.kind == StyleColor::Kind::None)
        return out + "/></fill>";
    out += ">";
    WriteColor(out, "fgColor", fill.foreground);
    WriteColor(out, "bgColor", fill.background);
    return out + "</patternFill></fill>";
}

// Accepts "start" and "end" where "left" and "right" are missing; WriteBorder then writes them as
// left and right. The vertical and horizontal edges are not modelled and travel as raw XML.
BorderFormat ReadBorder(const pugi::xml_node& node)
{
    BorderFormat border;
    border.left = ReadEdge(ChildNamed(node, "left") ? ChildNamed(node, "left") : ChildNamed(node, "start"));
    border.right = ReadEdge(ChildNamed(node, "right") ? ChildNamed(node, "right") : ChildNamed(node, "end"));
    border.top = ReadEdge(ChildNamed(node, "top"));
    border.bottom = ReadEdge(ChildNamed(node, "bottom"));
    border.diagonal = ReadEdge(ChildNamed(node, "diagonal"));
    border.diagonalUp = BooleanAttribute(node, "diagonalUp");
    border.diagonalDown = BooleanAttribute(node, "diagonalDown");
    for (const char* kept : {"vertical", "horizontal"})
        if (const pugi::xml_node child = ChildNamed(node, kept))
            border.other += NodeXml(child);
    return border;
}

// The order of the edges is the one the schema prescribes, with the kept vertical and horizontal
// edges last.
std::string WriteBorder(const BorderFormat& border)
{
    std::string out = "<border";
    if (border.diagonalUp)
        out += " diagonalUp=\"1\"";
    if (border.diagonalDown)
        out += " diagonalDown=\"1\"";
    out += ">";
    WriteEdge(out, "left", border.left);
    WriteEdge(out, "right", border.right);
    WriteEdge(out, "top", border.top);
    WriteEdge(out, "bottom", border.bottom);
    WriteEdge(out, "diagonal", border.diagonal);
    return out + border.other + "</border>";
}

// Reads one xf element. The ids are indexes into other tables and are taken as they stand, with 0
// for a missing one; no check is made here that the entries exist.
CellFormat ReadCellFormat(const pugi::xml_node& node)
{
    CellFormat format;
    format.numberFormat = node.attribute("numFmtId").as_uint();
    format.font = node.attribute("fontId").as_uint();
    format.fill = node.attribute("fillId").as_uint();
    format.border = node.attribute("borderId").as_uint();
    format.styleFormat = node.attribute("xfId").as_uint();
    format.quotePrefix = BooleanAttribute(node, "quotePrefix");
    // Keeps attributes that have no field, each with a leading space and escaped again, so that
    // the writer can append the text inside the tag.
    for (const pugi::xml_attribute attribute : node.attributes())
    {
        const std::string_view name = attribute.name();
        if (name != "numFmtId" && name != "fontId" && name != "fillId" && name != "borderId" && name != "xfId" &&
            name != "quotePrefix" && !IsApplyAttribute(name))
            format.other += " " + std::string(name) + "=\"" + EscapedAttribute(attribute.value()) + "\"";
    }
    if (const pugi::xml_node alignment = ChildNamed(node, "alignment"))
    {
        AlignmentFormat& entry = format.alignment;
        for (const pugi::xml_attribute attribute : alignment.attributes())
        {
            const std::string_view name = attribute.name();
            if (name == "horizontal")
                entry.horizontal = attribute.value();
            else if (name == "vertical")
                entry.vertical = attribute.value();
            else if (name == "wrapText")
                entry.wrapText = attribute.as_bool();
            else if (name == "shrinkToFit")
                entry.shrinkToFit = attribute.as_bool();
            else if (name == "indent")
                entry.indent = attribute.as_int();
            else if (name == "textRotation")
                entry.textRotation = attribute.as_int();
            else
                entry.other += " " + std::string(name) + "=\"" + EscapedAttribute(attribute.value()) + "\"";
        }
        // "general" and "bottom" are the defaults, so naming them reads the same as leaving them
        // out.
        if (entry.horizontal == "general")
            entry.horizontal.clear();
        if (entry.vertical == "bottom")
            entry.vertical.clear();
    }
    if (const pugi::xml_node protection = ChildNamed(node, "protection"))
    {
        // Cells are locked and not hidden unless the element says otherwise, so a protection
        // element without attributes changes nothing.
        format.locked = BooleanAttribute(protection, "locked", true);
        format.hidden = BooleanAttribute(protection, "hidden", false);
    }
    return format;
}

// Writes one xf element, with child elements only where alignment or protection differ from the
// default. A format with font 2 and all else at its default gives <xf numFmtId="0" fontId="2"
// fillId="0" borderId="0" xfId="0" applyFont="1"/>.
std::string WriteCellFormat(const CellFormat& format)
{
    const bool protection = !format.locked || format.hidden;
    std::string out = "<xf numFmtId=\"" + std::to_string(format.numberFormat) + "\" fontId=\"" +
                      std::to_string(format.font) + "\" fillId=\"" + std::to_string(format.fill) + "\" borderId=\"" +
                      std::to_string(format.border) + "\" xfId=\"" + std::to_string(format.styleFormat) + "\"";
    if (format.quotePrefix)
        out += " quotePrefix=\"1\"";
    out += format.other;
    // Each flag follows from the value it belongs to: an index other than 0, or a child element
    // that is written below. An edit to a format thus needs no flag of its own.
    const std::pair<const char*, bool> applied[] = {{"applyNumberFormat", format.numberFormat != 0},
                                                    {"applyFont", format.font != 0},
                                                    {"applyFill", format.fill != 0},
                                                    {"applyBorder", format.border != 0},
                                                    {"applyAlignment", !format.alignment.IsDefault()},
                                                    {"applyProtection", protection}};
    for (const auto& [name, on] : applied)
        if (on)
            out.append(" ").append(name).append("=\"1\"");
    if (format.alignment.IsDefault() && !protection)
        return out + "/>";
    out += ">";
    // The schema wants alignment before protection.
    if (!format.alignment.IsDefault())
    {
        const AlignmentFormat& entry = format.alignment;
        out += "<alignment";
        if (!entry.horizontal.empty())
            out += " horizontal=\"" + EscapedAttribute(entry.horizontal) + "\"";
        if (!entry.vertical.empty())
            out += " vertical=\"" + EscapedAttribute(entry.vertical) + "\"";
        if (entry.textRotation != 0)
            out += " textRotation=\"" + std::to_string(entry.textRotation) + "\"";
        if (entry.wrapText)
            out += " wrapText=\"1\"";
        if (entry.indent != 0)
            out += " indent=\"" + std::to_string(entry.indent) + "\"";
        if (entry.shrinkToFit)
            out += " shrinkToFit=\"1\"";
        out += entry.other + "/>";
    }
    // At least one of the two attributes is written here, as `protection` is true only if one of
    // them differs from its default.
    if (protection)
        out += std::string("<protection") + (format.locked ? "" : " locked=\"0\"") +
               (format.hidden ? " hidden=\"1\"" : "") + "/>";
    return out + "</xf>";
}

} // namespace Office
