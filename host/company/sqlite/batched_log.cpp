#include "host/company/sqlite/batched_log.h"

#include <sqlite3.h>

#include <cstddef>
#include <new>
#include <string>
#include <utility>

namespace Host::Sqlite
{
namespace
{

constexpr const char* kLayerName = "ledgerhawk-batched-log";
// The library writes each page of the log as a frame header and the page, two writes of a few dozen pages per
// commit. Writes that continue the held ones are held up to the most that the system's layer writes in one call
// (it cuts a longer write to this size and then reports the disk full); a longer transaction goes on in pieces.
constexpr std::size_t kMostHeld = (std::size_t{1} << 17) - 1;
// The version of the file methods that the write-ahead log needs (shared memory, mapped reads).
constexpr int kMethodsVersion = 3;

// What the library allocates for a file of this layer: this, and after it the system's own file.
struct File
{
    sqlite3_file base; // first: the library's pointer to the file is a pointer to this
    sqlite3_file* system = nullptr;
    File* database = nullptr; // of a log: the file of its database
    File* log = nullptr;      // of a database: its open log
    sqlite3_int64 heldAt = 0;
    std::string held;
    int failure = SQLITE_OK; // a write that failed where the library couldn't hear of it
};

constexpr std::size_t kSystemOffset =
    (sizeof(File) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_vfs* g_system = nullptr;

File& Of(sqlite3_file* file)
{
    return *reinterpret_cast<File*>(file);
}

const sqlite3_io_methods& Methods(const File& file)
{
    return *file.system->pMethods;
}

// Hands the held writes to the system, in the order in which they were made.
int HandOn(File& file)
{
    if (file.held.empty())
        return std::exchange(file.failure, SQLITE_OK);
    const int result =
        Methods(file).xWrite(file.system, file.held.data(), static_cast<int>(file.held.size()), file.heldAt);
    file.held.clear();
    const int earlier = std::exchange(file.failure, SQLITE_OK);
    return earlier != SQLITE_OK ? earlier : result;
}

// Where the library can't be told: the failure waits for the log's next call that can report it.
void HandOnLater(File& file)
{
    const int result = HandOn(file);
    if (result != SQLITE_OK)
        file.failure = result;
}

void Forget(File& file)
{
    if (file.database != nullptr)
        file.database->log = nullptr;
    if (file.log != nullptr)
        file.log->database = nullptr;
    file.~File();
}

// The log: writes that follow on from the held ones are held; everything else first hands them on.
namespace Log
{

int Close(sqlite3_file* handle)
{
    File& file = Of(handle);
    const int handed = HandOn(file);
    const int closed = Methods(file).xClose(file.system);
    Forget(file);
    return handed != SQLITE_OK ? handed : closed;
}

int Read(sqlite3_file* handle, void* into, int amount, sqlite3_int64 offset)
{
    File& file = Of(handle);
    if (const int result = HandOn(file); result != SQLITE_OK)
        return result;
    return Methods(file).xRead(file.system, into, amount, offset);
}

int Write(sqlite3_file* handle, const void* from, int amount, sqlite3_int64 offset)
{
    File& file = Of(handle);
    const auto size = static_cast<std::size_t>(amount);
    const bool follows = offset == file.heldAt + static_cast<sqlite3_int64>(file.held.size());
    if (!file.held.empty() && follows && file.held.size() + size <= kMostHeld)
    {
        file.held.append(static_cast<const char*>(from), size);
        return SQLITE_OK;
    }
    if (const int result = HandOn(file); result != SQLITE_OK)
        return result;
    if (size > kMostHeld)
        return Methods(file).xWrite(file.system, from, amount, offset);
    file.heldAt = offset;
    file.held.assign(static_cast<const char*>(from), size);
    return SQLITE_OK;
}

int Truncate(sqlite3_file* handle, sqlite3_int64 size)
{
    File& file = Of(handle);
    if (const int result = HandOn(file); result != SQLITE_OK)
        return result;
    return Methods(file).xTruncate(file.system, size);
}

int Sync(sqlite3_file* handle, int flags)
{
    File& file = Of(handle);
    if (const int result = HandOn(file); result != SQLITE_OK)
        return result;
    return Methods(file).xSync(file.system, flags);
}

int FileSize(sqlite3_file* handle, sqlite3_int64* size)
{
    File& file = Of(handle);
    if (const int result = HandOn(file); result != SQLITE_OK)
        return result;
    return Methods(file).xFileSize(file.system, size);
}

int FileControl(sqlite3_file* handle, int operation, void* argument)
{
    File& file = Of(handle);
    if (const int result = HandOn(file); result != SQLITE_OK)
        return result;
    return Methods(file).xFileControl(file.system, operation, argument);
}

int Fetch(sqlite3_file* handle, sqlite3_int64 offset, int amount, void** pages)
{
    File& file = Of(handle);
    if (const int result = HandOn(file); result != SQLITE_OK)
        return result;
    return Methods(file).xFetch(file.system, offset, amount, pages);
}

} // namespace Log

// Calls that a file of either kind passes on as they are.
namespace Passed
{

int Lock(sqlite3_file* handle, int level)
{
    return Methods(Of(handle)).xLock(Of(handle).system, level);
}

int Unlock(sqlite3_file* handle, int level)
{
    return Methods(Of(handle)).xUnlock(Of(handle).system, level);
}

int CheckReservedLock(sqlite3_file* handle, int* reserved)
{
    return Methods(Of(handle)).xCheckReservedLock(Of(handle).system, reserved);
}

int SectorSize(sqlite3_file* handle)
{
    return Methods(Of(handle)).xSectorSize(Of(handle).system);
}

int DeviceCharacteristics(sqlite3_file* handle)
{
    return Methods(Of(handle)).xDeviceCharacteristics(Of(handle).system);
}

int ShmMap(sqlite3_file* handle, int region, int size, int extend, void volatile** mapped)
{
    return Methods(Of(handle)).xShmMap(Of(handle).system, region, size, extend, mapped);
}

int ShmLock(sqlite3_file* handle, int offset, int count, int flags)
{
    return Methods(Of(handle)).xShmLock(Of(handle).system, offset, count, flags);
}

void ShmBarrier(sqlite3_file* handle)
{
    Methods(Of(handle)).xShmBarrier(Of(handle).system);
}

int ShmUnmap(sqlite3_file* handle, int remove)
{
    return Methods(Of(handle)).xShmUnmap(Of(handle).system, remove);
}

int Unfetch(sqlite3_file* handle, sqlite3_int64 offset, void* pages)
{
    return Methods(Of(handle)).xUnfetch(Of(handle).system, offset, pages);
}

int Read(sqlite3_file* handle, void* into, int amount, sqlite3_int64 offset)
{
    return Methods(Of(handle)).xRead(Of(handle).system, into, amount, offset);
}

int Write(sqlite3_file* handle, const void* from, int amount, sqlite3_int64 offset)
{
    return Methods(Of(handle)).xWrite(Of(handle).system, from, amount, offset);
}

int Truncate(sqlite3_file* handle, sqlite3_int64 size)
{
    return Methods(Of(handle)).xTruncate(Of(handle).system, size);
}

int Sync(sqlite3_file* handle, int flags)
{
    return Methods(Of(handle)).xSync(Of(handle).system, flags);
}

int FileSize(sqlite3_file* handle, sqlite3_int64* size)
{
    return Methods(Of(handle)).xFileSize(Of(handle).system, size);
}

int FileControl(sqlite3_file* handle, int operation, void* argument)
{
    return Methods(Of(handle)).xFileControl(Of(handle).system, operation, argument);
}

int Fetch(sqlite3_file* handle, sqlite3_int64 offset, int amount, void** pages)
{
    return Methods(Of(handle)).xFetch(Of(handle).system, offset, amount, pages);
}

} // namespace Passed

// The database: the log's shared index lives in its file, and the library passes a barrier before the index shows a
// commit to other connections, and takes or drops a lock of the index around every change: the log's held writes
// are handed on first.
namespace Database
{

int Close(sqlite3_file* handle)
{
    File& file = Of(handle);
    const int closed = Methods(file).xClose(file.system);
    Forget(file);
    return closed;
}

int ShmLock(sqlite3_file* handle, int offset, int count, int flags)
{
    File& file = Of(handle);
    if (file.log != nullptr)
        if (const int result = HandOn(*file.log); result != SQLITE_OK)
            return result;
    return Passed::ShmLock(handle, offset, count, flags);
}

void ShmBarrier(sqlite3_file* handle)
{
    File& file = Of(handle);
    if (file.log != nullptr)
        HandOnLater(*file.log);
    Passed::ShmBarrier(handle);
}

} // namespace Database

const sqlite3_io_methods kLogMethods = {
    .iVersion = kMethodsVersion,
    .xClose = Log::Close,
    .xRead = Log::Read,
    .xWrite = Log::Write,
    .xTruncate = Log::Truncate,
    .xSync = Log::Sync,
    .xFileSize = Log::FileSize,
    .xLock = Passed::Lock,
    .xUnlock = Passed::Unlock,
    .xCheckReservedLock = Passed::CheckReservedLock,
    .xFileControl = Log::FileControl,
    .xSectorSize = Passed::SectorSize,
    .xDeviceCharacteristics = Passed::DeviceCharacteristics,
    .xShmMap = Passed::ShmMap,
    .xShmLock = Passed::ShmLock,
    .xShmBarrier = Passed::ShmBarrier,
    .xShmUnmap = Passed::ShmUnmap,
    .xFetch = Log::Fetch,
    .xUnfetch = Passed::Unfetch,
};

const sqlite3_io_methods kDatabaseMethods = {
    .iVersion = kMethodsVersion,
    .xClose = Database::Close,
    .xRead = Passed::Read,
    .xWrite = Passed::Write,
    .xTruncate = Passed::Truncate,
    .xSync = Passed::Sync,
    .xFileSize = Passed::FileSize,
    .xLock = Passed::Lock,
    .xUnlock = Passed::Unlock,
    .xCheckReservedLock = Passed::CheckReservedLock,
    .xFileControl = Passed::FileControl,
    .xSectorSize = Passed::SectorSize,
    .xDeviceCharacteristics = Passed::DeviceCharacteristics,
    .xShmMap = Passed::ShmMap,
    .xShmLock = Database::ShmLock,
    .xShmBarrier = Database::ShmBarrier,
    .xShmUnmap = Passed::ShmUnmap,
    .xFetch = Passed::Fetch,
    .xUnfetch = Passed::Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* handle, int flags, int* openedFlags)
{
    const bool isLog = (flags & SQLITE_OPEN_WAL) != 0;
    if (!isLog && (flags & SQLITE_OPEN_MAIN_DB) == 0)
        return g_system->xOpen(g_system, name, handle, flags, openedFlags);
    File& file = *new (handle) File{};
    file.system = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(handle) + kSystemOffset);
    const int result = g_system->xOpen(g_system, name, file.system, flags, openedFlags);
    if (result != SQLITE_OK || file.system->pMethods == nullptr)
    {
        file.~File();
        handle->pMethods = nullptr;
        return result;
    }
    if (file.system->pMethods->iVersion < kMethodsVersion)
    {
        // A system without shared memory or mapped reads gets its files as they are.
        file.system->pMethods->xClose(file.system);
        file.~File();
        return g_system->xOpen(g_system, name, handle, flags, openedFlags);
    }
    file.base.pMethods = isLog ? &kLogMethods : &kDatabaseMethods;
    if (isLog)
        if (sqlite3_file* database = sqlite3_database_file_object(name);
            database != nullptr && database->pMethods == &kDatabaseMethods)
        {
            file.database = &Of(database);
            file.database->log = &file;
        }
    return SQLITE_OK;
}

} // namespace

const char* BatchedLogLayer()
{
    static const char* const name = [] {
        g_system = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs layer = *g_system;
        layer.pNext = nullptr;
        layer.zName = kLayerName;
        layer.szOsFile = static_cast<int>(kSystemOffset) + g_system->szOsFile;
        layer.xOpen = Open;
        sqlite3_vfs_register(&layer, 0);
        return kLayerName;
    }();
    return name;
}

} // namespace Host::Sqlite
