#pragma once

// The MFC static control: a window of the class "STATIC".

#include "include/platform/mfc/cwnd.h"

class CStatic : public CWnd
{
public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = kDefaultId);

private:
    static constexpr UINT kDefaultId = 0xFFFF;
};
