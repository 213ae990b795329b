#include "office/package/block_deflate.h"

#include "office/package/package_error.h"

#include <algorithm>
#include <zlib.h>

namespace Office
{
namespace
{

// The fastest level: sheets of a million cells are written in a second instead of five, for a file a fifth larger.
constexpr int kCompressionLevel = 1;
// A raw stream, as a zip entry holds it, with the largest window.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;
// More threads than this gain nothing on one part: its text is made on one thread, about as fast as four deflate.
constexpr unsigned kMostThreads = 8;
// What a flush may add to the bound that zlib gives for the block itself.
constexpr size_t kFlushRoom = 64;
// The most that one call of the stream takes in or gives out.
constexpr size_t kMostStep = size_t{1} << 30;

unsigned MostThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
}

} // namespace

/// The stream state of one thread, made once and reset for each block.
class BlockDeflater
{
public:
    BlockDeflater()
    {
        if (deflateInit2(&m_stream, kCompressionLevel, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            throw PackageError(PackageFault::Unwritable, "cannot start the compression");
    }
    BlockDeflater(const BlockDeflater&) = delete;
    BlockDeflater& operator=(const BlockDeflater&) = delete;
    ~BlockDeflater() { deflateEnd(&m_stream); }

    DeflatedBlock Deflate(std::string_view bytes, bool last)
    {
        DeflatedBlock result;
        result.size = bytes.size();
        result.crc = Crc(bytes);
        if (deflateReset(&m_stream) != Z_OK)
            Fail();
        // The stream counts its input in 32 bits: a bigger block goes in by steps.
        size_t taken = 0;
        size_t written = 0;
        do
        {
            const size_t step = std::min(bytes.size() - taken, kMostStep);
            m_stream.next_in = const_cast<Bytef*>(Start(bytes.substr(taken)));
            m_stream.avail_in = static_cast<uInt>(step);
            taken += step;
            // A sync flush ends the block on a byte boundary, so that the next block's bits follow it as they stand.
            const int flush = taken < bytes.size() ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
            const size_t room = deflateBound(&m_stream, static_cast<uLong>(step)) + kFlushRoom;
            if (m_buffer.size() < written + room)
                m_buffer.resize(written + room);
            for (;;)
            {
                m_stream.next_out = m_buffer.data() + written;
                m_stream.avail_out = static_cast<uInt>(std::min(m_buffer.size() - written, kMostStep));
                const int status = deflate(&m_stream, flush);
                written = static_cast<size_t>(m_stream.next_out - m_buffer.data());
                if (status == Z_STREAM_END)
                    break;
                if (status != Z_OK && status != Z_BUF_ERROR)
                    Fail();
                // Without a finish, the step is done once its input is taken and the output had room to spare.
                if (flush != Z_FINISH && m_stream.avail_in == 0 && m_stream.avail_out > 0)
                    break;
                m_buffer.resize(m_buffer.size() * 2);
            }
        } while (taken < bytes.size());
        result.bytes.assign(reinterpret_cast<const char*>(m_buffer.data()), written);
        return result;
    }

private:
    static const Bytef* Start(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

    static uint32_t Crc(std::string_view bytes)
    {
        return static_cast<uint32_t>(crc32_z(crc32_z(0, nullptr, 0), Start(bytes), bytes.size()));
    }

    [[noreturn]] void Fail() const
    {
        throw PackageError(PackageFault::Unwritable,
                           std::string("cannot compress a part: ") + (m_stream.msg ? m_stream.msg : "zlib failed"));
    }

    z_stream m_stream{};
    std::vector<Bytef> m_buffer;
};

DeflateWorkers::DeflateWorkers() = default;

DeflateWorkers::~DeflateWorkers()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
    }
    m_waiting.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

std::future<DeflatedBlock> DeflateWorkers::Deflate(BlockToDeflate block)
{
    // A thread makes its stream state for the first block it takes, inside the task, which keeps what that threw.
    Task task([block = std::move(block)](std::unique_ptr<BlockDeflater>& deflater) mutable {
        if (block.write)
            block.write(block.owned);
        if (!deflater)
            deflater = std::make_unique<BlockDeflater>();
        return deflater->Deflate(block.Bytes(), block.last);
    });
    std::future<DeflatedBlock> result = task.get_future();
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(task));
        if (m_idle == 0 && m_threads.size() < MostThreads())
            m_threads.emplace_back([this] { Run(); });
    }
    m_waiting.notify_one();
    return result;
}

void DeflateWorkers::Run()
{
    std::unique_ptr<BlockDeflater> deflater;
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        ++m_idle;
        m_waiting.wait(lock, [this] { return m_stopped || !m_queue.empty(); });
        --m_idle;
        if (m_stopped)
            return;
        Task task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task(deflater);
        lock.lock();
    }
}

uint32_t JoinedCrc(uint32_t first, uint32_t second, uint64_t secondSize)
{
    return static_cast<uint32_t>(crc32_combine64(first, second, static_cast<z_off64_t>(secondSize)));
}

} // namespace Office
