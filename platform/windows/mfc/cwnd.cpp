/*
 * Ties a window to a C++ object: creating stores the handle in `m_hWnd`, and destroying, at the
 * latest in the destructor, ends the window if it still exists and clears the handle.
 */
#include "include/platform/mfc/cwnd.h"

CWnd::~CWnd()
{
    CWnd::DestroyWindow();
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID parameter)
{
    // An object holds one live window at a time; a handle whose window has gone does not stand in
    // the way.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        return FALSE;
    m_hWnd = ::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent, idOrMenu, nullptr,
                               parameter);
    return m_hWnd != nullptr ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID parameter)
{
    // Turns corners into a size, so left 10 and right 110 give a width of 100. The child's id
    // travels in the menu argument, as CreateWindowEx expects.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent == nullptr ? nullptr : parent->m_hWnd,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), parameter);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // A parent's destruction may have taken the window already.
    const BOOL destroyed = ::IsWindow(m_hWnd) ? ::DestroyWindow(m_hWnd) : FALSE;
    m_hWnd = nullptr;
    return destroyed;
}
