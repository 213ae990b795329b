#pragma once

// The window of the active document: its view.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class Window : public Com::DispatchObject<Window>
{
public:
    static const Com::DispatchTable<Window>& Table();

    explicit Window(Application& application);

    IDispatchPtr View() const;

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
