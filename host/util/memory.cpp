#include "include/host/util/memory.h"

#include <cstdlib>

namespace Util
{
namespace
{

class HeapMemoryManager final : public IMemoryManager
{
public:
    void* Allocate(std::size_t size) override { return std::malloc(size); }
    void Free(void* block) override { std::free(block); }

    bool Reallocate(void*& block, std::size_t size) override
    {
        void* moved = std::realloc(block, size);
        if (moved == nullptr)
            return false;
        block = moved;
        return true;
    }
};

} // namespace

// String blocks and formatted texts come from the same heap as the memory manager's, so that a block that grew
// through Reallocate is still released by TStringAllocatorMemRelease.
void* TStringAllocatorMemAllocate(std::size_t& size)
{
    return std::malloc(size);
}

void TStringAllocatorMemRelease(void* block, std::size_t)
{
    std::free(block);
}

IMemoryManager& GetMemoryManager()
{
    static HeapMemoryManager manager;
    return manager;
}

} // namespace Util
