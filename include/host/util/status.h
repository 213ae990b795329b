#pragma once

// The result of a host operation: success or failure, a numeric code, a text, and named long attributes that
// callers read back ("HRESULT" for a failed automation call, "ImportErrorMgr" for an import error id).

#include "include/platform/windows/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Util
{

class Status
{
public:
    /// Success, code 0, no text.
    Status() = default;

    static Status Success() { return {}; }
    static Status Failure(LONG code, std::string_view text = {});

    bool Succeeded() const { return !m_failed; }
    bool Failed() const { return m_failed; }
    LONG Code() const { return m_code; }
    const std::string& Text() const { return m_text; }

    void SetSuccess();
    void SetFailure(LONG code, std::string_view text = {});

    /// Adds the attribute, or changes its value when the status has it already.
    void SetLongAttribute(std::string_view name, LONG value);
    std::optional<LONG> GetLongAttribute(std::string_view name) const;

private:
    bool m_failed = false;
    LONG m_code = 0;
    std::string m_text;
    std::vector<std::pair<std::string, LONG>> m_attributes;
};

} // namespace Util
