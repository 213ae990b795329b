/*
 * Gives callers a range's number format, alignment and wrapping, and takes new ones from them.
 * Getters hand CommonProperty a small function that reads one field of a cell format, and setters
 * hand ChangeFormat one that overwrites that field. Alignments pass through two tables on the way,
 * as callers use Excel constants while the formats keep names. Font, interior and borders are
 * separate objects built around the range. Clear and ClearContents go over the areas directly,
 * while ClearFormats goes through ChangeStyle.
 */
#include "include/platform/excel/constants.h"
#include "office/excel/borders.h"
#include "office/excel/font.h"
#include "office/excel/interior.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/style_change.h"
#include "office/excel/workbook.h"

#include <array>

namespace ExcelServer
{

namespace
{

struct AlignmentName
{
    int32_t value;
    std::string_view name;
};

// The first entry doubles as the fallback of ValueOfName, so the default alignment has to stay at
// the front.
constexpr std::array kHorizontal{
    AlignmentName{Excel::xlHAlignGeneral, ""},
    AlignmentName{Excel::xlHAlignLeft, "left"},
    AlignmentName{Excel::xlHAlignCenter, "center"},
    AlignmentName{Excel::xlHAlignRight, "right"},
    AlignmentName{Excel::xlHAlignFill, "fill"},
    AlignmentName{Excel::xlHAlignJustify, "justify"},
    AlignmentName{Excel::xlHAlignCenterAcrossSelection, "centerContinuous"},
};

// Bottom stands twice so that both an empty name and an explicit "bottom" read as xlVAlignBottom.
// NameOfValue stops at the first match, which for this constant is the empty name.
constexpr std::array kVertical{
    AlignmentName{Excel::xlVAlignBottom, ""},         AlignmentName{Excel::xlVAlignBottom, "bottom"},
    AlignmentName{Excel::xlVAlignTop, "top"},         AlignmentName{Excel::xlVAlignCenter, "center"},
    AlignmentName{Excel::xlVAlignJustify, "justify"},
};

template <size_t N>
int32_t ValueOfName(const std::array<AlignmentName, N>& table, std::string_view name)
{
    for (const AlignmentName& entry : table)
        if (entry.name == name)
            return entry.value;
    // A name that the table lacks reads as the default: "distributed" in a horizontal alignment
    // gives xlHAlignGeneral instead of failing the getter.
    return table.front().value;
}

template <size_t N>
std::string_view NameOfValue(const std::array<AlignmentName, N>& table, int32_t value)
{
    for (const AlignmentName& entry : table)
        if (entry.value == value)
            return entry.name;
    Refuse("Unable to set the alignment");
}

} // namespace

_variant_t Range::NumberFormat()
{
    Sheet();
    return CommonProperty(*this, [](const Office::StyleSheet& styles, const Office::CellFormat& format) {
        return _variant_t(std::string(styles.NumberFormatCode(format.numberFormat)).c_str());
    });
}

void Range::SetNumberFormat(const std::string& code)
{
    Sheet();
    // The code is interned once, before the change, so the function below only has to store its id
    // in each format.
    const uint32_t id = m_workbook->Model().Styles().InternNumberFormat(code);
    ChangeFormat(*this, [&](Office::StyleSheet&, Office::CellFormat& format) { format.numberFormat = id; });
}

_variant_t Range::HorizontalAlignment()
{
    Sheet();
    return CommonProperty(*this, [](const Office::StyleSheet&, const Office::CellFormat& format) {
        return _variant_t(ValueOfName(kHorizontal, format.alignment.horizontal));
    });
}

void Range::SetHorizontalAlignment(int32_t alignment)
{
    Sheet();
    // The constant is translated first, so one that the table lacks is refused before a format is
    // touched.
    const std::string name(NameOfValue(kHorizontal, alignment));
    ChangeFormat(*this, [&](Office::StyleSheet&, Office::CellFormat& format) { format.alignment.horizontal = name; });
}

_variant_t Range::VerticalAlignment()
{
    Sheet();
    return CommonProperty(*this, [](const Office::StyleSheet&, const Office::CellFormat& format) {
        return _variant_t(ValueOfName(kVertical, format.alignment.vertical));
    });
}

void Range::SetVerticalAlignment(int32_t alignment)
{
    Sheet();
    // Bottom is the default, which the file leaves unsaid.
    const std::string name(alignment == Excel::xlVAlignBottom ? "" : NameOfValue(kVertical, alignment));
    ChangeFormat(*this, [&](Office::StyleSheet&, Office::CellFormat& format) { format.alignment.vertical = name; });
}

_variant_t Range::WrapText()
{
    Sheet();
    return CommonProperty(*this, [](const Office::StyleSheet&, const Office::CellFormat& format) {
        return _variant_t(format.alignment.wrapText);
    });
}

void Range::SetWrapText(bool wrap)
{
    Sheet();
    ChangeFormat(*this, [&](Office::StyleSheet&, Office::CellFormat& format) { format.alignment.wrapText = wrap; });
}

IDispatchPtr Range::Font()
{
    Sheet();
    return IDispatchPtr(Com::Make<ExcelServer::Font>(_com_ptr_t<Range>(this)));
}

IDispatchPtr Range::Interior()
{
    Sheet();
    return IDispatchPtr(Com::Make<ExcelServer::Interior>(_com_ptr_t<Range>(this)));
}

IDispatchPtr Range::Borders()
{
    Sheet();
    return IDispatchPtr(Com::Make<ExcelServer::Borders>(_com_ptr_t<Range>(this)));
}

void Range::Clear()
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    for (const Office::CellRange& area : m_areas)
        sheet.Clear(area);
    m_workbook->Changed();
}

void Range::ClearContents()
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    for (const Office::CellRange& area : m_areas)
        sheet.ClearContents(area);
    m_workbook->Changed();
}

void Range::ClearFormats()
{
    // Each style index is mapped to 0, whatever it was, so the cleared cells all share one style
    // afterwards.
    ChangeStyle([](uint32_t) { return 0U; });
}

} // namespace ExcelServer
