#include "src/reportdraw/lhexcel/custom_properties.h"

#include "include/platform/com/variant_t.h"
#include "src/frame/excelhelper/excel_helper.h"

#include <charconv>

namespace ReportDraw
{

namespace
{

Excel::_WorksheetPtr PointerOf(const Xl::Worksheet& worksheet)
{
    return worksheet.As<Excel::_Worksheet>();
}

} // namespace

bool UnquoteConstant(const std::string& stored, std::string& text)
{
    if (stored.size() < 3 || stored.compare(0, 2, "=\"") != 0 || stored.back() != '"')
        return false;
    std::string plain;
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
    text = plain;
    return true;
}

bool CLHExcelCustomProperties::SetCustomPropertyBool(const std::string& name, bool value)
{
    Excel::_WorksheetPtr sheet = PointerOf(m_worksheet);
    return ExcelHelper::WriteExcelVariable(sheet, name.c_str(), _variant_t(value));
}

bool CLHExcelCustomProperties::SetCustomPropertyLong(const std::string& name, int32_t value)
{
    Excel::_WorksheetPtr sheet = PointerOf(m_worksheet);
    return ExcelHelper::WriteExcelVariable(sheet, name.c_str(), _variant_t(value));
}

bool CLHExcelCustomProperties::SetCustomPropertyString(const std::string& name, const std::string& value)
{
    // The helper stores the text as a quoted constant, never as a formula of the user's making.
    Excel::_WorksheetPtr sheet = PointerOf(m_worksheet);
    return ExcelHelper::WriteExcelVariable(sheet, name.c_str(), _variant_t(value.c_str()));
}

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
    if (!Read(name, stored) || (stored != "=TRUE" && stored != "=FALSE"))
        return false;
    value = stored == "=TRUE";
    return true;
}

bool CLHExcelCustomProperties::GetCustomPropertyLong(const std::string& name, int32_t& value)
{
    std::string stored;
    if (!Read(name, stored) || stored.size() < 2 || stored[0] != '=')
        return false;
    const auto [end, error] = std::from_chars(stored.data() + 1, stored.data() + stored.size(), value);
    return error == std::errc() && end == stored.data() + stored.size();
}

bool CLHExcelCustomProperties::GetCustomPropertyString(const std::string& name, std::string& value)
{
    std::string stored;
    return Read(name, stored) && UnquoteConstant(stored, value);
}

} // namespace ReportDraw
