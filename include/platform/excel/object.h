#pragma once

// Typed wrappers over the spreadsheet server's objects, so that automation reads like the object model:
//
//     Xl::Application application(applicationPointer);
//     application.ActiveWindow().SetDisplayGridlines(false);
//     Xl::Range cell = application.ActiveWorkbook().ActiveSheet().Range("B3");
//     cell.SetValue("1,234.50");
//
// Each call goes through IDispatch by the identifiers of dispatch_ids.h and raises `_com_error` when it fails, as the
// typed calls of the platform do. A wrapper of an empty object raises E_POINTER.

#include "include/platform/com/dispatch_call.h"
#include "include/platform/excel/dispatch_ids.h"
#include "include/platform/excel/interfaces.h"

#include <utility>

namespace Xl
{

using Dispatch::Missing;

class Object
{
public:
    Object() = default;
    explicit Object(IDispatchPtr object) : m_object(std::move(object)) {}

    IDispatch* GetInterfacePtr() const noexcept { return m_object.GetInterfacePtr(); }
    const IDispatchPtr& Pointer() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    /// The object as one of its interfaces (`As<Excel::_Worksheet>()`); empty when it lacks it.
    template <class Interface>
    _com_ptr_t<Interface> As() const
    {
        return _com_ptr_t<Interface>(m_object);
    }

protected:
    template <class Result = _variant_t, class... Args>
    Result Get(DISPID id, const Args&... args) const
    {
        return Dispatch::Get<Result>(m_object, id, args...);
    }
    template <class... Args>
    void Put(DISPID id, const Args&... args) const
    {
        Dispatch::Put(m_object, id, args...);
    }
    template <class Result = void, class... Args>
    Result Call(DISPID id, const Args&... args) const
    {
        return Dispatch::Call<Result>(m_object, id, args...);
    }
    template <class Wrapper, class... Args>
    Wrapper Child(DISPID id, const Args&... args) const
    {
        return Wrapper(Dispatch::Get<IDispatchPtr>(m_object, id, args...));
    }

private:
    IDispatchPtr m_object;
};

} // namespace Xl
