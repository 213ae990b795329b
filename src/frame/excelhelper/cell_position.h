#pragma once

#include <cstdint>

/// A cell as Excel counts it: row 1, column 1 is A1.
struct CellPosition
{
    int32_t row = 1;
    int32_t column = 1;
};
