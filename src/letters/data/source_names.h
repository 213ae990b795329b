#pragma once

// The names of the open company file, as the collection records look them up.

#include "src/letters/data/collection_info.h"

class SourceNames final : public CollectionNames
{
public:
    explicit SourceNames(const HostLetters::LetterSource& source) : m_source(source) {}
    std::optional<HostLetters::NameData> Name(std::int32_t record) const override { return m_source.Name(record); }

private:
    const HostLetters::LetterSource& m_source;
};
