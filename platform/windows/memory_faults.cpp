/*
 * Holds an optional shortage and a call counter behind one mutex. Setting or clearing the shortage
 * restarts the count, and each query made while one is set advances it.
 */
#include "platform/windows/memory_faults.h"

#include <mutex>

namespace Platform::MemoryFaults
{
namespace
{

struct Shortage
{
    unsigned from;
    std::uint64_t available;
};

struct State
{
    std::mutex lock;
    std::optional<Shortage> shortage;
    unsigned calls = 0;
};

State& Current()
{
    static State state;
    return state;
}

} // namespace

void MakeShort(unsigned call, std::uint64_t available)
{
    State& state = Current();
    const std::lock_guard guard(state.lock);
    state.shortage = Shortage{call, available};
    state.calls = 0;
}

void Clear()
{
    State& state = Current();
    const std::lock_guard guard(state.lock);
    state.shortage.reset();
    state.calls = 0;
}

std::optional<std::uint64_t> AvailableForCall()
{
    State& state = Current();
    const std::lock_guard guard(state.lock);
    if (!state.shortage)
        return std::nullopt;
    // Counted before comparing: with `from` 3, calls one and two get nothing, the third and later
    // ones get the figure.
    if (++state.calls < state.shortage->from)
        return std::nullopt;
    return state.shortage->available;
}

} // namespace Platform::MemoryFaults
