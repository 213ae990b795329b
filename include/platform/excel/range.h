#pragma once

// A range of cells, and the comment on a cell.

#include "include/platform/excel/constants.h"
#include "include/platform/excel/formatting.h"
#include "include/platform/excel/shapes.h"

#include <string>

namespace Xl
{

class Comment : public Object
{
public:
    using Object::Object;

    std::string Text() const { return Call<std::string>(Excel::DispId::kText); }
    void SetText(const std::string& text) const { Call(Excel::DispId::kText, text); }
    Xl::Shape Shape() const { return Child<Xl::Shape>(Excel::DispId::kShape); }
    void Delete() const { Call(Excel::DispId::kDelete); }
};

class Range : public Object
{
public:
    using Object::Object;

    // Values and formulas. A written text is typed as a user typing it would have it typed.
    _variant_t Value() const { return Get(Excel::DispId::kValue); }
    template <class T>
    void SetValue(const T& value) const
    {
        Put(Excel::DispId::kValue, value);
    }
    _variant_t Value2() const { return Get(Excel::DispId::kValue2); }
    template <class T>
    void SetValue2(const T& value) const
    {
        Put(Excel::DispId::kValue2, value);
    }
    _variant_t Text() const { return Get(Excel::DispId::kText); }
    _variant_t Formula() const { return Get(Excel::DispId::kFormula); }
    template <class T>
    void SetFormula(const T& formula) const
    {
        Put(Excel::DispId::kFormula, formula);
    }
    _variant_t FormulaR1C1() const { return Get(Excel::DispId::kFormulaR1C1); }
    template <class T>
    void SetFormulaR1C1(const T& formula) const
    {
        Put(Excel::DispId::kFormulaR1C1, formula);
    }
    _variant_t HasFormula() const { return Get(Excel::DispId::kHasFormula); }

    // Shape of the range.
    Range Item(int32_t row, int32_t column) const { return Child<Range>(Excel::DispId::kItem, row, column); }
    Range Item(int32_t index) const { return Child<Range>(Excel::DispId::kItem, index); }
    int32_t Row() const { return Get<int32_t>(Excel::DispId::kRow); }
    int32_t Column() const { return Get<int32_t>(Excel::DispId::kColumn); }
    Range Rows() const { return Child<Range>(Excel::DispId::kRows); }
    Range Columns() const { return Child<Range>(Excel::DispId::kColumns); }
    int32_t Count() const { return Get<int32_t>(Excel::DispId::kCount); }
    /// "$B$3", or "B3" with the two flags false.
    std::string Address(bool rowAbsolute = true, bool columnAbsolute = true) const
    {
        return Get<std::string>(Excel::DispId::kAddress, rowAbsolute, columnAbsolute);
    }
    Range EntireRow() const { return Child<Range>(Excel::DispId::kEntireRow); }
    Range EntireColumn() const { return Child<Range>(Excel::DispId::kEntireColumn); }
    Range MergeArea() const { return Child<Range>(Excel::DispId::kMergeArea); }

    // Formats.
    _variant_t NumberFormat() const { return Get(Excel::DispId::kNumberFormat); }
    void SetNumberFormat(const std::string& format) const { Put(Excel::DispId::kNumberFormat, format); }
    _variant_t NumberFormatLocal() const { return Get(Excel::DispId::kNumberFormatLocal); }
    void SetNumberFormatLocal(const std::string& format) const { Put(Excel::DispId::kNumberFormatLocal, format); }
    Xl::Font Font() const { return Child<Xl::Font>(Excel::DispId::kFont); }
    Xl::Interior Interior() const { return Child<Xl::Interior>(Excel::DispId::kInterior); }
    Xl::Borders Borders() const { return Child<Xl::Borders>(Excel::DispId::kBorders); }
    _variant_t HorizontalAlignment() const { return Get(Excel::DispId::kHorizontalAlignment); }
    void SetHorizontalAlignment(int32_t alignment) const { Put(Excel::DispId::kHorizontalAlignment, alignment); }
    _variant_t VerticalAlignment() const { return Get(Excel::DispId::kVerticalAlignment); }
    void SetVerticalAlignment(int32_t alignment) const { Put(Excel::DispId::kVerticalAlignment, alignment); }
    _variant_t WrapText() const { return Get(Excel::DispId::kWrapText); }
    void SetWrapText(bool wrap) const { Put(Excel::DispId::kWrapText, wrap); }

    // Rows and columns.
    bool Insert() const { return Call<bool>(Excel::DispId::kInsert, Missing); }
    bool Delete() const { return Call<bool>(Excel::DispId::kDelete, Missing); }
    _variant_t Hidden() const { return Get(Excel::DispId::kHidden); }
    void SetHidden(bool hidden) const { Put(Excel::DispId::kHidden, hidden); }
    _variant_t ColumnWidth() const { return Get(Excel::DispId::kColumnWidth); }
    void SetColumnWidth(double width) const { Put(Excel::DispId::kColumnWidth, width); }
    /// The width of the range in points.
    double Width() const { return Get<double>(Excel::DispId::kWidth); }
    _variant_t RowHeight() const { return Get(Excel::DispId::kRowHeight); }
    void SetRowHeight(double points) const { Put(Excel::DispId::kRowHeight, points); }
    void SetUseStandardWidth(bool standard) const { Put(Excel::DispId::kUseStandardWidth, standard); }
    void SetUseStandardHeight(bool standard) const { Put(Excel::DispId::kUseStandardHeight, standard); }
    void AutoFit() const { Call(Excel::DispId::kAutoFit); }
    void AutoFilter() const { Call(Excel::DispId::kAutoFilter); }
    /// Hides the drop-down arrow of the filter's field (from 1); every row stays shown.
    void HideFilterArrow(int32_t field) const
    {
        Call(Excel::DispId::kAutoFilter, field, std::string(), Excel::xlOr, std::string(), false);
    }
    void AutoOutline() const { Call(Excel::DispId::kAutoOutline); }
    void ClearOutline() const { Call(Excel::DispId::kClearOutline); }

    /// The first cell after `after` that holds `what`; empty when none does.
    Range Find(const std::string& what, const Range& after, int32_t lookIn, int32_t lookAt, int32_t order) const
    {
        return Child<Range>(Excel::DispId::kFind, what, after.Pointer(), lookIn, lookAt, order);
    }
    Range FindNext(const Range& after) const { return Child<Range>(Excel::DispId::kFindNext, after.Pointer()); }
    void Select() const { Call(Excel::DispId::kSelect); }

    void Clear() const { Call(Excel::DispId::kClear); }
    void ClearContents() const { Call(Excel::DispId::kClearContents); }
    void ClearFormats() const { Call(Excel::DispId::kClearFormats); }
    void ClearNotes() const { Call(Excel::DispId::kClearNotes); }
    Xl::Comment AddComment(const std::string& text) const
    {
        return Child<Xl::Comment>(Excel::DispId::kAddComment, text);
    }
    /// The cell's comment; empty when it has none.
    Xl::Comment Comment() const { return Child<Xl::Comment>(Excel::DispId::kComment); }
};

} // namespace Xl
