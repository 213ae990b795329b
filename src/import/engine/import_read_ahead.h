#pragma once

// The rows of an import, read and made into records a little ahead of the run on a thread of their own. The run's
// thread then only decides on each record, saves it and commits; while a commit waits for the disk, the next rows are
// being read, split and checked. Only readers that own their file outright are read this way (see
// ImportDataReader::CanReadAhead), and a record gets only the checks that touch neither the company file nor the
// host's settings (ImportRecord::CheckStandAloneFields). The rows come out in the order of the file, and the first
// row whose read or record failed is the last: the run stops there, as it does when it reads for itself.

#include "include/host/util/status.h"
#include "src/import/engine/import_record.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ImportDataReader;
class ImportMapping;
class ImportErrorMgr;

class ImportReadAhead
{
public:
    struct Row
    {
        /// The read of the row: a failure (the end of the file among them) ends the rows.
        Util::Status read;
        /// The making of its record, when the read succeeded; a failure also ends the rows.
        Util::Status made;
        std::unique_ptr<ImportRecord> record;
    };

    /// Starts reading at the reader's next row. Until this is destroyed, nothing else may use the reader.
    ImportReadAhead(ImportDataReader& reader, ImportMapping& mapping, ImportErrorMgr* errors);
    /// Stops the reading, wherever it is, and waits for it.
    ~ImportReadAhead();
    ImportReadAhead(const ImportReadAhead&) = delete;
    ImportReadAhead& operator=(const ImportReadAhead&) = delete;

    /// The next row, waiting for it when it isn't read yet. Not to be called after a row that ended the rows.
    Row Next();
    /// Gives a record that the run is done with back to the reading thread, which made it: memory is freed more
    /// cheaply by the thread that took it. The record's business object is let go of here first.
    void Recycle(std::unique_ptr<ImportRecord> record);

private:
    using Batch = std::deque<Row>;

    void Read();
    /// Hands a batch over; false when the run no longer wants rows.
    bool Hand(Batch& batch);

    ImportDataReader& m_reader;
    ImportMapping& m_mapping;
    ImportErrorMgr* m_errors;

    std::mutex m_guard;
    std::condition_variable m_changed;
    std::deque<Batch> m_ready;
    std::vector<std::unique_ptr<ImportRecord>> m_done;
    bool m_stopping = false;

    /// The batch that Next takes its rows from; only the run's thread touches it.
    Batch m_taken;
    std::size_t m_takenAt = 0;

    std::thread m_reading;
};
