#pragma once

// The format of a cell range as the workbook update carries it from an old cell to the new one: font, number format
// and fill. The border entries are part of the record but are neither read from nor applied to Excel.

#include "include/platform/excel/constants.h"
#include "include/platform/mfc/cstring.h"

#include <array>
#include <cstdint>

/// XlBordersIndex, XlLineStyle and XlPattern values of the record.
inline constexpr int32_t kXlNone = Excel::xlNone;
inline constexpr int32_t kXlDiagonalDown = 5;
inline constexpr int32_t kBorderCount = 8;

struct LHExcelBorderInfo
{
    int32_t index = 0;
    int32_t lineStyle = kXlNone;
    int64_t reserved = 0;
};

class LHExcelFormatInfo
{
public:
    LHExcelFormatInfo();

    bool bold = false;
    int32_t fontColor = 0;
    /// Read, never applied.
    int32_t fontColorIndex = 0;
    CString fontStyle;
    bool italic = false;
    CString fontName;
    /// Whole points.
    int32_t fontSize = 0;
    bool strikethrough = false;
    bool subscript = false;
    bool superscript = false;
    /// An XlUnderlineStyle.
    int32_t underline = 0;
    CString numberFormat;
    /// xlDiagonalDown (5) to xlInsideHorizontal (12), in that order.
    std::array<LHExcelBorderInfo, kBorderCount> borders;
    /// An XlPattern; xlNone leaves a target's fill alone.
    int32_t interiorPattern = kXlNone;
    int32_t interiorColor = 0;
    int32_t interiorPatternColor = 0;
};
