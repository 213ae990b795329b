#pragma once

// The rows of the selection: deleting them removes the selected row of the table that is being typed.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class Rows : public Com::DispatchObject<Rows>
{
public:
    static const Com::DispatchTable<Rows>& Table();

    explicit Rows(Application& application);

    void Delete();

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
