#pragma once

// Comparisons and conversions of the texts that the import reads.

#include "include/host/util/string_functions.h"
#include "include/host/util/tstring.h"

#include <string>
#include <string_view>

/// Equal texts, ignoring case as the host does.
inline bool SameText(const char* left, const char* right)
{
    return Util::CompareStrings(left, right, Util::CaseSensitivity::Insensitive) == Util::StringCompareResult::Equal;
}

inline std::string_view ViewOf(const Util::TString<char>& text)
{
    return {text.c_str(), text.GetLength()};
}
