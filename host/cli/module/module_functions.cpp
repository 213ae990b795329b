/*
 * Asks the factory registrar for the object under kModuleFunctionsKey, passing a packet without
 * arguments, and gives the caller ownership of the result.
 */
#include "host/cli/module/module_functions.h"

#include "include/host/util/argument_packet.h"
#include "include/host/util/factory_registrar.h"
#include "include/host/util/tstring_wide.h"

namespace Host::Cli
{

std::unique_ptr<LHOXIntg_FunctionsInterface> ModuleFunctions()
{
    Util::ArgumentPacket0P<void> packet;
    return std::unique_ptr<LHOXIntg_FunctionsInterface>(
        Util::CreateFromFactory<LHOXIntg_FunctionsInterface>(MakeTStringFromWide(kModuleFunctionsKey), packet));
}

} // namespace Host::Cli
