#include "office/package/zip_output.h"

#include "office/package/block_deflate.h"
#include "office/package/package_error.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <zip.h>

namespace Office
{
namespace
{

constexpr size_t kCopyChunk = 256 * 1024;

// How many blocks a producer may run ahead of the archive that takes them.
constexpr size_t kBlocksAhead = 16;
// The archive picks the level of a part that it compresses itself; it never does for these.
constexpr zip_uint32_t kArchiveLevel = 0;

/// The deflated blocks of one new part in order, as the archive takes them.
class PartBlocks
{
public:
    virtual ~PartBlocks() = default;
    /// The next block; false after the last. Throws what writing or compressing the part threw.
    virtual bool Next(DeflatedBlock& block) = 0;
};

/// A part whose pieces can each be had on their own: a part in memory, or a producer's pieces that it writes apart.
/// They go to the deflate threads a few ahead of the archive, each written on the thread that deflates it.
class PiecesAtOnce final : public PartBlocks
{
public:
    using Piece = std::function<BlockToDeflate(size_t)>;

    PiecesAtOnce(DeflateWorkers& workers, size_t count, Piece piece)
        : m_workers(workers), m_count(count), m_piece(std::move(piece))
    {
    }
    PiecesAtOnce(const PiecesAtOnce&) = delete;
    PiecesAtOnce& operator=(const PiecesAtOnce&) = delete;
    /// A piece being written reads the producer, which goes after this: wait for each one handed out.
    ~PiecesAtOnce() override
    {
        for (std::future<DeflatedBlock>& block : m_blocks)
            block.wait();
    }

    bool Next(DeflatedBlock& block) override
    {
        HandOut();
        if (m_blocks.empty())
            return false;
        std::future<DeflatedBlock> next = std::move(m_blocks.front());
        m_blocks.pop_front();
        HandOut();
        block = next.get();
        return true;
    }

private:
    void HandOut()
    {
        while (m_blocks.size() < kBlocksAhead && m_handed < m_count)
        {
            m_blocks.push_back(m_workers.Deflate(m_piece(m_handed)));
            ++m_handed;
        }
    }

    DeflateWorkers& m_workers;
    size_t m_count;
    Piece m_piece;
    size_t m_handed = 0;
    std::deque<std::future<DeflatedBlock>> m_blocks;
};

/// A part that can only be written in order: made on a thread of its own, a few blocks ahead of the archive, so
/// that writing it and compressing it take about the time of the first alone.
class PiecesInTurn final : public PartBlocks
{
public:
    PiecesInTurn(DeflateWorkers& workers, PartProducer& producer)
        : m_workers(workers), m_worker([this, &producer] { Run(producer); })
    {
    }
    PiecesInTurn(const PiecesInTurn&) = delete;
    PiecesInTurn& operator=(const PiecesInTurn&) = delete;
    ~PiecesInTurn() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_room.notify_all();
        m_worker.join();
    }

    bool Next(DeflatedBlock& block) override
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_blocks.empty() || m_done; });
        if (m_blocks.empty())
        {
            if (m_failure)
                std::rethrow_exception(m_failure);
            return false;
        }
        std::future<DeflatedBlock> next = std::move(m_blocks.front());
        m_blocks.pop_front();
        lock.unlock();
        m_room.notify_one();
        block = next.get();
        return true;
    }

private:
    void Run(PartProducer& producer)
    {
        try
        {
            std::string block;
            for (bool more = true; more;)
            {
                std::string piece;
                more = producer.Produce(piece);
                if (block.empty())
                    block.swap(piece);
                else
                    block += piece;
                if (more && block.size() < kDeflateBlockBytes)
                    continue;
                if (!Hand(std::move(block), !more))
                    return;
                block.clear();
            }
        }
        catch (...)
        {
            const std::lock_guard lock(m_mutex);
            m_failure = std::current_exception();
        }
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ready.notify_one();
    }

    /// False once the archive stopped reading.
    bool Hand(std::string bytes, bool last)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_blocks.size() < kBlocksAhead || m_stopped; });
        if (m_stopped)
            return false;
        BlockToDeflate block;
        block.owned = std::move(bytes);
        block.last = last;
        m_blocks.push_back(m_workers.Deflate(std::move(block)));
        lock.unlock();
        m_ready.notify_one();
        return true;
    }

    DeflateWorkers& m_workers;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<std::future<DeflatedBlock>> m_blocks;
    bool m_done = false;
    bool m_stopped = false;
    std::exception_ptr m_failure;
    std::thread m_worker; ///< last, so that it starts once the rest is made
};

