/*
 * Declares the dispatch object for a range's fill, whose getters and setters work on the cells'
 * styles and keep no copy of them.
 */
#pragma once

// The fill of a range's cells.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

namespace ExcelServer
{

class Range;

class Interior : public Com::DispatchObject<Interior, Excel::Interior>
{
public:
    static const Com::DispatchTable<Interior>& Table();

    explicit Interior(_com_ptr_t<Range> range);

    _variant_t Pattern();
    void SetPattern(int32_t pattern);
    _variant_t Color();
    void SetColor(int32_t bgr);
    _variant_t PatternColor();
    void SetPatternColor(int32_t bgr);
    _variant_t ColorIndex();
    void SetColorIndex(int32_t index);

private:
    // Shared ownership keeps the range alive while a caller holds only the fill object; must not
    // be null.
    _com_ptr_t<Range> m_range;
};

} // namespace ExcelServer
