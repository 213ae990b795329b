#include "include/platform/com/bstr.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{

using Prefix = std::uint32_t;
constexpr std::size_t kTerminatorBytes = sizeof(OLECHAR);
// Texts of more bytes than the prefix can count are refused.
constexpr std::size_t kMaximumBytes = std::numeric_limits<Prefix>::max() - sizeof(Prefix) - kTerminatorBytes - 1;

Prefix* PrefixOf(BSTR text)
{
    return reinterpret_cast<Prefix*>(text) - 1;
}

// A block of the prefix, `bytes` bytes of text and a NUL character; the text is left uninitialised.
BSTR Allocate(std::size_t bytes)
{
    if (bytes > kMaximumBytes)
        return nullptr;
    // One byte more than the NUL needs, so that an odd byte length still ends on a whole NUL character.
    auto* block = static_cast<Prefix*>(std::malloc(sizeof(Prefix) + bytes + kTerminatorBytes + 1));
    if (!block)
        return nullptr;
    *block = static_cast<Prefix>(bytes);
    auto* text = reinterpret_cast<char*>(block + 1);
    std::memset(text + bytes, 0, kTerminatorBytes + 1);
    return reinterpret_cast<BSTR>(text);
}

std::size_t LengthOf(const OLECHAR* text)
{
    std::size_t length = 0;
    while (text[length] != 0)
        ++length;
    return length;
}

} // namespace

BSTR SysAllocString(const OLECHAR* text)
{
    return text ? SysAllocStringLen(text, static_cast<UINT>(LengthOf(text))) : nullptr;
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    BSTR result = Allocate(static_cast<std::size_t>(length) * sizeof(OLECHAR));
    if (result && text)
        std::memmove(result, text, static_cast<std::size_t>(length) * sizeof(OLECHAR));
    return result;
}

BSTR SysAllocStringByteLen(LPCSTR bytes, UINT length)
{
    BSTR result = Allocate(length);
    if (result && bytes)
        std::memcpy(result, bytes, length);
    return result;
}

BOOL SysReAllocString(BSTR* text, const OLECHAR* source)
{
    return SysReAllocStringLen(text, source, source ? static_cast<UINT>(LengthOf(source)) : 0);
}

BOOL SysReAllocStringLen(BSTR* text, const OLECHAR* source, UINT length)
{
    if (!text)
        return FALSE;
    // The new text is made before the old one is freed, since the source may lie inside it.
    BSTR replacement = SysAllocStringLen(source, length);
    if (!replacement)
        return FALSE;
    SysFreeString(*text);
    *text = replacement;
    return TRUE;
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(PrefixOf(text));
}

UINT SysStringLen(BSTR text)
{
    return text ? *PrefixOf(text) / sizeof(OLECHAR) : 0;
}

UINT SysStringByteLen(BSTR text)
{
    return text ? *PrefixOf(text) : 0;
}
