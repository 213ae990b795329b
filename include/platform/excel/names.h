#pragma once

// Defined names: of a workbook or of one sheet.

#include "include/platform/excel/object.h"

#include <string>

namespace Xl
{

class Name : public Object
{
public:
    using Object::Object;

    /// "Sheet1!Total" for a name of a sheet.
    std::string QualifiedName() const { return Get<std::string>(Excel::DispId::kName); }
    /// The reference or constant as a formula text: "=Sheet1!$B$3", "=TRUE".
    _variant_t Value() const { return Get(Excel::DispId::kValue); }
    _variant_t RefersTo() const { return Get(Excel::DispId::kRefersTo); }
    _variant_t RefersToLocal() const { return Get(Excel::DispId::kRefersToLocal); }
    bool Visible() const { return Get<bool>(Excel::DispId::kVisible); }
    void Delete() const { Call(Excel::DispId::kDelete); }
};

class Names : public Object
{
public:
    using Object::Object;

    int32_t Count() const { return Get<int32_t>(Excel::DispId::kCount); }
    /// By position from 1, in alphabetical order.
    Xl::Name Item(int32_t index) const { return Child<Xl::Name>(Excel::DispId::kItem, index); }
    Xl::Name Item(const std::string& name) const { return Child<Xl::Name>(Excel::DispId::kItem, name); }
    /// Adds the name, or gives the one of that name the new reference.
    template <class T>
    Xl::Name Add(const std::string& name, const T& refersTo) const
    {
        return Child<Xl::Name>(Excel::DispId::kAdd, name, refersTo);
    }
};

} // namespace Xl
