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
/// The stored text of a Boolean variable: "=TRUE" in any case is true (also as "=TRUE()", as other programs save
/// it), any other text after "=" false; false for a text without "=".
bool ReadBooleanValue(const std::string& stored, bool& value);
/// The stored text of a long variable: the number after "=", read up to its first character that is not part of
/// it; false without "=", without digits or past a long's range.
bool StringToLong(const std::string& stored, int32_t& value);

} // namespace ReportDraw