std::unique_ptr<PartBlocks> BlocksOf(DeflateWorkers& workers, std::string_view bytes)
{
    // An empty part is one empty block.
    const size_t count = std::max<size_t>(1, (bytes.size() + kDeflateBlockBytes - 1) / kDeflateBlockBytes);
    return std::make_unique<PiecesAtOnce>(workers, count, [bytes, count](size_t index) {
        BlockToDeflate block;
        block.borrowed = bytes.substr(index * kDeflateBlockBytes, kDeflateBlockBytes);
        block.last = index + 1 == count;
        return block;
    });
}

std::unique_ptr<PartBlocks> BlocksOf(DeflateWorkers& workers, PartProducer& producer)
{
    const size_t count = producer.IndependentPieces();
    if (count == 0)
        return std::make_unique<PiecesInTurn>(workers, producer);
    return std::make_unique<PiecesAtOnce>(workers, count, [&producer, count](size_t index) {
        BlockToDeflate block;
        block.write = [&producer, index](std::string& text) { producer.ProducePiece(index, text); };
        block.last = index + 1 == count;
        return block;
    });
}

// Hands the archive a new part already deflated, with its checksum and sizes once the last block is read, so that
// the archive copies it as it stands. Exceptions cannot cross the archive's C code, so one is kept here and thrown
// again once the archive gave up.
struct DeflatedSource
{
    DeflateWorkers* workers = nullptr;
    const std::string* bytes = nullptr;
    const PartProducerFactory* factory = nullptr;
    time_t modified = 0;
    std::unique_ptr<PartProducer> producer;
    std::unique_ptr<PartBlocks> blocks; ///< after the producer, so that it stops before the producer goes
    DeflatedBlock block;
    size_t offset = 0;
    bool finished = false;
    uint32_t crc = 0;
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    std::exception_ptr failure;
    zip_error_t error{};

    void Open()
    {
        blocks.reset();
        producer.reset();
        if (bytes)
            blocks = BlocksOf(*workers, *bytes);
        else
        {
            producer = (*factory)();
            blocks = BlocksOf(*workers, *producer);
        }
        block = {};
        offset = 0;
        finished = false;
        crc = 0;
        size = 0;
        compressedSize = 0;
    }

    zip_int64_t Fill(char* data, zip_uint64_t length)
    {
        zip_uint64_t filled = 0;
        while (filled < length)
        {
            if (offset == block.bytes.size())
            {
                if (finished)
                    break;
                offset = 0;
                finished = !blocks->Next(block);
                if (finished)
                    block = {};
                else
                {
                    crc = JoinedCrc(crc, block.crc, block.size);
                    size += block.size;
                    compressedSize += block.bytes.size();
                }
                continue;
            }
            const size_t count = std::min<size_t>(block.bytes.size() - offset, length - filled);
            std::copy_n(block.bytes.data() + offset, count, data + filled);
            offset += count;
            filled += count;
        }
        return static_cast<zip_int64_t>(filled);
    }

