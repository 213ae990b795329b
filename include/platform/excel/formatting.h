#pragma once

// Font, Interior and Borders of a range.

#include "include/platform/excel/object.h"

#include <string>

namespace Xl
{

class Font : public Object
{
public:
    using Object::Object;

    _variant_t Bold() const { return Get(Excel::DispId::kBold); }
    void SetBold(bool bold) const { Put(Excel::DispId::kBold, bold); }
    _variant_t Italic() const { return Get(Excel::DispId::kItalic); }
    void SetItalic(bool italic) const { Put(Excel::DispId::kItalic, italic); }
    _variant_t Size() const { return Get(Excel::DispId::kSize); }
    void SetSize(double points) const { Put(Excel::DispId::kSize, points); }
    _variant_t Name() const { return Get(Excel::DispId::kName); }
    void SetName(const std::string& name) const { Put(Excel::DispId::kName, name); }
    _variant_t Color() const { return Get(Excel::DispId::kColor); }
    /// A colour as blue, green, red bytes: 0x0000FF is red.
    void SetColor(int32_t bgr) const { Put(Excel::DispId::kColor, bgr); }
    _variant_t ColorIndex() const { return Get(Excel::DispId::kColorIndex); }
    void SetColorIndex(int32_t index) const { Put(Excel::DispId::kColorIndex, index); }
    _variant_t FontStyle() const { return Get(Excel::DispId::kFontStyle); }
    void SetFontStyle(const std::string& style) const { Put(Excel::DispId::kFontStyle, style); }
    _variant_t Underline() const { return Get(Excel::DispId::kUnderline); }
    void SetUnderline(int32_t style) const { Put(Excel::DispId::kUnderline, style); }
    _variant_t Strikethrough() const { return Get(Excel::DispId::kStrikethrough); }
    void SetStrikethrough(bool on) const { Put(Excel::DispId::kStrikethrough, on); }
    _variant_t Superscript() const { return Get(Excel::DispId::kSuperscript); }
    void SetSuperscript(bool on) const { Put(Excel::DispId::kSuperscript, on); }
    _variant_t Subscript() const { return Get(Excel::DispId::kSubscript); }
    void SetSubscript(bool on) const { Put(Excel::DispId::kSubscript, on); }
};

class Interior : public Object
{
public:
    using Object::Object;

    _variant_t Pattern() const { return Get(Excel::DispId::kPattern); }
    void SetPattern(int32_t pattern) const { Put(Excel::DispId::kPattern, pattern); }
    _variant_t Color() const { return Get(Excel::DispId::kColor); }
    void SetColor(int32_t bgr) const { Put(Excel::DispId::kColor, bgr); }
    _variant_t PatternColor() const { return Get(Excel::DispId::kPatternColor); }
    void SetPatternColor(int32_t bgr) const { Put(Excel::DispId::kPatternColor, bgr); }
    _variant_t ColorIndex() const { return Get(Excel::DispId::kColorIndex); }
    void SetColorIndex(int32_t index) const { Put(Excel::DispId::kColorIndex, index); }
};

class Border : public Object
{
public:
    using Object::Object;

    _variant_t LineStyle() const { return Get(Excel::DispId::kLineStyle); }
    void SetLineStyle(int32_t style) const { Put(Excel::DispId::kLineStyle, style); }
    _variant_t Weight() const { return Get(Excel::DispId::kWeight); }
    void SetWeight(int32_t weight) const { Put(Excel::DispId::kWeight, weight); }
    _variant_t Color() const { return Get(Excel::DispId::kColor); }
    void SetColor(int32_t bgr) const { Put(Excel::DispId::kColor, bgr); }
};

class Borders : public Object
{
public:
    using Object::Object;

    /// One edge, by its XlBordersIndex.
    Border Item(int32_t index) const { return Child<Border>(Excel::DispId::kItem, index); }
    /// Every edge of every cell at once.
    void SetLineStyle(int32_t style) const { Put(Excel::DispId::kLineStyle, style); }
    void SetWeight(int32_t weight) const { Put(Excel::DispId::kWeight, weight); }
};

} // namespace Xl
