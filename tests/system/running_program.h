#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Testing
{

/// A program started in the background, its output discarded, that a test can end at the moment it chooses.
class RunningProgram
{
public:
    RunningProgram(const std::vector<std::string>& command, const std::filesystem::path& folder);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    void Kill() const;
    /// Waits for its end: the exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    pid_t m_process = -1;
    int m_status = -1;
};

/// Watches a folder for an event (inotify's IN_CREATE, IN_MODIFY, ...) on a file whose name passes the test; false
/// when none came within the time.
class FolderWatch
{
public:
    FolderWatch(const std::filesystem::path& folder, uint32_t events);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool WaitForFile(const std::function<bool(const std::string&)>& wanted, std::chrono::milliseconds within) const;

private:
    int m_descriptor = -1;
};

/// A small file system of its own, mounted over a folder, for what happens when a disk is full. Needs the right to
/// mount; Mounted() says whether it was given.
class SmallDisk
{
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    /// Takes up every byte still free.
    void Fill() const;

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

} // namespace Testing
