/*
 * Keeps named values on a worksheet, going through ExcelHelper for both the writing and the
 * reading. A setter wraps its value in a variant and hands it over; a getter fetches the stored
 * text through Read and gives it to the parser for its type. Stored text begins with "=", and the
 * parsers refuse text that does not. A getter that returns false leaves the caller's value as it
 * was.
 */
#include "src/reportdraw/lhexcel/custom_properties.h"

#include "include/platform/com/variant_t.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/reportdraw/lhexcel/drawer_support.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace ReportDraw
{

namespace
{

Excel::_WorksheetPtr PointerOf(const Xl::Worksheet& worksheet)
{
    return worksheet.As<Excel::_Worksheet>();
}

void Trace(const std::string& text)
{
    ReportDraw::TraceDrawer(Util::TraceLevel::Failure, text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because this form of std::equal reads b without knowing where
    // it ends.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // toupper is undefined for negative values, which a plain char above 127 can have,
               // hence the casts.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

bool UnquoteConstant(const std::string& stored, std::string& text)
{
    // Three characters is the least, an empty text stored as ="". With only two, the opening quote
    // would also pass as the closing one.
    if (stored.size() < 3 || stored.compare(0, 2, "=\"") != 0 || stored.back() != '"')
        return false;
    std::string plain;
    // The loop stops short of the closing quote. In ="a ""b""" it takes a, a space, one quote for
    // each doubled pair and b, giving a "b". In ="a"" the inner quote has only the closing one as
    // its partner, so the text is refused.
    for (size_t at = 2; at + 1 < stored.size(); ++at)
    {
        plain += stored[at];
        if (stored[at] == '"')
        {
            // Inside the quotes a quote stands doubled; a single one would end the text early.
            if (at + 2 >= stored.size() || stored[at + 1] != '"')
                return false;
            ++at;
        }
    }
    // Assigned only once the whole text has passed, so a refusal halfway does not leave a partial
    // result.
    text = plain;
    return true;
}

bool ReadBooleanValue(const std::string& stored, bool& value)
{
    if (stored.empty() || stored[0] != '=')
        return false;
    const std::string_view rest = std::string_view(stored).substr(1);
    // The return value tells only whether there was an "=": both =FALSE and =5 succeed and give
    // false.
    value = EqualsIgnoringCase(rest, "TRUE") || EqualsIgnoringCase(rest, "TRUE()");
    return true;
}

bool StringToLong(const std::string& stored, int32_t& value)
{
    if (stored.empty() || stored[0] != '=')
        return false;
    // Extraction fails on a number past the range, such as =3000000000, and may still write to its
    // target, so a local takes the number first. From =12abc it reads 12.
    std::istringstream stream(stored.substr(1));
    int32_t read = 0;
    if (!(stream >> read))
        return false;
    value = read;
    return true;
}

bool CLHExcelCustomProperties::SetCustomPropertyBool(const std::string& name, bool value)
{
    Excel::_WorksheetPtr sheet = PointerOf(m_worksheet);
    if (ExcelHelper::WriteExcelVariable(sheet, name.c_str(), _variant_t(value)))
        return true;
    Trace("ExcelHelper::SetCustomPropertyBool - Cannot add variable to excel : " + name);
    return false;
}

bool CLHExcelCustomProperties::SetCustomPropertyLong(const std::string& name, int32_t value)
{
    Excel::_WorksheetPtr sheet = PointerOf(m_worksheet);
    if (ExcelHelper::WriteExcelVariable(sheet, name.c_str(), _variant_t(value)))
        return true;
    Trace("ExcelHelper::SetCustomPropertyLong - Cannot add variable to excel : " + name);
    return false;
}

// An empty value returns false without a trace and without a call to the helper, so false alone
// does not mean that a write failed.
bool CLHExcelCustomProperties::SetCustomPropertyString(const std::string& name, const std::string& value)
{
    // An empty text is never stored: a missing variable reads as no text at all.
    if (value.empty())
        return false;
    // The helper stores the text as a quoted constant, never as a formula of the user's making.
    Excel::_WorksheetPtr sheet = PointerOf(m_worksheet);
    if (ExcelHelper::WriteExcelVariable(sheet, name.c_str(), _variant_t(value.c_str())))
        return true;
    Trace("ExcelHelper::SetCustomPropertyString - Cannot add variable to excel : " + name);
    return false;
}

// The text is handed on with its leading "=". A failed read is not traced here; each getter does
// that under its own name.
bool CLHExcelCustomProperties::Read(const std::string& name, std::string& stored)
{
    Excel::_WorksheetPtr sheet = PointerOf(m_worksheet);
    CString value;
    if (!ExcelHelper::ReadExcelVariable(sheet, name.c_str(), value))
        return false;
    stored = value.GetString();
    return true;
}

bool CLHExcelCustomProperties::GetCustomPropertyBool(const std::string& name, bool& value)
{
    std::string stored;
    if (!Read(name, stored))
    {
        Trace("ExcelHelper::GetCustomPropertyBool - Variable not available : " + name);
        return false;
    }
    if (ReadBooleanValue(stored, value))
        return true;
    Trace("ExcelHelper::GetCustomPropertyBool - Value cannot be converted to bool :" + name + " - " + stored);
    return false;
}

bool CLHExcelCustomProperties::GetCustomPropertyLong(const std::string& name, int32_t& value)
{
    std::string stored;
    if (!Read(name, stored))
    {
        Trace("ExcelHelper::GetCustomPropertyLong - Variable not available : " + name);
        return false;
    }
    if (StringToLong(stored, value))
        return true;
    Trace("ExcelHelper::GetCustomPropertyLong - Value cannot be converted to bool :" + name + " - " + stored);
    return false;
}

bool CLHExcelCustomProperties::GetCustomPropertyString(const std::string& name, std::string& value)
{
    std::string stored;
    if (!Read(name, stored))
    {
        Trace("ExcelHelper::GetCustomPropertyString - Variable not available : " + name);
        return false;
    }
    if (UnquoteConstant(stored, value))
        return true;
    Trace("ExcelHelper::GetCustomPropertyString - Value cannot be converted to String :" + name + " - " + stored);
    return false;
}

} // namespace ReportDraw
