/*
 * Passes rows from a reading thread to the run's thread in batches through m_ready, and used
 * records back through m_done. One mutex guards both queues and the stop flag, and one condition
 * variable serves both sides: the reader waits for room, the run for rows.
 */
#include "src/import/engine/import_read_ahead.h"

#include "include/platform/windows/hresult.h"
#include "src/import/engine/import_data_reader.h"

#include <exception>
#include <utility>

namespace
{

/// Rows handed over at once: waking the other thread for each row would cost more than reading it.
constexpr std::size_t kRowsPerBatch = 25;
/// Batches read ahead at most: enough to cover a commit's wait, few enough to keep the memory of a run small.
constexpr std::size_t kBatchesAhead = 4;

} // namespace

// The thread starts here, so m_reading has to stay the last member: Read uses the others at once.
ImportReadAhead::ImportReadAhead(ImportDataReader& reader, ImportMapping& mapping, ImportErrorMgr* errors)
    : m_reader(reader), m_mapping(mapping), m_errors(errors), m_reading([this] { Read(); })
{
}

// The flag is set under the lock so that a waiting Hand can't miss it. It is looked at only in
// Hand, so the current batch may still be completed first.
ImportReadAhead::~ImportReadAhead()
{
    {
        const std::lock_guard lock(m_guard);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_reading.join();
}

bool ImportReadAhead::Hand(Batch& batch)
{
    // Takes over the used records under the lock, but frees them on return, after the unlock.
    std::vector<std::unique_ptr<ImportRecord>> done;
    std::unique_lock lock(m_guard);
    m_changed.wait(lock, [this] { return m_stopping || m_ready.size() < kBatchesAhead; });
    if (m_stopping)
        return false;
    m_ready.push_back(std::move(batch));
    done.swap(m_done);
    lock.unlock();
    m_changed.notify_all();
    batch.clear();
    return true;
}

void ImportReadAhead::Recycle(std::unique_ptr<ImportRecord> record)
{
    if (!record)
        return;
    record->ReleaseElement();
    const std::lock_guard lock(m_guard);
    m_done.push_back(std::move(record));
}

void ImportReadAhead::Read()
{
    Batch batch;
    for (;;)
    {
        Row row;
        try
        {
            row.read = m_reader.ReadNextRecord(nullptr);
            if (row.read.Succeeded())
            {
                row.made = ImportRecord::CreateImportRecord(m_reader, m_mapping, m_errors, &row.record);
                if (row.made.Succeeded())
                    row.record->CheckStandAloneFields();
            }
        }
        catch (const std::exception&)
        {
            // An exception leaving the thread's function would end the process, so it becomes a
            // failed row.
            row.record.reset();
            (row.read.Succeeded() ? row.made : row.read) =
                Util::Status::Failure(E_OUTOFMEMORY, "The row could not be read into memory.");
        }
        // The last row goes out with whatever the batch holds: 30 good rows make batches of 25 and
        // 6, the sixth being the failure.
        const bool last = row.read.Failed() || row.made.Failed();
        batch.push_back(std::move(row));
        if ((last || batch.size() == kRowsPerBatch) && !Hand(batch))
            return;
        if (last)
            return;
    }
}

ImportReadAhead::Row ImportReadAhead::Next()
{
    // Also true before the first batch, as both are 0. The lock is needed only once per batch.
    if (m_takenAt == m_taken.size())
    {
        std::unique_lock lock(m_guard);
        m_changed.wait(lock, [this] { return !m_ready.empty(); });
        m_taken = std::move(m_ready.front());
        m_ready.pop_front();
        lock.unlock();
        m_changed.notify_all();
        m_takenAt = 0;
    }
    return std::move(m_taken[m_takenAt++]);
}
