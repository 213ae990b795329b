#pragma once

// How the window shows its document: the normal view, the print layout and the others by number.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class View : public Com::DispatchObject<View>
{
public:
    static const Com::DispatchTable<View>& Table();

    explicit View(Application& application);

    int32_t Type() const;
    void SetType(int32_t type);

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
