#include "src/frame/excelhelper/excel_mediator.h"

#include "include/platform/com/variant_t.h"

#include <memory>
#include <string_view>

namespace
{

constexpr UINT kMarkForImportArgumentCount = 2;
// Arguments arrive last first: the name is the call's first argument, the value its second.
constexpr UINT kNameArgument = 1;
constexpr UINT kValueArgument = 0;

DISPID IdOfName(LPOLESTR name)
{
    if (name == nullptr)
        return DISPID_UNKNOWN;
    const std::string narrow = _bstr_t(static_cast<const OLECHAR*>(name)).Narrow();
    if (narrow == "MarkForImport")
        return LHExcelMediator::kMarkForImport;
    if (narrow == "MarkTemplateReady")
        return LHExcelMediator::kMarkTemplateReady;
    return DISPID_UNKNOWN;
}

/// The argument converted to `type`, following a reference; the failure names the argument.
HRESULT Coerce(const VARIANT& argument, VARTYPE type, UINT index, _variant_t& converted, UINT* argumentError)
{
    _variant_t value;
    HRESULT result = VariantCopyInd(&value, &argument);
    if (SUCCEEDED(result))
        result = VariantChangeType(&converted, &value, 0, type);
    if (FAILED(result) && argumentError != nullptr)
        *argumentError = index;
    return result;
}

} // namespace

LHExcelMediator* LHExcelMediator::GetInstance()
{
    // It lives as long as the module: no template can call it once the module's code is gone, and a host that
    // unloads the module must not keep it as a leak. Every workbook that was handed it has quit by then.
    static const std::unique_ptr<LHExcelMediator> instance(new LHExcelMediator());
    return instance.get();
}

void LHExcelMediator::Reset()
{
    m_markedForImport = false;
    m_importName.Empty();
    m_importValue = 0;
    m_templateReady = false;
}

HRESULT LHExcelMediator::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (iid == IID_IDispatch || iid == IID_IUnknown)
    {
        AddRef();
        *object = static_cast<IDispatch*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG LHExcelMediator::AddRef()
{
    return ++m_referenceCount;
}

ULONG LHExcelMediator::Release()
{
    return --m_referenceCount;
}

HRESULT LHExcelMediator::GetTypeInfoCount(UINT* count)
{
    if (count != nullptr)
        *count = 0;
    return E_NOTIMPL;
}

HRESULT LHExcelMediator::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT LHExcelMediator::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    HRESULT result = S_OK;
    for (UINT index = 0; index < count; ++index)
    {
        ids[index] = IdOfName(names[index]);
        if (ids[index] == DISPID_UNKNOWN)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT LHExcelMediator::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                UINT* argumentError)
{
    static const DISPPARAMS kNoArguments{};
    const DISPPARAMS& given = parameters != nullptr ? *parameters : kNoArguments;
    switch (id)
    {
    case kMarkForImport:
        return MarkForImport(given, argumentError);
    case kMarkTemplateReady:
        if (given.cArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        m_templateReady = true;
        return S_OK;
    default:
        return S_OK;
    }
}

HRESULT LHExcelMediator::MarkForImport(const DISPPARAMS& parameters, UINT* argumentError)
{
    // A template's macro is outside code: take its arguments only when they are what the call needs.
    if (parameters.cNamedArgs != 0)
        return DISP_E_NONAMEDARGS;
    if (parameters.cArgs != kMarkForImportArgumentCount || parameters.rgvarg == nullptr)
        return DISP_E_BADPARAMCOUNT;
    _variant_t name;
    _variant_t value;
    HRESULT result = Coerce(parameters.rgvarg[kNameArgument], VT_BSTR, kNameArgument, name, argumentError);
    if (SUCCEEDED(result))
        result = Coerce(parameters.rgvarg[kValueArgument], VT_I4, kValueArgument, value, argumentError);
    if (FAILED(result))
        return result;
    m_importName = _bstr_t(name).Narrow().c_str();
    m_importValue = value.lVal;
    m_markedForImport = true;
    return S_OK;
}
