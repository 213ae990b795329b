#pragma once

// The selection: the typing point of the active document. Typing goes into the current cell of a table (or at the
// end of the text); moving right from the last cell of a table appends a row, as typing a table does.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class Selection : public Com::DispatchObject<Selection>
{
public:
    static const Com::DispatchTable<Selection>& Table();

    explicit Selection(Application& application);

    IDispatchPtr Font() const;
    IDispatchPtr Rows() const;
    IDispatchPtr Range() const;
    int32_t MoveRight(const VARIANT& unit, const VARIANT& count, const VARIANT& extend);
    void TypeText(const std::string& text);
    void SelectRow();

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
