/*
 * Holds a template's macro names and, when first set to installed, hands them to the application,
 * whose macro set then decides what may run.
 */
#include "office/word/add_in.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/application.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<AddIn>& AddIn::Table()
{
    using A = AddIn;
    static const Com::DispatchTable<A> table{
        ServerClass(),
        Com::Property<&A::Installed, &A::SetInstalled>(Word::DispId::AddIn::kInstalled, "Installed"),
    };
    return table;
}

AddIn::AddIn(Application& application, std::vector<std::string> macros)
    : m_application(&application), m_macros(std::move(macros))
{
}

bool AddIn::Installed() const
{
    m_application->CheckRunning();
    return m_installed;
}

void AddIn::SetInstalled(bool installed)
{
    m_application->CheckRunning();
    if (installed && !m_installed)
        m_application->EnableMacros(m_macros);
    // Installation is one-way: setting false on an installed add-in leaves it true, because
    // nothing takes names back out of the application's set.
    m_installed = m_installed || installed;
}

} // namespace WordServer
