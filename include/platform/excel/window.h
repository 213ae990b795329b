#pragma once

// The window that shows a workbook.

#include "include/platform/excel/object.h"

namespace Xl
{

class Window : public Object
{
public:
    using Object::Object;

    bool DisplayGridlines() const { return Get<bool>(Excel::DispId::kDisplayGridlines); }
    void SetDisplayGridlines(bool show) const { Put(Excel::DispId::kDisplayGridlines, show); }
    bool Split() const { return Get<bool>(Excel::DispId::kSplit); }
    void SetSplit(bool split) const { Put(Excel::DispId::kSplit, split); }
    int32_t SplitColumn() const { return Get<int32_t>(Excel::DispId::kSplitColumn); }
    void SetSplitColumn(int32_t columns) const { Put(Excel::DispId::kSplitColumn, columns); }
    int32_t SplitRow() const { return Get<int32_t>(Excel::DispId::kSplitRow); }
    void SetSplitRow(int32_t rows) const { Put(Excel::DispId::kSplitRow, rows); }
    bool FreezePanes() const { return Get<bool>(Excel::DispId::kFreezePanes); }
    void SetFreezePanes(bool freeze) const { Put(Excel::DispId::kFreezePanes, freeze); }
};

} // namespace Xl
