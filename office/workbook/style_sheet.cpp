/*
 * Reads a workbook's style sheet into pools of distinct fonts, fills, borders and cell formats,
 * hands out indexes into them, and writes additions back into the same XML document. Parse keeps
 * the parsed document and fills the pools from it, so that an index in a pool equals the entry's
 * position in its container. The Intern methods for these four go through Add, which finds an
 * equal entry or appends one; nothing reaches the document until Serialize, where Store appends
 * the entries past readCount. Number formats live in two maps instead, since they are found by a
 * number they carry and not by position.
 */
#include "office/workbook/style_sheet.h"

#include "office/package/package_error.h"
#include "office/package/xml.h"
#include "office/workbook/xml_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Office
{
namespace
{

// Numbers below this are left to the built-in formats, so a workbook's new codes are numbered from
// here.
constexpr uint32_t kFirstCustomNumberFormat = 164;

constexpr std::array<std::pair<uint32_t, std::string_view>, 36> kBuiltInNumberFormats{{
    {0, "General"},
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {5, "$#,##0_);($#,##0)"},
    {6, "$#,##0_);[Red]($#,##0)"},
    {7, "$#,##0.00_);($#,##0.00)"},
    {8, "$#,##0.00_);[Red]($#,##0.00)"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {12, "# ?/?"},
    {13, "# ?\?/?\?"},
    {14, "m/d/yyyy"},
    {15, "d-mmm-yy"},
    {16, "d-mmm"},
    {17, "mmm-yy"},
    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, "m/d/yyyy h:mm"},
    {37, "#,##0 ;(#,##0)"},
    {38, "#,##0 ;[Red](#,##0)"},
    {39, "#,##0.00;(#,##0.00)"},
    {40, "#,##0.00;[Red](#,##0.00)"},
    {41, R"(_(* #,##0_);_(* \(#,##0\);_(* "-"_);_(@_))"},
    {42, R"(_("$"* #,##0_);_("$"* \(#,##0\);_("$"* "-"_);_(@_))"},
    {43, R"(_(* #,##0.00_);_(* \(#,##0.00\);_(* "-"??_);_(@_))"},
    {44, R"(_("$"* #,##0.00_);_("$"* \(#,##0.00\);_("$"* "-"??_);_(@_))"},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mmss.0"},
    {48, "##0.0E+0"},
    {49, "@"},
}};

// BuiltInNumberFormat does a binary search, which could miss entries if one were added out of
// order.
static_assert(std::is_sorted(kBuiltInNumberFormats.begin(), kBuiltInNumberFormats.end()));

// Default sends this through Parse, so its entries count as read and a new workbook starts out
// unchanged. Spreadsheet programs reserve the first two fills, none and gray125; with both
// present, a new fill gets index 2 at the earliest.
constexpr std::string_view kDefaultStyleSheet =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><color theme="1"/><name val="Calibri"/><family val="2"/>)"
    R"(<scheme val="minor"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/>)"
    R"(</fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(<dxfs count="0"/><tableStyles count="0" defaultTableStyle="TableStyleMedium2" )"
    R"(defaultPivotStyle="PivotStyleLight16"/></styleSheet>)";

// Where each container goes among the children of the style sheet.
constexpr std::array<std::string_view, 11> kContainerOrder{"numFmts",      "fonts",   "fills",      "borders",
                                                           "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
                                                           "tableStyles",  "colors",  "extLst"};

// Quick hashes of the fields that tell formats apart most often; equal entries hash alike.
size_t Mixed(size_t hash, size_t more)
{
    // The product may overflow; unsigned arithmetic wraps, so the result is still defined.
    constexpr size_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    return (hash ^ more) * kMultiplier;
}

// The tint is left out, so two colours that differ only in tint share a hash. That is allowed,
// because Add compares whole entries before it trusts a slot.
size_t QuickHash(const StyleColor& color)
{
    return Mixed(Mixed(static_cast<size_t>(color.kind), color.argb), static_cast<size_t>(color.index));
}

size_t QuickHash(const FontFormat& font)
{
    size_t hash = Mixed(std::hash<std::string>()(font.name), std::hash<double>()(font.size));
    // One bit per flag keeps the combinations apart: bold and strike give 5, italic alone gives 2.
    hash = Mixed(hash, (font.bold ? 1U : 0U) | (font.italic ? 2U : 0U) | (font.strike ? 4U : 0U));
    // The length stands in for the underline's text; "single" and "double" both count 6 and are
    // told apart by the comparison in Add.
    return Mixed(Mixed(hash, font.underline.size()), QuickHash(font.color));
}

// Gradients are not hashed, so gradient fills with equal patterns and colours compete for one slot
// in the recent entries.
size_t QuickHash(const FillFormat& fill)
{
    return Mixed(Mixed(std::hash<std::string>()(fill.pattern), QuickHash(fill.foreground)), QuickHash(fill.background));
}

size_t QuickHash(const BorderFormat& border)
{
    size_t hash = 0;
    // The running hash enters each step, so the sides must keep one fixed order for equal borders
    // to hash alike.
    for (const BorderEdge* edge : {&border.left, &border.right, &border.top, &border.bottom, &border.diagonal})
        hash = Mixed(Mixed(hash, std::hash<std::string>()(edge->style)), QuickHash(edge->color));
    return hash;
}

size_t QuickHash(const CellFormat& format)
{
    size_t hash = Mixed(format.numberFormat, format.font);
    hash = Mixed(Mixed(hash, format.fill), Mixed(format.border, format.styleFormat));
    hash = Mixed(hash, (format.locked ? 1U : 0U) | (format.hidden ? 2U : 0U) | (format.quotePrefix ? 4U : 0U));
    return Mixed(hash, format.alignment.horizontal.size() + (format.alignment.wrapText ? 1U : 0U));
}

// The position of a container in the sheet's fixed order: 0 for numFmts, 5 for cellXfs. An unknown
// name gives 11, past all known ones.
size_t OrderOf(std::string_view name)
{
    const auto found = std::find(kContainerOrder.begin(), kContainerOrder.end(), name);
    return static_cast<size_t>(found - kContainerOrder.begin());
}

// Renames an element and its descendants, so that <font> becomes <x:font> in a part that uses the
// prefix "x:". Without it the added elements would not belong to the namespace bound to that
// prefix. Text nodes have no name and are passed over.
void Prefix(pugi::xml_node node, const std::string& prefix)
{
    if (node.type() != pugi::node_element)
        return;
    node.set_name((prefix + node.name()).c_str());
    for (pugi::xml_node child : node.children())
        Prefix(child, prefix);
}

// Finds a container or creates it in its place. The children of a style sheet are a sequence in
// the schema, so a new numFmts has to stand before fonts and cannot simply be appended.
pugi::xml_node Container(pugi::xml_node root, std::string_view name, const std::string& prefix)
{
    if (pugi::xml_node found = ChildNamed(root, name))
        return found;
    const size_t order = OrderOf(name);
    // The first element that ranks later marks the spot; elements with unknown names rank last and
    // so stay behind the new one.
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element && OrderOf(LocalName(child)) > order)
            return root.insert_child_before((prefix + std::string(name)).c_str(), child);
    return root.append_child((prefix + std::string(name)).c_str());
}

