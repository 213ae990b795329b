#pragma once

// The add-ins of an application: adding a template makes it known; installing it enables the macros it carries.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class AddIns : public Com::DispatchObject<AddIns>
{
public:
    static const Com::DispatchTable<AddIns>& Table();

    explicit AddIns(Application& application);

    IDispatchPtr Add(const std::u16string& fileName, const VARIANT& install);

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
