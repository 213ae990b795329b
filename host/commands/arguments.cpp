/*
 * Keeps a command's arguments as pairs of name and text, and reads them back as text or whole
 * numbers. Names match without regard to case. A getter that finds nothing usable returns false
 * and leaves the caller's variable alone, and the forms with a fallback build on that.
 */
#include "include/host/commands/arguments.h"

#include "include/host/util/string_functions.h"

#include <charconv>
#include <limits>

namespace
{

bool SameName(const std::string& left, const char* right)
{
    return Util::CompareStrings(left.c_str(), right, Util::CaseSensitivity::Insensitive) ==
           Util::StringCompareResult::Equal;
}

template <class T>
bool ParseWhole(const std::string& text, T& value)
{
    // The whole text has to be the number: "12" passes, while "12x", " 12", "+12", an empty text
    // and a value out of T's range fail.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

} // namespace

void CArguments::PutString(const char* name, const char* value)
{
    // A null value is stored as an empty text, so the argument still counts as present.
    std::string text = value != nullptr ? value : "";
    for (auto& [key, stored] : m_values)
    {
        if (SameName(key, name))
        {
            stored = text;
            return;
        }
    }
    m_values.emplace_back(name != nullptr ? name : "", text);
}

// The pointer leads into m_values, so use it before the next PutString, which may move the
// entries.
const std::string* CArguments::Find(const char* name) const
{
    for (const auto& [key, value] : m_values)
    {
        if (SameName(key, name))
            return &value;
    }
    return nullptr;
}

bool CArguments::Has(const char* name) const
{
    return Find(name) != nullptr;
}

bool CArguments::GetString(const char* name, Util::TString<char>& value) const
{
    const std::string* found = Find(name);
    if (found == nullptr)
        return false;
    value = found->c_str();
    return true;
}

bool CArguments::GetShort(const char* name, SHORT& value) const
{
    const std::string* found = Find(name);
    SHORT parsed = 0;
    if (found == nullptr || !ParseWhole(*found, parsed))
        return false;
    value = parsed;
    return true;
}

bool CArguments::GetInt(const char* name, int& value) const
{
    const std::string* found = Find(name);
    int parsed = 0;
    if (found == nullptr || !ParseWhole(*found, parsed))
        return false;
    value = parsed;
    return true;
}

Util::TString<char> CArguments::GetStringOr(const char* name, const char* fallback) const
{
    Util::TString<char> value(fallback);
    // The result can be ignored, as a failure leaves the fallback in place.
    GetString(name, value);
    return value;
}

SHORT CArguments::GetShortOr(const char* name, SHORT fallback) const
{
    SHORT value = fallback;
    GetShort(name, value);
    return value;
}

int CArguments::GetIntOr(const char* name, int fallback) const
{
    int value = fallback;
    GetInt(name, value);
    return value;
}
