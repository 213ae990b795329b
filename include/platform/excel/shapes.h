#pragma once

// The shapes of a sheet, and the embedded controls among them.

#include "include/platform/excel/formatting.h"

#include <string>

namespace Xl
{

class Characters : public Object
{
public:
    using Object::Object;

    _variant_t Text() const { return Get(Excel::DispId::kText); }
    Xl::Font Font() const { return Child<Xl::Font>(Excel::DispId::kFont); }
};

class TextFrame : public Object
{
public:
    using Object::Object;

    Xl::Characters Characters() const { return Child<Xl::Characters>(Excel::DispId::kCharacters); }
};

class Shape : public Object
{
public:
    using Object::Object;

    std::string Name() const { return Get<std::string>(Excel::DispId::kName); }
    Xl::TextFrame TextFrame() const { return Child<Xl::TextFrame>(Excel::DispId::kTextFrame); }
    double Width() const { return Get<double>(Excel::DispId::kWidth); }
    double Height() const { return Get<double>(Excel::DispId::kHeight); }
    void ScaleWidth(double factor, bool relativeToOriginal) const
    {
        Call(Excel::DispId::kScaleWidth, factor, relativeToOriginal);
    }
    void ScaleHeight(double factor, bool relativeToOriginal) const
    {
        Call(Excel::DispId::kScaleHeight, factor, relativeToOriginal);
    }
    void Delete() const { Call(Excel::DispId::kDelete); }
};

class Shapes : public Object
{
public:
    using Object::Object;

    int32_t Count() const { return Get<int32_t>(Excel::DispId::kCount); }
    Shape Item(int32_t index) const { return Child<Shape>(Excel::DispId::kItem, index); }
    Shape Item(const std::string& name) const { return Child<Shape>(Excel::DispId::kItem, name); }
};

class OleObject : public Object
{
public:
    using Object::Object;

    std::string Name() const { return Get<std::string>(Excel::DispId::kOleObjectName); }
    void SetName(const std::string& name) const { Put(Excel::DispId::kOleObjectName, name); }
    bool Visible() const { return Get<bool>(Excel::DispId::kOleObjectVisible); }
    void SetVisible(bool visible) const { Put(Excel::DispId::kOleObjectVisible, visible); }
    /// The control itself, as the text-box text server takes it.
    IDispatchPtr Control() const { return Get<IDispatchPtr>(Excel::DispId::kOleObjectObject); }
};

class OleObjects : public Object
{
public:
    using Object::Object;

    int32_t Count() const { return Get<int32_t>(Excel::DispId::kCount); }
    OleObject Item(const std::string& name) const { return Child<OleObject>(Excel::DispId::kItem, name); }
    OleObject Add(const std::string& classType, int32_t left, int32_t top, int32_t width, int32_t height) const
    {
        return Child<OleObject>(Excel::DispId::kAdd, classType, Missing, Missing, Missing, Missing, Missing, Missing,
                                left, top, width, height);
    }
};

} // namespace Xl