void AppendXml(pugi::xml_node container, const std::string& xml, const std::string& prefix)
{
    pugi::xml_document fragment;
    fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    // The copy is deep and belongs to the container's document, so it outlives the fragment.
    pugi::xml_node added = container.append_copy(fragment.document_element());
    if (!prefix.empty())
        Prefix(added, prefix);
}

void SetCount(pugi::xml_node container, size_t count)
{
    pugi::xml_attribute attribute = container.attribute("count");
    if (!attribute)
        attribute = container.prepend_attribute("count");
    attribute.set_value(static_cast<unsigned long long>(count));
}

} // namespace

std::string_view BuiltInNumberFormat(uint32_t id)
{
    // The table is in the order of the numbers; a cell's code is asked for at every write.
    const auto found = std::lower_bound(kBuiltInNumberFormats.begin(), kBuiltInNumberFormats.end(), id,
                                        [](const auto& entry, uint32_t wanted) { return entry.first < wanted; });
    // For a number in a gap the search stops at the next entry, 37 for 30, hence the check for an
    // exact match.
    return found != kBuiltInNumberFormats.end() && found->first == id ? found->second : std::string_view();
}

template <typename Entry, typename Write>
uint32_t StyleSheet::Add(Pool<Entry>& pool, const Entry& entry, Write write)
{
    // Equal entries have equal keys, and a key keeps its index once it has one.
    std::optional<std::pair<Entry, uint32_t>>& recent = pool.recent[QuickHash(entry) % kRecentEntries];
    if (recent && recent->first == entry)
        return recent->second;
    std::string key = write(entry);
    uint32_t index = 0;
    if (const auto found = pool.index.find(key); found != pool.index.end())
        index = found->second;
    else
    {
        index = static_cast<uint32_t>(pool.items.size());
        pool.items.push_back(entry);
        pool.index.emplace(std::move(key), index);
    }
    // The slot is overwritten whatever it held; an entry pushed out is still found by its key.
    recent.emplace(entry, index);
    return index;
}

