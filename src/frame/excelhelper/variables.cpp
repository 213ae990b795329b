// Workbook variables: small values kept as defined names of the worksheet.

#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"

#include <algorithm>
#include <cctype>

using namespace ExcelAutomation;

namespace
{

/// A text as a constant of a name: ="text", quotes doubled. Given as it is, a text that starts with "=" would become
/// a formula, and a user's memo such as "=A1" would read back as something else.
std::string QuotedConstant(const std::string& text)
{
    std::string quoted = "=\"";
    for (const char character : text)
    {
        quoted += character;
        if (character == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

_variant_t ReferenceOf(const _variant_t& value)
{
    if (value.vt != VT_BSTR)
        return value;
    return _variant_t(QuotedConstant(_bstr_t(value).Narrow()).c_str());
}

} // namespace

bool ExcelHelper::WriteExcelVariable(Excel::_WorksheetPtr sheet, const CString& name, const _variant_t& value)
{
    try
    {
        As<Xl::Worksheet>(sheet).Names().Add(std::string(name.GetString()), ReferenceOf(value));
        return true;
    }
    catch (const _com_error& error)
    {
        Failure()("ExcelHelper::WriteExcelVariable Com Error#: %x", static_cast<unsigned>(error.Error()));
        return false;
    }
}

bool ExcelHelper::ReadExcelVariable(Excel::_WorksheetPtr sheet, const CString& name, CString& value)
{
    try
    {
        const _variant_t read = As<Xl::Worksheet>(sheet).Names().Item(std::string(name.GetString())).Value();
        value = _bstr_t(read).Narrow().c_str();
        return true;
    }
    catch (const _com_error& error)
    {
        Failure()("ExcelHelper::ReadExcelVariable Com Error#: %x", static_cast<unsigned>(error.Error()));
        return false;
    }
}

bool ExcelHelper::IsNameRefersToRange(Excel::NamePtr& name)
{
    const Xl::Name defined = As<Xl::Name>(name);
    const _variant_t reference = defined.RefersToLocal();
    if (reference.vt != VT_BSTR)
        return false;
    std::string text = _bstr_t(reference).Narrow();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    if (text.find("#REF") == std::string::npos)
        return true;
    Failure()("Excel Named Range not referring to any range : %s", defined.QualifiedName().c_str());
    return false;
}
