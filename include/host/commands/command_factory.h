#pragma once

// What a binary exports so that the host can run its commands by name.

#include "include/host/util/tstring.h"

class LHCommand;

namespace Factories
{

class ILHCommandFactory
{
public:
    /// A new command for its full name ("lhw:..."), owned by the caller, or null for a name the factory doesn't know.
    virtual LHCommand* CreateCommand(const Util::TString<char>& name) = 0;
    virtual ~ILHCommandFactory() = default;
};

} // namespace Factories

/// The name under which a module exports its command factory: extern "C" Factories::ILHCommandFactory* (void).
inline constexpr const char* kCommandFactoryExport = "GetLHCommandFactory";
