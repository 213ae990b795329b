#pragma once

// Ending a run that can't go on: a window that needs a person when there is none, or an unattended answer that
// doesn't fit. By default the message goes to standard error and the process exits with status 1; tests catch it.

#include <functional>
#include <string>

namespace Forms
{

using RunEndHandler = std::function<void(const std::string& message)>;

void SetRunEndHandler(RunEndHandler handler);
/// Does not return.
[[noreturn]] void EndRun(const std::string& message);

} // namespace Forms
