#pragma once

// The named arguments of a host command. Names ignore case. A typed read answers false, or gives the fallback, when
// the argument is absent or its value is not a whole number of the type.

#include "include/host/util/tstring.h"
#include "include/platform/windows/types.h"

#include <string>
#include <utility>
#include <vector>

class CArguments
{
public:
    /// Sets the argument, replacing a value it had.
    void PutString(const char* name, const char* value);

    bool Has(const char* name) const;
    bool GetString(const char* name, Util::TString<char>& value) const;
    bool GetShort(const char* name, SHORT& value) const;
    bool GetInt(const char* name, int& value) const;

    Util::TString<char> GetStringOr(const char* name, const char* fallback) const;
    SHORT GetShortOr(const char* name, SHORT fallback) const;
    int GetIntOr(const char* name, int fallback) const;

    std::size_t Count() const { return m_values.size(); }
    const std::vector<std::pair<std::string, std::string>>& Values() const { return m_values; }

private:
    const std::string* Find(const char* name) const;

    std::vector<std::pair<std::string, std::string>> m_values;
};
