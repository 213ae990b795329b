#pragma once

#include "office/workbook/style_formats.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Office
{

/// The workbook's formats. Each distinct font, fill, border, number format and cell format is stored once:
/// asking for one that exists gives its index, so that formatting a million cells makes no new entries. Entries
/// read from a file stay where they were, exactly as written; new ones are added at the end.
class StyleSheet
{
public:
    /// The formats of a new workbook.
    static StyleSheet Default();
    /// Throws PackageError when the part is not a style sheet.
    static StyleSheet Parse(std::string_view bytes);

    StyleSheet(StyleSheet&&) noexcept = default;
    StyleSheet& operator=(StyleSheet&&) noexcept = default;

    const CellFormat& Format(uint32_t index) const;
    uint32_t Intern(const CellFormat& format);
    size_t FormatCount() const { return m_formats.items.size(); }

    const FontFormat& Font(uint32_t index) const;
    uint32_t InternFont(const FontFormat& font);
    const FillFormat& Fill(uint32_t index) const;
    uint32_t InternFill(const FillFormat& fill);
    const BorderFormat& Border(uint32_t index) const;
    uint32_t InternBorder(const BorderFormat& border);

    /// The code of a number format: a built-in one by its number, or one of the workbook's own. It stays valid while
    /// the style sheet lives, as codes are only ever added; it is asked for every cell that is written or shown.
    std::string_view NumberFormatCode(uint32_t id) const;
    /// The number of a format code: built-in when there is one, else the workbook's own, added when new.
    uint32_t InternNumberFormat(std::string_view code);
    /// The number-format code that a cell format shows.
    std::string_view FormatCodeOf(uint32_t format) const { return NumberFormatCode(Format(format).numberFormat); }

    /// The named cell styles, differential formats and the rest, which are kept as they were read.
    const pugi::xml_document& Document() const { return m_document; }
    bool Changed() const;
    /// The part, with the new entries added.
    std::string Serialize();

private:
    /// Entries asked for lately, with their indexes, by a quick hash of their fields: formatting a report asks for
    /// the same few again and again, and comparing them costs less than writing their key.
    static constexpr size_t kRecentEntries = 64;

    template <typename Entry>
    struct Pool
    {
        std::vector<Entry> items;
        std::unordered_map<std::string, uint32_t> index;
        size_t readCount = 0; ///< entries that were in the file
        std::array<std::optional<std::pair<Entry, uint32_t>>, kRecentEntries> recent{};
    };

    StyleSheet() = default;
    template <typename Entry, typename Write>
    static uint32_t Add(Pool<Entry>& pool, const Entry& entry, Write write);
    template <typename Entry, typename Read, typename Write>
    void Load(Pool<Entry>& pool, std::string_view container, Read read, Write write);
    template <typename Entry, typename Write>
    void Store(Pool<Entry>& pool, std::string_view container, std::string_view before, Write write);

    pugi::xml_document m_document;
    std::string m_prefix; ///< the prefix of the part's elements ("x:"), when it uses one
    Pool<FontFormat> m_fonts;
    Pool<FillFormat> m_fills;
    Pool<BorderFormat> m_borders;
    Pool<CellFormat> m_formats;
    std::map<uint32_t, std::string> m_numberFormats; ///< the workbook's own codes by number
    std::unordered_map<std::string, uint32_t> m_numberFormatIds;
    bool m_numberFormatsChanged = false;
};

/// The code of a built-in number format, empty for a number without one.
std::string_view BuiltInNumberFormat(uint32_t id);

} // namespace Office
