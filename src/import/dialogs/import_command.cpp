// "lhw:import_excel": with a file among its arguments the import runs unattended from them; without, the import
// centre would open, and that window is not part of the module yet.

#include "include/host/util/ops.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/commands/module_commands.h"
#include "src/import/dialogs/unattended_import.h"

LONG ImportLHCommands::Execute(const CArguments& arguments)
{
    if (arguments.Has("file"))
        return RunUnattendedImport(arguments);
    Util::Ops::MessageFunctor(Util::TraceLevel::Warning, Util::TraceEvent::Failure,
                              {})("%s", "The import centre is not available.");
    return E_NOTIMPL;
}
