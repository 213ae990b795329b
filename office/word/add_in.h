#pragma once

// One add-in template; once installed, its macros run in the application.

#include "include/platform/com/dispatch_object.h"

#include <string>
#include <vector>

namespace WordServer
{

class Application;

class AddIn : public Com::DispatchObject<AddIn>
{
public:
    static const Com::DispatchTable<AddIn>& Table();

    AddIn(Application& application, std::vector<std::string> macros);

    bool Installed() const;
    void SetInstalled(bool installed);

private:
    _com_ptr_t<Application> m_application;
    std::vector<std::string> m_macros;
    bool m_installed = false;
};

} // namespace WordServer
