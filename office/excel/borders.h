#pragma once

// The borders of a range: its outer edges, the lines between its cells, and the diagonals.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

namespace ExcelServer
{

class Range;

class Borders : public Com::DispatchObject<Borders, Excel::Borders>
{
public:
    static const Com::DispatchTable<Borders>& Table();

    explicit Borders(_com_ptr_t<Range> range);

    IDispatchPtr Item(int32_t index);
    /// Every edge at once.
    _variant_t LineStyle();
    void SetLineStyle(int32_t style);
    _variant_t Weight();
    void SetWeight(int32_t weight);

private:
    _com_ptr_t<Range> m_range;
};

class Border : public Com::DispatchObject<Border, Excel::Border>
{
public:
    static const Com::DispatchTable<Border>& Table();

    Border(_com_ptr_t<Range> range, int32_t index);

    _variant_t LineStyle();
    void SetLineStyle(int32_t style);
    _variant_t Weight();
    void SetWeight(int32_t weight);
    _variant_t Color();
    void SetColor(int32_t bgr);
    _variant_t ColorIndex();
    void SetColorIndex(int32_t index);

private:
    _com_ptr_t<Range> m_range;
    int32_t m_index;
};

} // namespace ExcelServer
