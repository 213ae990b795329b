/*
 * Measures the free space on the program's drive and on the system drive, and asks the user
 * whether to go on if either is low. CheckDriveSpace judges one drive and writes the line that
 * describes a shortage; CheckAvailableMemory gathers these lines into one question. A drive that
 * can't be judged adds no line and so doesn't hold up the launch.
 */
#include "src/letters/launch/disk_space.h"

#include "include/host/core/directories.h"
#include "include/host/forms/messages.h"
#include "include/host/util/message_text.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/errors.h"
#include "include/platform/windows/files.h"
#include "include/platform/windows/system_info.h"
#include "include/platform/windows/user_interface.h"
#include "src/frame/module_instance.h"

#include <array>
#include <filesystem>

namespace
{

constexpr SHORT kLettersTable = 1999;
constexpr SHORT kLowTitle = 31;
constexpr SHORT kLowQuestion = 32;
// 0x80000 is 524,288 bytes, or 512 KB; exactly that much still counts as enough.
constexpr ULONGLONG kEnoughBytes = 0x80000;
constexpr UINT kPathSize = 260;
constexpr std::size_t kVolumeSize = 262;
constexpr std::size_t kMessageSize = 1024;
constexpr SHORT kYes = 1;

std::string Text(SHORT message)
{
    char text[kMessageSize] = {};
    GetIndStringC(text, GetModuleInstance(), kLettersTable, message);
    return text;
}

// Must run straight after the failed call, since it reads the thread's last error. FormatMessageA
// allocates the text itself here, hence the LocalFree; if it fails, the pointer stays null and an
// empty message is shown.
void ShowSystemDirectoryError()
{
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   GetLastError(), 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    MessageBoxA(nullptr, text ? text : "", "Error: Can't Get System Directory", MB_ICONINFORMATION);
    LocalFree(text);
}

/// The drive's name as the message shows it: the root of the folder.
std::string VolumeName(const std::string& folder)
{
    std::string root = std::filesystem::path(folder).root_path().string();
    if (root.size() > kVolumeSize)
        root.resize(kVolumeSize);
    return root;
}

} // namespace

bool CheckDriveSpace(std::string& line, std::int16_t selector)
{
    line.clear();
    std::string folder;
    if (selector == kProgramDrive)
        folder = GetStartupDir();
    else if (selector == kSystemDrive)
    {
        std::array<char, kPathSize> system{};
        const UINT length = GetSystemDirectoryA(system.data(), kPathSize);
        // Zero means failure, and a length of 260 or more means that the buffer was too small and
        // holds no usable path.
        if (length == 0 || length >= kPathSize)
        {
            ShowSystemDirectoryError();
            return false;
        }
        folder = system.data();
    }
    else
        return false;
    // Starts at zero, so a failed query is reported as a drive with 0 bytes free.
    ULARGE_INTEGER free{};
    if (GetDiskFreeSpaceExA(folder.c_str(), &free, nullptr, nullptr) && free.QuadPart >= kEnoughBytes)
        return true;
    Util::TString<char> text;
    // The selector doubles as the message number: 33 and 34 are both a drive and its line in table
    // 1999, so the enum's values can't change alone.
    text.Format(Text(selector).c_str(), VolumeName(folder).c_str(), static_cast<long>(free.QuadPart));
    line = text.c_str() ? text.c_str() : "";
    return false;
}

bool CheckAvailableMemory()
{
    std::string lines;
    for (const std::int16_t selector : {kSystemDrive, kProgramDrive})
    {
        std::string line;
        // False with an empty line means that the drive couldn't be judged, so only a false with
        // text counts as low.
        if (!CheckDriveSpace(line, selector) && !line.empty())
            lines += line;
    }
    if (lines.empty())
        return true;
    Util::TString<char> question;
    question.Format(Text(kLowQuestion).c_str(), lines.c_str());
    return MessageContextContainer::YesNoMsgO(Util::SourceContext(), Text(kLowTitle).c_str(), question.c_str()) == kYes;
}
