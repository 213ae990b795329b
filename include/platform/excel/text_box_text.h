#pragma once

// The text-box text server: sets and reads the text of an embedded text-box control, the object that
// OLEObject.Object gives.

#include "include/platform/com/com_ptr.h"
#include "include/platform/com/guid.h"

namespace Excel
{

inline constexpr CLSID CLSID_TextBoxText = Com::Guid("1ECFDBEB-CF78-4FC6-AA2D-66032F615BAC");

/// After the four members of IDispatch: PutText, then GetText.
struct ITextBoxText : IDispatch
{
    static constexpr IID kIid = Com::Guid("38B362EA-045F-410C-9B0C-2B45A2610E56");

    virtual HRESULT PutText(IDispatch* control, BSTR text) = 0;
    /// A new text, which the caller frees.
    virtual HRESULT GetText(IDispatch* control, BSTR* text) = 0;

protected:
    ~ITextBoxText() = default;
};
using ITextBoxTextPtr = _com_ptr_t<ITextBoxText>;

} // namespace Excel
