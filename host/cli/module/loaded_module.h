#pragma once

#include "include/platform/windows/types.h"

namespace Factories
{
class ILHCommandFactory;
}

namespace Host::Cli
{

/// The module, loaded for as long as this lives, with its command factory known to the host's command runner.
/// Throws a std::runtime_error with a message for the user when the module can't be loaded.
class LoadedModule
{
public:
    LoadedModule();
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

private:
    HMODULE m_module = nullptr;
    Factories::ILHCommandFactory* m_factory = nullptr;
};

} // namespace Host::Cli
