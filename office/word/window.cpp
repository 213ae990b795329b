/*
 * Hands out a new view object at each read of the property, bound to the same application as the
 * window.
 */
#include "office/word/window.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/application.h"
#include "office/word/server_error.h"
#include "office/word/view.h"

namespace WordServer
{

const Com::DispatchTable<Window>& Window::Table()
{
    using W = Window;
    static const Com::DispatchTable<W> table{
        ServerClass(),
        Com::Getter<&W::View>(Word::DispId::Window::kView, "View"),
    };
    return table;
}

// The smart pointer takes a reference, so the application object lives at least as long as this
// one.
Window::Window(Application& application) : m_application(&application) {}

IDispatchPtr Window::View() const
{
    m_application->CheckRunning();
    return IDispatchPtr(Com::Make<WordServer::View>(*m_application));
}

} // namespace WordServer
