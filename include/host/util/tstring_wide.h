#pragma once

#include "include/host/util/tstring.h"
#include "include/platform/windows/codepages.h"

/// A host string of a UTF-16 text, converted to the ANSI code page. A null or empty text, or one that doesn't
/// convert, gives the empty string.
inline Util::TString<char> MakeTStringFromWide(const char16_t* text)
{
    if (text == nullptr || *text == 0)
        return {};
    int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    Util::TString<char> converted;
    char* buffer = converted.GetBuffer(static_cast<std::size_t>(size));
    if (buffer == nullptr || WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, size, nullptr, nullptr) == 0)
        return {};
    converted.ReleaseBuffer();
    return converted;
}
