#pragma once

// Faults on demand for the memory figures: a machine whose memory runs short, so that tests can show how a caller
// that watches it copes. Calls of GlobalMemoryStatus and GlobalMemoryStatusEx are counted from 1 from the moment the
// fault is set. While none is set, they report the machine as it is.

#include <cstdint>
#include <optional>

namespace Platform::MemoryFaults
{

/// From call `call` on, only `available` bytes are free: of the physical memory, of what may be committed, and of the
/// address space.
void MakeShort(unsigned call, std::uint64_t available);
void Clear();

/// Counts a call and answers the free bytes that the fault leaves for it, if it applies.
std::optional<std::uint64_t> AvailableForCall();

} // namespace Platform::MemoryFaults
