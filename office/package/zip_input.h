#pragma once

#include "office/package/package_limits.h"
#include "office/package/part_stream.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace Office
{

/// An archive opened for reading, with its entries checked against the limits. Only the package layer uses it.
class ZipInput
{
public:
    struct Entry
    {
        uint64_t index = 0;
        std::string name;
        uint64_t size = 0;
        uint64_t compressedSize = 0;
        time_t modified = 0;
    };

    ZipInput(const std::filesystem::path& file, const PackageLimits& limits);
    ~ZipInput();
    ZipInput(const ZipInput&) = delete;
    ZipInput& operator=(const ZipInput&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    std::string Read(const Entry& entry) const;
    std::unique_ptr<PartReader> OpenReader(const Entry& entry) const;

    zip* Archive() const { return m_archive; }

private:
    void CheckEntry(const Entry& entry, uint64_t encryption) const;

    zip* m_archive = nullptr;
    PackageLimits m_limits;
    std::vector<Entry> m_entries;
};

} // namespace Office
