#include "office/package/zip_output.h"

#include "office/package/package_error.h"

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
// The fastest deflate level: sheets of a million cells are written in a second instead of five, for a file a fifth
// larger.
constexpr zip_uint32_t kCompressionLevel = 1;

// How many pieces a producer may run ahead of the compression.
constexpr size_t kPiecesAhead = 4;

/// Runs a producer on a thread of its own, a few pieces ahead of the archive that compresses them: writing a big
/// sheet's text and compressing it then take the time of the slower one instead of both. The producer only reads
/// the document, which nothing changes while it is saved.
class ProducerThread
{
public:
    explicit ProducerThread(PartProducer& producer) : m_worker([this, &producer] { Run(producer); }) {}
    ProducerThread(const ProducerThread&) = delete;
    ProducerThread& operator=(const ProducerThread&) = delete;
    ~ProducerThread()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_room.notify_all();
        m_worker.join();
    }

    /// The next piece; false after the last. Throws what the producer threw.
    bool Next(std::string& piece)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_pieces.empty() || m_done; });
        if (m_pieces.empty())
        {
            if (m_failure)
                std::rethrow_exception(m_failure);
            return false;
        }
        piece = std::move(m_pieces.front());
        m_pieces.pop_front();
        lock.unlock();
        m_room.notify_one();
        return true;
    }

private:
    void Run(PartProducer& producer)
    {
        try
        {
            for (bool more = true; more;)
            {
                std::string piece;
                more = producer.Produce(piece);
                std::unique_lock lock(m_mutex);
                m_room.wait(lock, [this] { return m_pieces.size() < kPiecesAhead || m_stopped; });
                if (m_stopped)
                    return;
                m_pieces.push_back(std::move(piece));
                lock.unlock();
                m_ready.notify_one();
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

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<std::string> m_pieces;
    bool m_done = false;
    bool m_stopped = false;
    std::exception_ptr m_failure;
    std::thread m_worker; ///< last, so that it starts once the rest is made
};

// Feeds a producer's pieces to the archive as it compresses them. Exceptions cannot cross the archive's C code,
// so one is kept here and thrown again once the archive gave up.
struct ProducerSource
{
    const PartProducerFactory* factory = nullptr;
    time_t modified = 0;
    std::unique_ptr<PartProducer> producer;
    std::unique_ptr<ProducerThread> thread; ///< after the producer, so that it stops before the producer goes
    std::string chunk;
    size_t offset = 0;
    bool finished = false;
    std::exception_ptr failure;
    zip_error_t error{};

    zip_int64_t Fill(char* data, zip_uint64_t length)
    {
        zip_uint64_t filled = 0;
        while (filled < length)
        {
            if (offset == chunk.size())
            {
                if (finished)
                    break;
                chunk.clear();
                offset = 0;
                finished = !thread->Next(chunk);
                continue;
            }
            const size_t count = std::min<size_t>(chunk.size() - offset, length - filled);
            std::copy_n(chunk.data() + offset, count, data + filled);
            offset += count;
            filled += count;
        }
        return static_cast<zip_int64_t>(filled);
    }

    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command)
        {
        case ZIP_SOURCE_OPEN:
            thread.reset();
            producer = (*factory)();
            thread = std::make_unique<ProducerThread>(*producer);
            chunk.clear();
            offset = 0;
            finished = false;
            return 0;
        case ZIP_SOURCE_READ:
            return Fill(static_cast<char*>(data), length);
        case ZIP_SOURCE_CLOSE:
            thread.reset();
            producer.reset();
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->mtime = modified;
            stat->valid |= ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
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
        auto* source = static_cast<ProducerSource*>(self);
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

zip_source_t* SourceFor(zip_t* archive, const ZipOutputEntry& entry, std::list<ProducerSource>& producers, time_t now)
{
    if (entry.original)
        // The whole entry from its start: the archive copies the compressed data as it stands.
        return zip_source_zip(archive, entry.source->Archive(), entry.original->index, 0, 0, -1);
    if (entry.bytes)
        return zip_source_buffer(archive, entry.bytes->data(), entry.bytes->size(), 0);
    ProducerSource& producer = producers.emplace_back();
    producer.factory = entry.producer;
    producer.modified = now;
    zip_error_init(&producer.error);
    return zip_source_function(archive, &ProducerSource::Callback, &producer);
}

void AddEntries(zip_t* archive, const std::vector<ZipOutputEntry>& entries, std::list<ProducerSource>& producers)
{
    const time_t now = time(nullptr);
    for (const ZipOutputEntry& entry : entries)
    {
        zip_source_t* source = SourceFor(archive, entry, producers, now);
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
        if (!entry.original)
            zip_set_file_compression(archive, added, ZIP_CM_DEFLATE, kCompressionLevel);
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

    std::list<ProducerSource> producers;
    try
    {
        AddEntries(archive, entries, producers);
        if (zip_close(archive) != 0)
        {
            for (const ProducerSource& producer : producers)
                if (producer.failure)
                    std::rethrow_exception(producer.failure);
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
