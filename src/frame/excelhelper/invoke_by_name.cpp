#include "src/frame/excelhelper/excel_helper.h"

#include <cstdarg>
#include <vector>

namespace
{

constexpr LCID kNameLocale = LOCALE_USER_DEFAULT;
constexpr LCID kCallLocale = LOCALE_SYSTEM_DEFAULT;

} // namespace

HRESULT InvokeByName(WORD flags, VARIANT* result, IDispatch* object, LPCOLESTR name, int count, ...)
{
    if (object == nullptr)
        return E_FAIL;
    DISPID id = DISPID_UNKNOWN;
    auto* names = const_cast<LPOLESTR>(name);
    const HRESULT found = object->GetIDsOfNames(IID_NULL, &names, 1, kNameLocale, &id);
    if (FAILED(found))
        return found;

    std::vector<VARIANT> arguments(static_cast<std::size_t>(count > 0 ? count : 0));
    va_list given;
    va_start(given, count);
    for (VARIANT& argument : arguments)
        argument = va_arg(given, VARIANT);
    va_end(given);

    DISPID named = DISPID_PROPERTYPUT;
    const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
    DISPPARAMS parameters{arguments.data(), put ? &named : nullptr, static_cast<UINT>(arguments.size()), put ? 1u : 0u};
    return object->Invoke(id, IID_NULL, kCallLocale, flags, &parameters, result, nullptr, nullptr);
}
