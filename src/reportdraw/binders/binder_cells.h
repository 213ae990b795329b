#pragma once

// What the binders share to read and write Excel: a cell's format, width and text, and addresses.

#include "include/platform/excel/range.h"
#include "include/platform/excel/worksheet.h"
#include "src/frame/excelhelper/format_info.h"

#include <cstdint>
#include <string>

namespace ReportDraw::Binders
{

/// A width in whole characters, rounded as Excel's variant conversion rounds (a half to the even number).
int32_t WholeWidth(const _variant_t& width);
/// The cell's displayed text.
std::string DisplayedText(const Xl::Range& cell);
LHExcelFormatInfo FormatOf(const Xl::Range& cell);
void ApplyFormatAt(const Xl::Worksheet& sheet, const std::string& address, LHExcelFormatInfo format);
/// Clears the merged area that holds the cell.
void ClearCellArea(const Xl::Worksheet& sheet, int32_t column, int32_t row);
/// Gives whole columns a width and a hidden state.
void SetColumnWidth(const Xl::Worksheet& sheet, int32_t column, int32_t width, bool hidden);

} // namespace ReportDraw::Binders
