#include "src/frame/excelhelper/format_info.h"

LHExcelFormatInfo::LHExcelFormatInfo()
{
    for (int32_t entry = 0; entry < kBorderCount; ++entry)
        borders[static_cast<std::size_t>(entry)].index = kXlDiagonalDown + entry;
}
