/*
 * Creates a static control by passing the window class "STATIC" to CreateEx.
 */
#include "include/platform/mfc/cstatic.h"

namespace
{

constexpr const char* kStaticClass = "STATIC";

} // namespace

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, kStaticClass, text, style, rect, parent, id);
}
