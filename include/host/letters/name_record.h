#pragma once

// A name record opened for letters: what the merge fields read of one recipient.

#include "include/host/letters/letter_sources.h"

#include <utility>

class CName
{
public:
    explicit CName(HostLetters::NameData data) : m_data(std::move(data)) {}

    /// 0 customer or job, 1 vendor, 2 employee, 3 other name.
    std::int32_t GetType() const { return static_cast<std::int32_t>(m_data.kind); }
    const HostLetters::NameData& Data() const { return m_data; }

private:
    HostLetters::NameData m_data;
};
