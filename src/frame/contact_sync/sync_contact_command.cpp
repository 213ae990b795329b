// "lhw:synchronize_contacts": starts the contact-synchronisation component, or offers its download page.

#include "src/frame/commands/module_commands.h"
#include "src/frame/contact_sync/lhcs_connector.h"

LONG SyncContactCommand::Execute(const CArguments&)
{
    LhcsConnector connector;
    CoInitialize(nullptr);
    connector.SetInitialised();
    HRESULT result = connector.Launch();
    connector.Release();
    return result;
}
