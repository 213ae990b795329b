#pragma once

// The font of the selection: the size that typed text takes.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class Font : public Com::DispatchObject<Font>
{
public:
    static const Com::DispatchTable<Font>& Table();

    explicit Font(Application& application);

    float Size() const;
    void SetSize(float size);

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
