/*
 * Ends the process with a message, after giving a replaceable handler the chance to leave by
 * throwing.
 */
#include "host/forms/model/run_end.h"

#include <cstdio>
#include <cstdlib>

namespace Forms
{

namespace
{
constexpr int kRefusedStatus = 1;

RunEndHandler& Handler()
{
    static RunEndHandler handler;
    return handler;
}
} // namespace

void SetRunEndHandler(RunEndHandler handler)
{
    Handler() = std::move(handler);
}

void EndRun(const std::string& message)
{
    // A handler that merely returns doesn't stop the exit below.
    if (Handler())
        Handler()(message);
    std::fprintf(stderr, "ledgerhawk: %s\n", message.c_str());
    std::fflush(nullptr);
    std::exit(kRefusedStatus);
}

} // namespace Forms
