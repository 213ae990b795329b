#pragma once

// The mapping file, which carries mappings from one company file to another: the signature "~~~Mapping File~~~", a
// 32-bit record count, then each mapping's stored 336-byte header followed by its 70-byte field entries, all
// little-endian and laid out byte for byte as the company file keeps them.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/engine/import_mapping.h"

#include <cstdint>
#include <memory>
#include <vector>

class ImportMappingsExporter
{
public:
    /// Writes all used mappings (choice 0, none when the company has none) or the one with that id. A file that
    /// can't be written in full, or a mapping that is gone, leaves the target as it was, and the user is told (1706/2).
    bool Export(const Util::TString<char>& fileName, ImportMappingMgr& mappings, std::int32_t choice) const;
};

class ImportMappingsImporter
{
public:
    /// Reads the mappings of a file. A file that is not a whole mapping file offers nothing (1706/3).
    Util::Status Read(const Util::TString<char>& fileName);
    /// Adds all mappings read (choice 0) or the one at index choice - 1, leaving out names in use (1706/5, 1706/4).
    /// Mappings that the company file refuses are named in one message after the others went in; the first
    /// refusal is answered.
    Util::Status Import(ImportMappingMgr& mappings, std::int32_t choice) const;

    /// The mapping read at the index, or null.
    const ImportMapping* GetMapping(std::int32_t index) const;
    std::int32_t GetMappingCount() const { return static_cast<std::int32_t>(m_mappings.size()); }
    const Util::TString<char>& GetFileName() const { return m_fileName; }

private:
    Util::Status Refuse();
    Util::Status Add(ImportMappingMgr& mappings, const ImportMapping& mapping) const;

    Util::TString<char> m_fileName;
    std::vector<std::unique_ptr<ImportMapping>> m_mappings;
};
