/*
 * Starts, watches and kills programs, and fills small file systems, so that a test can make a save
 * fail part way. Each class holds one system resource, a child process, an inotify descriptor or a
 * mount, and gives it up in its destructor. A FolderWatch has to exist before the program starts,
 * because inotify reports only what happens after the watch is added.
 */
#include "running_program.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing
{
namespace
{

constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;
constexpr std::size_t kFillBlock = 4096;

} // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& command, const std::filesystem::path& folder)
{
    std::vector<char*> words;
    for (const std::string& word : command)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    m_process = fork();
    if (m_process < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (m_process == 0)
    {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        // execv doesn't search PATH, so the first word must be a path to the program.
        if (chdir(folder.c_str()) == 0)
            execv(words.front(), words.data());
        _exit(kNotStarted);
    }
}

RunningProgram::~RunningProgram()
{
    // The status stays -1 until Wait has reaped the child. After that the process number may
    // belong to another program and must not be signalled.
    if (m_process > 0 && m_status < 0)
    {
        Kill();
        Wait();
    }
}

void RunningProgram::Kill() const
{
    // SIGKILL can't be caught, so the program gets no chance to clean up. The call doesn't wait
    // for the end; Wait does.
    kill(m_process, SIGKILL);
}

int RunningProgram::Wait()
{
    // A child can be reaped once, so later calls answer from the stored status.
    if (m_status >= 0)
        return m_status;
    int status = 0;
    while (waitpid(m_process, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for a program");
    // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
    m_status = WIFSIGNALED(status) ? kSignalled + WTERMSIG(status) : WEXITSTATUS(status);
    return m_status;
}

FolderWatch::FolderWatch(const std::filesystem::path& folder, uint32_t events)
    : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_descriptor < 0 || inotify_add_watch(m_descriptor, folder.c_str(), events) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
}

FolderWatch::~FolderWatch()
{
    close(m_descriptor);
}

bool FolderWatch::WaitForFile(const std::function<bool(const std::string&)>& wanted,
                              std::chrono::milliseconds within) const
{
    const auto end = std::chrono::steady_clock::now() + within;
    // Holds at least one event with the longest file name; a read into less room than the next
    // event needs would fail. The alignment is for the cast to inotify_event below.
    alignas(inotify_event) std::array<char, sizeof(inotify_event) + NAME_MAX + 1> events{};
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now())
    {
        pollfd waiting{m_descriptor, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        // The cast to milliseconds rounds down, so one is added: with 0.4 ms left, poll sleeps for
        // 1 ms where 0 would make the loop spin. A timeout or an interruption goes back to the
        // clock.
        if (poll(&waiting, 1, static_cast<int>(left.count()) + 1) <= 0)
            continue;
        const ssize_t read = ::read(m_descriptor, events.data(), events.size());
        // One read can bring several events, each a header followed by `len` bytes of name. A
        // failed read gives -1 and skips the loop.
        for (ssize_t at = 0; at < read;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            // Events on the folder itself carry no name and have a `len` of 0.
            if (event->len > 0 && wanted(event->name))
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

SmallDisk::SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : m_folder(folder)
{
    std::filesystem::create_directories(folder);
    // A refused mount is recorded and not thrown, so a test can ask Mounted() and skip.
    m_mounted =
        mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + std::to_string(bytes)).c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while a file on the disk is still open.
    if (m_mounted)
        umount2(m_folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const
{
    // The file stays behind as "filler", which keeps the space taken until the unmount.
    const int file = open((m_folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const std::array<char, kFillBlock> block{};
    // Whole blocks first, then what is left of the last one, byte by byte.
    while (write(file, block.data(), block.size()) > 0)
        ;
    while (write(file, block.data(), 1) > 0)
        ;
    close(file);
}

} // namespace Testing
