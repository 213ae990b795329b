#pragma once

#include "host/cli/command.h"

#include <memory>

namespace Host::Cli
{

// The commands that other parts of the system carry out. Their arguments are parsed in full; until those parts are
// in place each command says so and fails.
std::unique_ptr<Command> MakeLettersCommand();
std::unique_ptr<Command> MakeEnvelopeCommand();

} // namespace Host::Cli