// Fills a pool from its container in m_document, which must be parsed by then. A missing container
// behaves like an empty one, since a null node has no children.
template <typename Entry, typename Read, typename Write>
void StyleSheet::Load(Pool<Entry>& pool, std::string_view container, Read read, Write write)
{
    const pugi::xml_node node = ChildNamed(m_document.document_element(), container);
    for (const pugi::xml_node child : node.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        // Entries that are equal read as one key; the first keeps it, and every one keeps its place.
        Entry entry = read(child);
        // The size before the push is this entry's index, and the key has to be written before the
        // entry is moved away.
        pool.index.emplace(write(entry), static_cast<uint32_t>(pool.items.size()));
        pool.items.push_back(std::move(entry));
    }
    if (pool.items.empty())
    {
        // A style sheet without entries still has entry 0 in the eyes of every cell.
        Entry fallback{};
        pool.index.emplace(write(fallback), 0);
        pool.items.push_back(fallback);
        // Zero marks the fallback as not yet in the document: Changed reports true, and Store
        // writes it ahead of later entries, so index 0 means the same in the file.
        pool.readCount = 0;
        return;
    }
    pool.readCount = pool.items.size();
}

StyleSheet StyleSheet::Default()
{
    return Parse(kDefaultStyleSheet);
}

StyleSheet StyleSheet::Parse(std::string_view bytes)
{
    StyleSheet sheet;
    sheet.m_document = ParseXml(bytes, "/xl/styles.xml");
    const pugi::xml_node root = sheet.m_document.document_element();
    // The local name is compared, so a root written as x:styleSheet is accepted too.
    if (LocalName(root) != "styleSheet")
        throw PackageError(PackageFault::Damaged, "the style sheet is damaged");
    sheet.m_prefix = std::string(PrefixOf(root.name()));
    sheet.Load(sheet.m_fonts, "fonts", ReadFont, WriteFont);
    sheet.Load(sheet.m_fills, "fills", ReadFill, WriteFill);
    sheet.Load(sheet.m_borders, "borders", ReadBorder, WriteBorder);
    sheet.Load(sheet.m_formats, "cellXfs", ReadCellFormat, WriteCellFormat);
    // When two numbers share a code, both can be looked up, and InternNumberFormat gives the first
    // of them.
    for (const pugi::xml_node format : ChildNamed(root, "numFmts").children())
    {
        if (format.type() != pugi::node_element)
            continue;
        const uint32_t id = format.attribute("numFmtId").as_uint();
        const std::string code = format.attribute("formatCode").value();
        sheet.m_numberFormats[id] = code;
        sheet.m_numberFormatIds.emplace(code, id);
    }
    return sheet;
}

// An index out of range gives entry 0, which Load guarantees to exist. The reference points into a
// vector, so interning a new format can invalidate it; copy the format before changing and
// interning it.
const CellFormat& StyleSheet::Format(uint32_t index) const
{
    return m_formats.items[index < m_formats.items.size() ? index : 0];
}

// The font, fill and border numbers are stored as given, so those parts are interned first and
// their indexes put into the format.
uint32_t StyleSheet::Intern(const CellFormat& format)
{
    return Add(m_formats, format, WriteCellFormat);
}

