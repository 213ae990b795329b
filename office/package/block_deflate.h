#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Office
{

class BlockDeflater;

/// One block of a part, deflated: the compressed bytes and what the part's checksum needs of the block.
struct DeflatedBlock
{
    std::string bytes;
    uint32_t crc = 0;
    uint64_t size = 0;
};

/// A block of a part to deflate: its own bytes, a view of bytes that outlive the work, or what writes its bytes on
/// the thread that deflates them.
struct BlockToDeflate
{
    std::string owned;
    std::string_view borrowed;
    std::function<void(std::string&)> write;
    bool last = false;

    std::string_view Bytes() const { return borrowed.empty() ? std::string_view(owned) : borrowed; }
};

/// Deflates the blocks of parts on several threads at once. Each block is a piece of one raw deflate stream: all
/// but the last end on a byte boundary, so the pieces joined in order are the part's stream. Each starts afresh,
/// which makes a sheet's stream a few parts in a thousand larger than one made in a single pass.
class DeflateWorkers
{
public:
    DeflateWorkers();
    DeflateWorkers(const DeflateWorkers&) = delete;
    DeflateWorkers& operator=(const DeflateWorkers&) = delete;
    /// Waits for the block being deflated; blocks still waiting are dropped, and their results are never ready.
    ~DeflateWorkers();

    /// The result is ready once a thread has written and deflated the block; it holds what either threw.
    std::future<DeflatedBlock> Deflate(BlockToDeflate block);

private:
    using Task = std::packaged_task<DeflatedBlock(std::unique_ptr<BlockDeflater>&)>;

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::deque<Task> m_queue;
    size_t m_idle = 0;
    bool m_stopped = false;
    /// Started as blocks come, while none is idle: a small part takes one thread and a big one several.
    std::vector<std::thread> m_threads;
};

/// The checksum of two pieces joined, from the checksum of each and the second's length.
uint32_t JoinedCrc(uint32_t first, uint32_t second, uint64_t secondSize);

/// The size of the blocks that a part in memory is cut into.
inline constexpr size_t kDeflateBlockBytes = 256 * 1024;

} // namespace Office
