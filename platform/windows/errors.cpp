/*
 * Keeps a last error code for the calling thread, turns system codes into readable text and maps
 * errno values to system codes. SetLastError stores a code and GetLastError reads it back without
 * clearing it. FormatMessageA looks a code up in a fixed table, adds a line end and hands the text
 * over either in the caller's own buffer or in a newly allocated block, which the caller then owns
 * and gives back through LocalFree. ErrorFromErrno stands apart: it returns a code and stores
 * nothing.
 */
#include "include/platform/windows/errors.h"
#include "platform/windows/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{

// Each thread has its own value, starting at ERROR_SUCCESS, so a failure in one thread can't
// overwrite the code that another is about to read.
thread_local DWORD t_lastError = ERROR_SUCCESS;

struct SystemText
{
    DWORD code;
    std::string_view text;
};

// The texts that a user may see after a failed file, module or window call.
constexpr SystemText kSystemTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory is available to process this command."},
    {ERROR_NOT_SAME_DEVICE, "The system cannot move the file to a different disk drive."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_WRITE_PROTECT, "The media is write protected."},
    {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
    {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process."},
    {ERROR_HANDLE_DISK_FULL, "The disk is full."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_BUFFER_OVERFLOW, "The file name is too long."},
    {ERROR_DISK_FULL, "There is not enough space on the disk."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found."},
    {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
    {ERROR_DIRECTORY, "The directory name is invalid."},
    {ERROR_DLL_INIT_FAILED, "A dynamic link library (DLL) initialization routine failed."},
    {ERROR_NO_UNICODE_TRANSLATION, "No mapping for the Unicode character exists in the target multi-byte code page."},
    {ERROR_POSSIBLE_DEADLOCK, "A potential deadlock condition has been detected."},
    {ERROR_CANCELLED, "The operation was canceled by the user."},
    {ERROR_INVALID_WINDOW_HANDLE, "Invalid window handle."},
    {ERROR_TIMEOUT, "This operation returned because the timeout period expired."},
    {ERROR_RESOURCE_DATA_NOT_FOUND, "The specified image file did not contain a resource section."},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, "The specified resource type cannot be found in the image file."},
    {ERROR_RESOURCE_NAME_NOT_FOUND, "The specified resource name cannot be found in the image file."},
};

constexpr std::string_view kLineEnd = "\r\n";

// Returns a pointer into the constant table, valid for the whole run, or null for a code that
// isn't listed.
const SystemText* FindSystemText(DWORD code)
{
    const auto* found = std::find_if(std::begin(kSystemTexts), std::end(kSystemTexts),
                                     [code](const SystemText& entry) { return entry.code == code; });
    return found == std::end(kSystemTexts) ? nullptr : found;
}

DWORD WriteIntoCallerBuffer(const std::string& text, LPSTR buffer, DWORD size)
{
    // The size must leave room for the NUL. "The file exists." is 16 characters, 18 with the line
    // end, so a size of 18 is refused and 19 is enough. Nothing is written on refusal.
    if (buffer == nullptr || size <= text.size())
        return Platform::Fail(ERROR_INSUFFICIENT_BUFFER, DWORD{0});
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

// Here `buffer` isn't a character buffer but the address of the caller's char pointer, cast to
// LPSTR; the new block's address is stored there. If the allocation fails, that pointer is left as
// it was.
DWORD WriteIntoNewBlock(const std::string& text, LPSTR buffer)
{
    if (buffer == nullptr)
        return Platform::Fail(ERROR_INVALID_PARAMETER, DWORD{0});
    // Must stay malloc, because LocalFree releases the block with free.
    auto* block = static_cast<char*>(std::malloc(text.size() + 1));
    if (block == nullptr)
        return Platform::Fail(ERROR_NOT_ENOUGH_MEMORY, DWORD{0});
    std::memcpy(block, text.c_str(), text.size() + 1);
    *reinterpret_cast<char**>(buffer) = block;
    return static_cast<DWORD>(text.size());
}

} // namespace

DWORD GetLastError()
{
    return t_lastError;
}

void SetLastError(DWORD error)
{
    t_lastError = error;
}

// Returns the text's length without the NUL, or 0 on failure. The source, language and argument
// parameters are ignored, and `size` counts only when the caller supplies the buffer.
DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size, std::va_list*)
{
    if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0)
        return Platform::Fail(ERROR_INVALID_PARAMETER, DWORD{0});
    const SystemText* entry = FindSystemText(messageId);
    if (entry == nullptr)
        return Platform::Fail(ERROR_MR_MID_NOT_FOUND, DWORD{0});
    std::string text(entry->text);
    text += kLineEnd;
    if ((flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0)
        return WriteIntoNewBlock(text, buffer);
    return WriteIntoCallerBuffer(text, buffer, size);
}

// Null is accepted, since free ignores it, and the null result tells the caller that the release
// succeeded.
HLOCAL LocalFree(HLOCAL block)
{
    std::free(block);
    return nullptr;
}

namespace Platform
{

DWORD ErrorFromErrno(int error)
{
    switch (error)
    {
    case 0:
        return ERROR_SUCCESS;
    // errno alone can't tell a missing file from a missing folder, so this picks the file;
    // ErrorForPath looks at the parent folder to tell them apart.
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EXDEV:
        return ERROR_NOT_SAME_DEVICE;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EBUSY:
    case ETXTBSY:
        return ERROR_SHARING_VIOLATION;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    // An errno value without a case of its own still becomes an error, so it can't be taken for
    // success.
    default:
        return ERROR_GEN_FAILURE;
    }
}

} // namespace Platform
