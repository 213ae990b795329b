#include "include/host/forms/front_window.h"

#include "host/forms/model/session.h"

HWND WMFrontWindow()
{
    const Forms::Window* top = Forms::Session::Get().Top();
    return top != nullptr ? top->Handle() : nullptr;
}
