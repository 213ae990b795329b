#pragma once

// Colours as automation gives them (blue, green and red bytes: 0x0000FF is red) and as the file stores them.

#include "office/workbook/style_formats.h"

#include <cstdint>

namespace ExcelServer
{

/// The colour as blue, green, red; `fallback` for an automatic or missing one. Theme colours read as the default
/// theme's, without their tint.
int32_t BgrOf(const Office::StyleColor& color, int32_t fallback);
Office::StyleColor ColorOfBgr(int32_t bgr);
/// The place of the colour in the palette, 1 to 56, or xlAutomatic.
int32_t ColorIndexOf(const Office::StyleColor& color);
/// The palette's colour 1 to 56; raises for any other index.
Office::StyleColor ColorOfIndex(int32_t index);

} // namespace ExcelServer
