/*
 * Exposes the workbook's custom properties as a collection and as single property objects. Item
 * finds a property by name or position and hands out an object that remembers just the workbook
 * and the name. Value looks the property up again by that name on each read, so it follows later
 * changes and raises once the property is gone. VariantOf and ValueOf convert between stored
 * values and variants on the way out and in.
 */
#include "office/excel/document_properties.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/date_serial.h"

namespace ExcelServer
{

namespace
{

_variant_t VariantOf(const Office::CustomProperty::Value& value)
{
    _variant_t result;
    if (const auto* text = std::get_if<std::string>(&value))
        Com::SetValue(result, *text);
    else if (const auto* whole = std::get_if<int32_t>(&value))
        Com::SetValue(result, *whole);
    else if (const auto* number = std::get_if<double>(&value))
        Com::SetValue(result, *number);
    else if (const auto* boolean = std::get_if<bool>(&value))
        Com::SetValue(result, *boolean);
    else if (const auto* date = std::get_if<Office::CustomProperty::Date>(&value))
    {
        // Dates are stored as ISO text. One that parses goes out as a date, numbered in the 1900
        // system whatever system the workbook uses; one that doesn't goes out as its text, so that
        // reading still gives something.
        const std::optional<Office::DateTime> parsed = Office::ParseIsoDate(date->iso);
        if (parsed)
            Com::SetValue(result, Com::Date{Office::SerialFromDate(*parsed, false)});
        else
            Com::SetValue(result, date->iso);
    }
    return result;
}

// The variant's type decides which kind of property is stored. The listed integer types stay whole
// numbers, and floating-point, currency and decimal values become doubles; a type outside the list
// raises.
Office::CustomProperty::Value ValueOf(const VARIANT& given)
{
    // Follows a variable passed by reference to the variant it holds, so its real type is what
    // gets tested.
    const VARIANT& value = given.vt == (VT_BYREF | VT_VARIANT) ? *given.pvarVal : given;
    switch (value.vt & VT_TYPEMASK)
    {
    case VT_BSTR:
        return Com::ValueAs<std::string>(value);
    case VT_BOOL:
        return Com::ValueAs<bool>(value);
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
        return Com::ValueAs<int32_t>(value);
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
        return Com::ValueAs<double>(value);
    default:
        Refuse("A document property holds a text, a number, a truth value or a date");
    }
}

} // namespace

const Com::DispatchTable<DocumentProperties>& DocumentProperties::Table()
{
    using D = DocumentProperties;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<D> table{
        ServerClass(),
        Com::Getter<&D::Count>(Id::kCount, "Count"),
        Com::Getter<&D::Item>(Id::kItem, "Item"),
    };
    return table;
}

DocumentProperties::DocumentProperties(_com_ptr_t<Workbook> workbook) : m_workbook(std::move(workbook)) {}

int32_t DocumentProperties::Count()
{
    return static_cast<int32_t>(m_workbook->Model().Custom().All().size());
}

// A text is taken as a name and anything else as a position counted from 1, so a text such as "2"
// looks for a property named 2 and not for the second one.
IDispatchPtr DocumentProperties::Item(const VARIANT& index)
{
    const Office::CustomProperties& properties = m_workbook->Model().Custom();
    std::string name;
    if ((index.vt & VT_TYPEMASK) == VT_BSTR)
    {
        const Office::CustomProperty* found = properties.Find(Com::ValueAs<std::string>(index));
        if (!found)
            Refuse("There is no document property of that name");
        // Keeps the name as it is stored, not as the caller wrote it.
        name = found->name;
    }
    else
    {
        const auto position = Com::ValueAs<int32_t>(index);
        // The test for less than 1 comes first, because a negative position would turn into a huge
        // one in the cast. Position 1 is element 0, and with three properties 4 is refused.
        if (position < 1 || static_cast<size_t>(position) > properties.All().size())
            NoSuchItem();
        name = properties.All()[static_cast<size_t>(position) - 1].name;
    }
    // The object gets a copy of the name and no pointer into the list, so it doesn't depend on the
    // property keeping its place there.
    return IDispatchPtr(
        static_cast<Excel::DocumentProperty*>(Com::Make<DocumentProperty>(m_workbook, name).GetInterfacePtr()));
}

const Com::DispatchTable<DocumentProperty>& DocumentProperty::Table()
{
    using D = DocumentProperty;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<D> table{
        ServerClass(),
        Com::Property<&D::Value, &D::SetValue>(DISPID_VALUE, "Value"),
        Com::Getter<&D::Name>(Id::kName, "Name"),
    };
    return table;
}

DocumentProperty::DocumentProperty(_com_ptr_t<Workbook> workbook, std::string name)
    : m_workbook(std::move(workbook)), m_name(std::move(name))
{
}

// The name comes from this object, so it can still be read after the property itself has been
// deleted.
std::string DocumentProperty::Name()
{
    m_workbook->Model();
    return m_name;
}

_variant_t DocumentProperty::Value()
{
    const Office::CustomProperty* found = m_workbook->Model().Custom().Find(m_name);
    if (!found)
        Refuse("The document property has been deleted");
    return VariantOf(found->value);
}

void DocumentProperty::SetValue(const VARIANT& value)
{
    // The value is converted before Set runs, so one that is refused leaves the property as it was
    // and the workbook isn't told of a change.
    m_workbook->Model().Custom().Set(m_name, ValueOf(value));
    m_workbook->Changed();
}

} // namespace ExcelServer
