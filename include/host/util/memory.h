#pragma once

// The host's memory services. Text blocks of the host string come from the string allocator and go back to it with
// their size; texts that the host formats come from the memory manager and go back through its Free.

#include <cstddef>

namespace Util
{

/// A block of at least `size` bytes, or null. The allocator may grant more: it writes the granted size back.
void* TStringAllocatorMemAllocate(std::size_t& size);

/// Returns a block of the string allocator, with the size that it was granted or last reallocated to.
void TStringAllocatorMemRelease(void* block, std::size_t size);

class IMemoryManager
{
public:
    virtual void* Allocate(std::size_t size) = 0;
    virtual void Free(void* block) = 0;
    /// Moves the block to one of `size` bytes, keeping its content. On failure the block stays as it was.
    virtual bool Reallocate(void*& block, std::size_t size) = 0;

protected:
    ~IMemoryManager() = default;
};

IMemoryManager& GetMemoryManager();

} // namespace Util
