#pragma once

#include "include/host/commands/command_factory.h"

namespace Factories
{

/// Makes the module's three commands by their full names.
class LHOXIntgLHCommandFactory final : public ILHCommandFactory
{
public:
    LHCommand* CreateCommand(const Util::TString<char>& name) override;
};

} // namespace Factories

/// The one command factory of the process, made on the first call.
extern "C" Factories::ILHCommandFactory* GetLHCommandFactory();