    void Stat(zip_stat_t& stat) const
    {
        zip_stat_init(&stat);
        stat.mtime = modified;
        stat.comp_method = ZIP_CM_DEFLATE;
        stat.valid |= ZIP_STAT_MTIME | ZIP_STAT_COMP_METHOD;
        // A part in memory has a known size from the start, so a small one needs no zip64 fields.
        if (bytes && !finished)
        {
            stat.size = bytes->size();
            stat.valid |= ZIP_STAT_SIZE;
        }
        if (finished)
        {
            stat.size = size;
            stat.comp_size = compressedSize;
            stat.crc = crc;
            stat.valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
        }
    }

    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command)
        {
        case ZIP_SOURCE_OPEN:
            Open();
            return 0;
        case ZIP_SOURCE_READ:
            return Fill(static_cast<char*>(data), length);
        case ZIP_SOURCE_CLOSE:
            blocks.reset();
            producer.reset();
            return 0;
        case ZIP_SOURCE_STAT:
            Stat(*static_cast<zip_stat_t*>(data));
            return sizeof(zip_stat_t);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error, data, length);
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* source = static_cast<DeflatedSource*>(self);
        try
        {
            return source->Handle(data, length, command);
        }
        catch (...)
        {
            source->failure = std::current_exception();
            zip_error_set(&source->error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
    }
};

[[noreturn]] void Fail(const std::string& what, zip_error_t* error)
{
    throw PackageError(PackageFault::Unwritable, what + ": " + zip_error_strerror(error));
}

zip_source_t* SourceFor(zip_t* archive, const ZipOutputEntry& entry, DeflateWorkers& workers,
                        std::list<DeflatedSource>& sources, time_t now)
{
    if (entry.original)
        // The whole entry from its start: the archive copies the compressed data as it stands.
        return zip_source_zip(archive, entry.source->Archive(), entry.original->index, 0, 0, -1);
    DeflatedSource& source = sources.emplace_back();
    source.workers = &workers;
    source.bytes = entry.bytes;
    source.factory = entry.producer;
    source.modified = now;
    zip_error_init(&source.error);
    return zip_source_function(archive, &DeflatedSource::Callback, &source);
}

void AddEntries(zip_t* archive, const std::vector<ZipOutputEntry>& entries, DeflateWorkers& workers,
                std::list<DeflatedSource>& sources)
{
    const time_t now = time(nullptr);
    for (const ZipOutputEntry& entry : entries)
    {
        zip_source_t* source = SourceFor(archive, entry, workers, sources, now);
        if (!source)
            Fail("cannot add " + entry.name, zip_get_error(archive));
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
        if (index < 0)
        {
            zip_source_free(source);
            Fail("cannot add " + entry.name, zip_get_error(archive));
        }
        const auto added = static_cast<zip_uint64_t>(index);
        zip_file_set_mtime(archive, added, entry.original ? entry.original->modified : now, 0);
        // The data comes deflated; the archive takes it as it stands.
        if (!entry.original)
            zip_set_file_compression(archive, added, ZIP_CM_DEFLATE, kArchiveLevel);
    }
}

void CopyOut(zip_source_t* buffer, const std::function<void(std::string_view)>& sink)
{
    if (zip_source_open(buffer) != 0)
        Fail("cannot read the new archive", zip_source_error(buffer));
    std::string chunk(kCopyChunk, '\0');
    zip_int64_t got = 0;
    while ((got = zip_source_read(buffer, chunk.data(), chunk.size())) > 0)
        sink(std::string_view(chunk.data(), static_cast<size_t>(got)));
    zip_source_close(buffer);
    if (got < 0)
        Fail("cannot read the new archive", zip_source_error(buffer));
}

} // namespace

void WriteZip(const std::vector<ZipOutputEntry>& entries, const std::function<void(std::string_view)>& sink)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        Fail("cannot make an archive", &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
    {
        zip_source_free(buffer);
        Fail("cannot make an archive", &error);
    }

    // The threads go last, once no part waits for them.
    DeflateWorkers workers;
    std::list<DeflatedSource> sources;
    try
    {
        AddEntries(archive, entries, workers, sources);
        if (zip_close(archive) != 0)
        {
            for (const DeflatedSource& source : sources)
                if (source.failure)
                    std::rethrow_exception(source.failure);
            Fail("cannot write the archive", zip_get_error(archive));
        }
        archive = nullptr;
        CopyOut(buffer, sink);
    }
    catch (...)
    {
        if (archive)
            zip_discard(archive);
        zip_source_free(buffer);
        throw;
    }
    zip_source_free(buffer);
}

} // namespace Office
