#pragma once

// A sheet of a workbook, and the collection of sheets.

#include "include/platform/excel/names.h"
#include "include/platform/excel/page_setup.h"
#include "include/platform/excel/range.h"
#include "include/platform/excel/shapes.h"

#include <string>

namespace Xl
{

class Application;

class Worksheet : public Object
{
public:
    using Object::Object;

    std::string Name() const { return Get<std::string>(Excel::DispId::kName); }
    void SetName(const std::string& name) const { Put(Excel::DispId::kName, name); }
    int32_t Index() const { return Get<int32_t>(Excel::DispId::kIndex); }
    /// An XlSheetVisibility.
    int32_t Visible() const { return Get<int32_t>(Excel::DispId::kVisible); }
    void SetVisible(int32_t visibility) const { Put(Excel::DispId::kVisible, visibility); }
    void Activate() const { Call(Excel::DispId::kActivate); }
    void Select() const { Call(Excel::DispId::kSelect, Missing); }
    /// Copies the sheet in front of `before`, which may be a sheet of another workbook; the copy becomes active.
    void CopyBefore(const Worksheet& before) const { Call(Excel::DispId::kCopy, before.Pointer(), Missing); }
    void CopyAfter(const Worksheet& after) const { Call(Excel::DispId::kCopy, Missing, after.Pointer()); }
    bool Delete() const { return Call<bool>(Excel::DispId::kDelete); }

    Xl::Range Range(const std::string& cells) const { return Child<Xl::Range>(Excel::DispId::kRange, cells); }
    Xl::Range Range(const std::string& first, const std::string& last) const
    {
        return Child<Xl::Range>(Excel::DispId::kRange, first, last);
    }
    Xl::Range Cells() const { return Child<Xl::Range>(Excel::DispId::kCells); }
    Xl::Range Rows() const { return Child<Xl::Range>(Excel::DispId::kRows); }
    Xl::Range Columns() const { return Child<Xl::Range>(Excel::DispId::kColumns); }
    Xl::Range UsedRange() const { return Child<Xl::Range>(Excel::DispId::kUsedRange); }
    Xl::Names Names() const { return Child<Xl::Names>(Excel::DispId::kNames); }
    Xl::Shapes Shapes() const { return Child<Xl::Shapes>(Excel::DispId::kShapes); }
    Xl::OleObjects OleObjects() const { return Child<Xl::OleObjects>(Excel::DispId::kOleObjects); }
    Xl::PageSetup PageSetup() const { return Child<Xl::PageSetup>(Excel::DispId::kPageSetup); }
    void ShowAllData() const { Call(Excel::DispId::kShowAllData); }
    IDispatchPtr Application() const { return Get<IDispatchPtr>(Excel::DispId::kApplication); }
};

class Sheets : public Object
{
public:
    using Object::Object;

    int32_t Count() const { return Get<int32_t>(Excel::DispId::kCount); }
    Worksheet Item(int32_t index) const { return Child<Worksheet>(Excel::DispId::kItem, index); }
    Worksheet Item(const std::string& name) const { return Child<Worksheet>(Excel::DispId::kItem, name); }
    /// A new worksheet in front of the active one.
    Worksheet Add() const { return Child<Worksheet>(Excel::DispId::kAdd); }
    Worksheet AddBefore(const Worksheet& before) const
    {
        return Child<Worksheet>(Excel::DispId::kAdd, before.Pointer());
    }
    Worksheet AddAfter(const Worksheet& after) const
    {
        return Child<Worksheet>(Excel::DispId::kAdd, Missing, after.Pointer());
    }
};

} // namespace Xl
