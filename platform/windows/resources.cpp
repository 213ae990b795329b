/*
 * Looks up resources in a module's directory and hands out their bytes without copying them.
 * FindResourceA answers a pointer to the matching entry in the form of an HRSRC; LoadResource and
 * SizeofResource turn it back and read the entry's data and size, and LockResource passes the data
 * pointer through. The handles thus point into the directory itself and need no release.
 */
#include "include/platform/windows/resources.h"
#include "include/platform/windows/errors.h"
#include "platform/windows/module_resources.h"
#include "platform/windows/paths.h"
#include "platform/windows/system_errors.h"

#include <charconv>
#include <optional>
#include <span>
#include <string_view>

namespace
{

constexpr char kNumberMark = '#';

// A name or type as a number: MAKEINTRESOURCEA, or a text "#319".
std::optional<std::uint16_t> NumberOf(LPCSTR name)
{
    // Must come first: a number in the guise of a pointer is no address, and reading it as text
    // would crash.
    if (IS_INTRESOURCE(name))
        return static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(name));
    const std::string_view text(name);
    if (text.size() < 2 || text.front() != kNumberMark)
        return std::nullopt;
    std::uint16_t number = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
    // The digits must fill the rest of the text and fit 16 bits: "#319" is 319, while "#12a" and
    // "#70000" remain text names.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool NameMatches(const ResourceEntry& entry, LPCSTR name)
{
    // A number matches only entries without a text name, and a text only those with one.
    if (const auto number = NumberOf(name))
        return entry.textName == nullptr && entry.name == *number;
    return entry.textName != nullptr && Platform::EqualIgnoringCase(entry.textName, name);
}

const ResourceEntry* EntryOf(HRSRC resource)
{
    return reinterpret_cast<const ResourceEntry*>(resource);
}

} // namespace

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    if (name == nullptr || type == nullptr)
        return Platform::Fail(ERROR_INVALID_PARAMETER, HRSRC{});
    DWORD error = ERROR_SUCCESS;
    const ResourceDirectory* directory = Platform::ModuleResources(module, error);
    if (directory == nullptr)
        return Platform::Fail(error, HRSRC{});
    const std::optional<std::uint16_t> wantedType = NumberOf(type);
    bool typeFound = false;
    for (const ResourceEntry& entry : std::span(directory->entries, directory->count))
    {
        // A type that isn't a number matches no entry, so the search ends with
        // ERROR_RESOURCE_TYPE_NOT_FOUND.
        if (!wantedType || entry.type != *wantedType)
            continue;
        typeFound = true;
        // With duplicates, the first entry in directory order wins.
        if (NameMatches(entry, name))
            return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(&entry));
    }
    return Platform::Fail(typeFound ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND, HRSRC{});
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    if (resource == nullptr)
        return Platform::Fail(ERROR_INVALID_HANDLE, HGLOBAL{});
    return reinterpret_cast<HGLOBAL>(const_cast<std::byte*>(EntryOf(resource)->data));
}

LPVOID LockResource(HGLOBAL data)
{
    return data;
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    if (resource == nullptr)
        return Platform::Fail(ERROR_INVALID_HANDLE, DWORD{0});
    return static_cast<DWORD>(EntryOf(resource)->size);
}
