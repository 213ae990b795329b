// The module's side of the conversation with an import template: the context macros that hand the template the
// callback object, and the template's document properties.

#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/excel_mediator.h"
#include "src/frame/excelhelper/template_properties.h"

using namespace ExcelAutomation;

namespace
{

constexpr LONG kNotReady = 0;
constexpr int32_t kFirstDataRow = 1;
constexpr WORD kRead = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

/// The property's value converted to `type`; the failing HRESULT when it is missing or doesn't convert.
HRESULT ReadProperty(IDispatch* properties, LPCOLESTR name, VARTYPE type, _variant_t& converted)
{
    _variant_t value;
    HRESULT result = ExcelHelper::GetOrPutDocumentProperty(properties, name, &value, false, nullptr);
    if (SUCCEEDED(result))
        result = VariantChangeType(&converted, &value, 0, type);
    return result;
}

} // namespace

LONG ExcelHelper::SetLedgerhawkContext(Excel::_ApplicationPtr app)
{
    IDispatch* mediator = LHExcelMediator::GetInstance();
    try
    {
        // The macro's answer is the handle of Excel's main window, whatever type the template gave it.
        return static_cast<LONG>(As<Xl::Application>(app).Run("SetLedgerhawkContext", mediator));
    }
    catch (const _com_error&)
    {
        // No such macro, or Excel refused the call: the template is not ready yet, and the caller asks again.
        return kNotReady;
    }
}

void ExcelHelper::ResetLedgerhawkContext(Excel::_ApplicationPtr app)
{
    try
    {
        As<Xl::Application>(app).Run("ResetLedgerhawkContext");
    }
    catch (const _com_error& error)
    {
        // A template without the macro has no context to reset.
        Failure()("Could not reset the template's context. HRESULT error-- %s", error.ErrorMessage());
    }
}

HRESULT ExcelHelper::GetOrPutDocumentProperty(IDispatch* properties, LPCOLESTR name, VARIANT* value, bool put,
                                              VARIANT* newValue)
{
    if (properties == nullptr)
        return E_FAIL;
    VARIANT index{};
    index.vt = VT_BSTR;
    const _bstr_t text(name);
    index.bstrVal = text.copy(false);
    _variant_t item;
    InvokeByName(kRead, &item, properties, u"Item", 1, index);
    IDispatchPtr property;
    try
    {
        property = IDispatchPtr(item);
    }
    catch (const _com_error&)
    {
        return E_FAIL; // the collection answered something that is no property
    }
    if (!property)
        return E_FAIL;
    if (!put)
    {
        VariantInit(value);
        return InvokeByName(kRead, value, property, u"Value", 0);
    }
    return InvokeByName(DISPATCH_PROPERTYPUT, nullptr, property, u"Value", 1, *newValue);
}

HRESULT ExcelHelper::ReadTemplateProperties(Excel::_WorkbookPtr workbook, TemplateProperties& properties,
                                            SHORT defaultType)
{
    if (!workbook)
        return S_OK;
    _variant_t collection;
    if (FAILED(InvokeByName(kRead, &collection, workbook, u"CustomDocumentProperties", 0)))
        return E_FAIL;
    IDispatchPtr custom;
    try
    {
        custom = IDispatchPtr(collection);
    }
    catch (const _com_error&)
    {
        return E_FAIL; // no collection of properties
    }
    if (!custom)
        return E_FAIL;
    try
    {
        _variant_t type;
        properties.templateType =
            SUCCEEDED(ReadProperty(custom, u"LedgerhawkTemplateType", VT_I4, type)) ? type.lVal : defaultType;
        _variant_t version;
        properties.versionNo =
            SUCCEEDED(ReadProperty(custom, u"LHVersionNo", VT_BSTR, version)) ? _bstr_t(version).Narrow().c_str() : "";
        _variant_t row;
        const HRESULT rowRead = ReadProperty(custom, u"LHDataStartRow", VT_I4, row);
        properties.dataStartRow = SUCCEEDED(rowRead) ? row.lVal : kFirstDataRow;
        return rowRead;
    }
    catch (const _com_error&)
    {
        properties.templateType = defaultType;
        properties.versionNo = "";
        properties.dataStartRow = kFirstDataRow;
        return E_FAIL;
    }
}
