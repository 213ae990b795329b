#pragma once

// Stored assignments of the data file's columns to the fields of one import type: header records in table 52,
// field entries in table 53 of the company file, both under the mapping's id.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/engine/import_types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

inline constexpr std::size_t kMappingNameBytes = 65;
inline constexpr std::size_t kMappingFileBytes = 261;
inline constexpr std::uint16_t kNoColumn = 255;

/// The stored header of a mapping (a record of table 52, and of the mapping file).
struct ImportMappingData
{
    std::uint8_t flags;    ///< bit 0: the slot is free
    std::uint8_t reserved; ///< written as 0
    std::uint16_t importType;
    char name[kMappingNameBytes];
    char dataFile[kMappingFileBytes];
    std::uint16_t fieldCount;
    std::uint32_t mappingId; ///< the record number; not a stored column
};
static_assert(sizeof(ImportMappingData) == 336);
static_assert(offsetof(ImportMappingData, name) == 4 && offsetof(ImportMappingData, dataFile) == 69);
static_assert(offsetof(ImportMappingData, fieldCount) == 330 && offsetof(ImportMappingData, mappingId) == 332);

/// One stored field of a mapping (an element of the array record of table 53).
struct ImportMappingFldData
{
    std::uint16_t fieldId;
    std::uint16_t column; ///< 255: no column
    char columnName[kMappingNameBytes];
    char padding;
};
static_assert(sizeof(ImportMappingFldData) == 70);

class ImportMappingFld : public ImportMappingFldData
{
public:
    ImportMappingFld() : ImportMappingFldData{} {}
    virtual ~ImportMappingFld() = default;

    std::uint16_t GetFieldId() const { return fieldId; }
    void SetFieldId(std::uint16_t id) { fieldId = id; }
    std::uint16_t GetExternalFieldIndex() const { return column; }
    void SetExternalFieldIndex(std::uint16_t index) { column = index; }
    const char* GetExternalFieldName() const { return columnName; }
    void SetExternalFieldName(const char* name);
    void AssignRecord(const ImportMappingFldData& data);
};

class ImportMapping : public ImportMappingData
{
public:
    ImportMapping();
    ImportMapping(const ImportMapping& other);
    ImportMapping& operator=(const ImportMapping& other);
    virtual ~ImportMapping() = default;

    void AssignHeader(const ImportMappingData& data);
    void ClearFields();
    Util::Status ReadFields();
    Util::Status WriteFields();

    ImportMappingFld* GetFirstMappingFld();
    ImportMappingFld* GetNextMappingFld();
    ImportMappingFld* GetMappingFldAt(std::uint16_t index);
    ImportMappingFld* GetMappingFld(std::uint16_t fieldId);
    /// The number of loaded fields (loads them first).
    std::size_t LoadedFieldCount();
    int GetMaxExternalFieldIndex();
    /// 0, or the import error id of a unit-of-measure field that doesn't fit the current mode.
    int IsUOMFieldMatch();

    ImportTypeId GetImportType() const { return importType; }
    void SetImportType(ImportTypeId type) { importType = type; }
    const char* GetName() const { return name; }
    void SetName(const char* text);
    const char* GetDataFileName() const { return dataFile; }
    void SetDataFileName(const char* text);
    std::uint16_t GetFieldCount() const { return fieldCount; }
    void SetFieldCount(std::uint16_t count) { fieldCount = count; }
    std::uint32_t GetId() const { return mappingId; }
    void SetId(std::uint32_t id) { mappingId = id; }
    bool IsFree() const { return (flags & 1) != 0; }

private:
    void CopyBlock(const ImportMappingData& data);

    std::vector<std::unique_ptr<ImportMappingFld>> m_fields;
    std::size_t m_cursor = 0;
    bool m_fieldsPending = true;
    bool m_iterating = false;
};

class ImportMappingMgr
{
public:
    ImportMappingMgr() = default;
    virtual ~ImportMappingMgr() = default;
    ImportMappingMgr(const ImportMappingMgr&) = delete;
    ImportMappingMgr& operator=(const ImportMappingMgr&) = delete;

    Util::Status ReadMappings();
    ImportMapping* GetFirstMapping();
    ImportMapping* GetNextMapping();
    ImportMapping* GetMapping(std::int32_t id);
    int GetMappingCount();
    bool IsNameInUse(const Util::TString<char>* name);
    Util::Status AddMapping(const ImportMapping& mapping, std::int32_t* newId);
    Util::Status DeleteMapping(std::int32_t id);
    Util::Status UpdateMapping(const ImportMapping& mapping);
    void ClearMappings();

private:
    static int WriteMappingHeader(std::int32_t number, const ImportMappingData& mapping);
    ImportMapping* GetNextRealMapping();
    void LoadIfPending();

    std::vector<std::unique_ptr<ImportMapping>> m_slots;
    std::size_t m_cursor = 0;
    std::int32_t m_freeCount = 0;
    bool m_loadPending = true;
    bool m_iterating = false;
};
