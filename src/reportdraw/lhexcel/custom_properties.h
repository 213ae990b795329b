#pragma once

// The report's variables on its worksheet: small named values that a later export and the host read to know what
// was exported, from which company file, and how.

#include "include/platform/excel/worksheet.h"

#include <cstdint>
#include <string>

namespace ReportDraw
{

class CLHExcelCustomProperties
{
public:
    explicit CLHExcelCustomProperties(Xl::Worksheet worksheet) : m_worksheet(std::move(worksheet)) {}

    bool SetCustomPropertyBool(const std::string& name, bool value);
    bool SetCustomPropertyLong(const std::string& name, int32_t value);
    bool SetCustomPropertyString(const std::string& name, const std::string& value);
    bool GetCustomPropertyBool(const std::string& name, bool& value);
    bool GetCustomPropertyLong(const std::string& name, int32_t& value);
    /// The text as it was stored, whatever quotes or "=" it holds.
    bool GetCustomPropertyString(const std::string& name, std::string& value);

private:
    bool Read(const std::string& name, std::string& stored);

    Xl::Worksheet m_worksheet;
};

/// The stored text of a text variable (="a ""b""") back as the text (a "b"); false for anything else.
bool UnquoteConstant(const std::string& stored, std::string& text);

} // namespace ReportDraw
