/*
 * Runs outside programs for tests and hands back their exit status and output. RunProgram forks,
 * sends both output streams to files in a scratch folder and reads them once the child has ended;
 * the Python, LibreOffice and package helpers are built on it. A program that fails shows in the
 * status RunProgram returns, while RunPython and the conversions turn that into an exception and
 * ExpectSoundPackage into a test failure.
 */
#include "tests/support/files/programs.h"

#include "tests/support/files/locations.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing
{
namespace
{

// The child's status when it can't enter the folder or exec the program, so a missing program
// gives 127 and not an exception.
constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;

// The flag closes the opened descriptor at exec, while the copy that dup2 makes doesn't inherit it
// and stays open in the program.
void Redirect(int descriptor, const std::string& file, int flags)
{
    dup2(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR), descriptor);
}

} // namespace

ProgramResult RunProgram(const std::vector<std::string>& command, const std::filesystem::path& folder)
{
    // Files take any amount of output while the parent sits in waitpid; an unread pipe would fill
    // up and block the child.
    const ScratchFolder output;
    std::vector<char*> words;
    for (const std::string& word : command)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (child == 0)
    {
        Redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
        Redirect(STDOUT_FILENO, output / "out", O_WRONLY | O_CREAT);
        Redirect(STDERR_FILENO, output / "err", O_WRONLY | O_CREAT);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // The folder is entered first, so a relative program path with a slash counts from
        // `folder`; a bare name such as "soffice" is looked up in PATH. execvp returns only on
        // failure, and _exit then ends the child without running the exit handlers or flushing the
        // buffers it copied from the test.
        if (chdir(folder.c_str()) == 0)
            execvp(words.front(), words.data());
        _exit(kNotStarted);
    }

    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status), FileContent(output / "out"),
            FileContent(output / "err")};
}

std::string RunPython(const std::string& source, const std::vector<std::string>& arguments)
{
    // What follows the source of -c lands in sys.argv[1:], so the arguments must come last. -B
    // keeps Python from writing bytecode files.
    std::vector<std::string> command{PythonProgram().string(), "-B", "-X", "utf8", "-c", source};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const ProgramResult result = RunProgram(command);
    if (result.status != 0)
        throw std::runtime_error("Python failed: " + result.err);
    return result.out;
}

namespace
{

// The new file keeps the name and changes the extension, given without a dot: "a.ods" with "xlsx"
// gives "a.xlsx" in `folder`. A zero status isn't enough; the file must be there too.
std::filesystem::path Convert(const ScratchFolder& profile, const std::filesystem::path& file,
                              const std::string& extension, const std::filesystem::path& folder)
{
    const ProgramResult result =
        RunProgram({"soffice", "-env:UserInstallation=file://" + profile.Path().string(), "--headless", "--convert-to",
                    extension, "--outdir", folder.string(), file.string()});
    std::filesystem::path converted = folder / file.filename().replace_extension(extension);
    if (result.status != 0 || !std::filesystem::exists(converted))
        throw std::runtime_error("LibreOffice could not convert " + file.string() + ": " + result.err);
    return converted;
}

} // namespace

std::filesystem::path ConvertWithLibreOffice(const std::filesystem::path& file, const std::string& extension,
                                             const std::filesystem::path& folder)
{
    // A profile of its own lets tests run side by side.
    const ScratchFolder profile;
    return Convert(profile, file, extension, folder);
}

std::filesystem::path RecalculateWithLibreOffice(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    // Left to itself LibreOffice shows the results saved in the file; this profile has it calculate on loading.
    const ScratchFolder profile;
    std::filesystem::create_directories(profile.Path() / "user");
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // Convert starts LibreOffice.
    std::ofstream(profile.Path() / "user" / "registrymodifications.xcu")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\">\n"
           "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
           "oor:op=\"fuse\"><value>0</value></prop></item>\n"
           "</oor:items>\n";
    return Convert(profile, file, "xlsx", folder);
}

void ExpectSoundPackage(const std::filesystem::path& file)
{
    const std::filesystem::path checker = SourceDirectory().parent_path() / "shared" / "tools" / "ooxml_check.py";
    if (!std::filesystem::exists(checker))
        return;
    const ProgramResult checked = RunProgram({PythonProgram().string(), checker.string(), file.string()});
    EXPECT_EQ(checked.status, 0) << file << ": " << checked.out << checked.err;
}

} // namespace Testing