const FontFormat& StyleSheet::Font(uint32_t index) const
{
    return m_fonts.items[index < m_fonts.items.size() ? index : 0];
}

uint32_t StyleSheet::InternFont(const FontFormat& font)
{
    return Add(m_fonts, font, WriteFont);
}

const FillFormat& StyleSheet::Fill(uint32_t index) const
{
    return m_fills.items[index < m_fills.items.size() ? index : 0];
}

uint32_t StyleSheet::InternFill(const FillFormat& fill)
{
    return Add(m_fills, fill, WriteFill);
}

const BorderFormat& StyleSheet::Border(uint32_t index) const
{
    return m_borders.items[index < m_borders.items.size() ? index : 0];
}

uint32_t StyleSheet::InternBorder(const BorderFormat& border)
{
    return Add(m_borders, border, WriteBorder);
}

// The workbook's own code wins over a built-in one of the same number, and an unknown number shows
// as General.
std::string_view StyleSheet::NumberFormatCode(uint32_t id) const
{
    const auto own = m_numberFormats.find(id);
    if (own != m_numberFormats.end())
        return own->second;
    const std::string_view builtIn = BuiltInNumberFormat(id);
    return builtIn.empty() ? BuiltInNumberFormat(0) : builtIn;
}

uint32_t StyleSheet::InternNumberFormat(std::string_view code)
{
    const auto own = m_numberFormatIds.find(std::string(code));
    if (own != m_numberFormatIds.end())
        return own->second;
    for (const auto& [number, builtIn] : kBuiltInNumberFormats)
        if (builtIn == code)
            return number;
    // One past the highest number in use, but at least 164: an empty map gives 164, a highest
    // number of 170 gives 171.
    const uint32_t id =
        std::max(kFirstCustomNumberFormat, m_numberFormats.empty() ? 0 : m_numberFormats.rbegin()->first + 1);
    m_numberFormats.emplace(id, code);
    m_numberFormatIds.emplace(code, id);
    m_numberFormatsChanged = true;
    return id;
}

// Serialize clears the flag and raises the read counts, so this is false again afterwards.
bool StyleSheet::Changed() const
{
    return m_numberFormatsChanged || m_fonts.items.size() > m_fonts.readCount ||
           m_fills.items.size() > m_fills.readCount || m_borders.items.size() > m_borders.readCount ||
           m_formats.items.size() > m_formats.readCount;
}

// Appends just the entries the document lacks: with 3 read and 5 held, entries 3 and 4 are added
// and the count becomes 5. Elements already there are not touched.
template <typename Entry, typename Write>
void StyleSheet::Store(Pool<Entry>& pool, std::string_view container, std::string_view, Write write)
{
    if (pool.items.size() == pool.readCount)
        return;
    pugi::xml_node node = Container(m_document.document_element(), container, m_prefix);
    for (size_t index = pool.readCount; index < pool.items.size(); ++index)
        AppendXml(node, write(pool.items[index]), m_prefix);
    SetCount(node, pool.items.size());
    // Without this a second Serialize would append the same entries again.
    pool.readCount = pool.items.size();
}

std::string StyleSheet::Serialize()
{
    if (m_numberFormatsChanged)
    {
        pugi::xml_node node = Container(m_document.document_element(), "numFmts", m_prefix);
        // The map holds the codes that were read as well as the new ones, so the list is rebuilt
        // whole; keeping the old children would duplicate them.
        node.remove_children();
        for (const auto& [id, code] : m_numberFormats)
        {
            pugi::xml_node format = node.append_child((m_prefix + "numFmt").c_str());
            format.append_attribute("numFmtId") = id;
            format.append_attribute("formatCode") = code.c_str();
        }
        SetCount(node, m_numberFormats.size());
        m_numberFormatsChanged = false;
    }
    Store(m_fonts, "fonts", "", WriteFont);
    Store(m_fills, "fills", "", WriteFill);
    Store(m_borders, "borders", "", WriteBorder);
    Store(m_formats, "cellXfs", "", WriteCellFormat);
    return SerializeXml(m_document);
}

} // namespace Office
