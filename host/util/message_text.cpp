/*
 * Loads a message text from a module and copies it, cut if need be, into the caller's buffer. On a
 * failed load a usable buffer is left holding an empty string.
 */
#include "include/host/util/message_text.h"

#include "include/host/util/tstring.h"
#include "include/platform/windows/codepages.h"

#include <limits>

bool GetIndStringC(char* buffer, std::size_t size, HINSTANCE module, SHORT table, SHORT id)
{
    if (buffer == nullptr || size == 0)
        return false;
    buffer[0] = 0;
    Util::TString<char> text;
    if (!text.LoadStringA(module, table, id))
        return false;
    constexpr auto kLargest = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // The count includes the NUL, so a size of 8 holds 7 characters; the cap keeps a huge size
    // from overflowing int.
    lstrcpynA(buffer, text.c_str(), static_cast<int>(std::min(size, kLargest)));
    return true;
}
