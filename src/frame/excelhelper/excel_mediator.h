#pragma once

// The callback object that the module hands to an import template: the template's macros call "MarkForImport" when
// the user asks for an import and "MarkTemplateReady" once the template is set up. One instance serves the process.

#include "include/platform/com/dispatch.h"
#include "include/platform/mfc/cstring.h"

#include <cstdint>

class LHExcelMediator : public IDispatch
{
public:
    /// The members of the dispatch interface.
    static constexpr DISPID kMarkForImport = 1;
    static constexpr DISPID kMarkTemplateReady = 2;

    /// The process-wide instance, made on first use with every flag cleared; it lives until the process ends.
    static LHExcelMediator* GetInstance();

    bool IsMarkedForImport() const { return m_markedForImport; }
    bool IsTemplateReady() const { return m_templateReady; }
    const CString& GetImportName() const { return m_importName; }
    int32_t GetImportValue() const { return m_importValue; }
    /// Clears both flags, the name and the value; the reference count stays as it is.
    void Reset();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    /// Never deletes: the object outlives every template that holds it.
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError) override;

    virtual ~LHExcelMediator() = default;

private:
    LHExcelMediator() = default;

    HRESULT MarkForImport(const DISPPARAMS& parameters, UINT* argumentError);

    uint32_t m_referenceCount = 0;
    bool m_markedForImport = false;
    CString m_importName;
    int32_t m_importValue = 0;
    bool m_templateReady = false;
};
