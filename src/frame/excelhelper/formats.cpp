// Reading a range's format into the record and applying the record to another range.

#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/format_info.h"

#include <exception>
#include <stdexcept>

using namespace ExcelAutomation;

namespace
{

// Each read converts the variant the way the platform converts: numbers to 32-bit integers (a fractional size
// rounds half to even), booleans, texts. A null variant of a mixed range fails the conversion.
int32_t Number(const _variant_t& value)
{
    return static_cast<LONG>(value);
}

bool Boolean(const _variant_t& value)
{
    return static_cast<bool>(value);
}

CString Text(const _variant_t& value)
{
    if (value.vt == VT_NULL)
        throw std::invalid_argument("a text property has no single value over the range");
    return CString(_bstr_t(value).Narrow().c_str());
}

void ReadFont(const Xl::Font& font, LHExcelFormatInfo& info)
{
    info.bold = Boolean(font.Bold());
    info.fontColor = Number(font.Color());
    info.fontColorIndex = Number(font.ColorIndex());
    info.fontStyle = Text(font.FontStyle());
    info.italic = Boolean(font.Italic());
    info.fontName = Text(font.Name());
    info.fontSize = Number(font.Size());
    info.strikethrough = Boolean(font.Strikethrough());
    info.subscript = Boolean(font.Subscript());
    info.superscript = Boolean(font.Superscript());
    info.underline = Number(font.Underline());
}

void ReadInterior(const Xl::Range& range, LHExcelFormatInfo& info)
{
    info.interiorPattern = kXlNone;
    if (Number(range.Interior().Pattern()) == kXlNone)
        return;
    info.interiorPattern = Number(range.Interior().Pattern());
    info.interiorColor = Number(range.Interior().Color());
    info.interiorPatternColor = Number(range.Interior().PatternColor());
}

void WriteFont(const Xl::Font& font, const LHExcelFormatInfo& info)
{
    font.SetBold(info.bold);
    font.SetFontStyle(info.fontStyle.GetString());
    font.SetItalic(info.italic);
    font.SetName(info.fontName.GetString());
    if (info.fontSize > 0)
        Dispatch::Put(font.GetInterfacePtr(), Excel::DispId::kSize, info.fontSize);
    font.SetStrikethrough(info.strikethrough);
    font.SetSubscript(info.subscript);
    font.SetSuperscript(info.superscript);
    if (info.underline != 0)
        font.SetUnderline(info.underline);
    font.SetColor(info.fontColor);
}

void WriteInterior(const Xl::Range& range, const LHExcelFormatInfo& info)
{
    if (info.interiorPattern == kXlNone)
        return;
    range.Interior().SetPattern(info.interiorPattern);
    range.Interior().SetColor(info.interiorColor);
    range.Interior().SetPatternColor(info.interiorPatternColor);
}

} // namespace

bool ExcelHelper::GetFormat(const Excel::RangePtr& range, LHExcelFormatInfo& info)
{
    try
    {
        const Xl::Range cells = As<Xl::Range>(range);
        ReadFont(cells.Font(), info);
        info.numberFormat = Text(Dispatch::Get(cells.GetInterfacePtr(), Excel::DispId::kNumberFormat));
        ReadInterior(cells, info);
        return true;
    }
    catch (const _com_error& error)
    {
        Failure()("COM Exception while getting the format. HRESULT error-- %s", error.ErrorMessage());
    }
    catch (const std::exception&)
    {
        Failure()("Unknown Exception while getting the format.");
    }
    return false;
}

bool ExcelHelper::ApplyFormat(Excel::_WorksheetPtr sheet, const CString& address, LHExcelFormatInfo& info)
{
    try
    {
        const Xl::Range cells = As<Xl::Worksheet>(sheet).Range(std::string(address.GetString()));
        WriteFont(cells.Font(), info);
        if (!info.numberFormat.IsEmpty())
            cells.SetNumberFormat(info.numberFormat.GetString());
        WriteInterior(cells, info);
        return true;
    }
    catch (const _com_error& error)
    {
        Failure()("COM Exception while applying the format. HRESULT error-- %s", error.ErrorMessage());
    }
    catch (const std::exception&)
    {
        Failure()("Unknown Exception while applying the format.");
    }
    return false;
}
