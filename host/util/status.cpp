/*
 * Holds the outcome of an operation as a failure flag, a code and a text, along with named
 * numbers. Setting an outcome replaces the one before but leaves the named numbers alone.
 */
#include "include/host/util/status.h"

#include <algorithm>

namespace Util
{

Status Status::Failure(LONG code, std::string_view text)
{
    Status status;
    status.SetFailure(code, text);
    return status;
}

void Status::SetSuccess()
{
    m_failed = false;
    m_code = 0;
    m_text.clear();
}

void Status::SetFailure(LONG code, std::string_view text)
{
    // The flag is kept apart from the code, so a failure with code 0 is still a failure.
    m_failed = true;
    m_code = code;
    m_text = text;
}

void Status::SetLongAttribute(std::string_view name, LONG value)
{
    // Names are unique and case-sensitive: setting one again overwrites its value.
    auto found = std::ranges::find(m_attributes, name, [](const auto& attribute) { return attribute.first; });
    if (found != m_attributes.end())
        found->second = value;
    else
        m_attributes.emplace_back(name, value);
}

std::optional<LONG> Status::GetLongAttribute(std::string_view name) const
{
    auto found = std::ranges::find(m_attributes, name, [](const auto& attribute) { return attribute.first; });
    // An empty result tells a name that was never set from one that was set to 0.
    if (found == m_attributes.end())
        return std::nullopt;
    return found->second;
}

} // namespace Util
