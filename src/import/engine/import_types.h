#pragma once

// The two sides of an import: the columns of the data file, and the importable lists with their target fields.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"

#include <cstdint>
#include <memory>
#include <vector>

class ImportDataReader;

using ImportTypeId = std::uint16_t;

namespace ImportTypes
{
inline constexpr ImportTypeId kCustomer = 1;
inline constexpr ImportTypeId kVendor = 2;
inline constexpr ImportTypeId kItem = 3;
inline constexpr ImportTypeId kAccount = 4;
inline constexpr ImportTypeId kVendorItem = 5;
/// The message table of the type names.
inline constexpr std::uint16_t kTypeNameTable = 2001;
} // namespace ImportTypes

class ImportField
{
public:
    ImportField(std::uint16_t id, const char* name) : m_id(id), m_name(name) {}
    virtual ~ImportField() = default;

    std::uint16_t GetId() const { return m_id; }
    const Util::TString<char>& GetName() const { return m_name; }

private:
    std::uint16_t m_id;
    Util::TString<char> m_name;
};

/// The columns of the data file, named by its header row or "Column A" ...
class ImportExternalFieldMgr
{
public:
    ImportExternalFieldMgr(ImportDataReader& reader, std::uint16_t count);

    const ImportField* GetFirstField();
    const ImportField* GetNextField();
    const ImportField* GetFieldById(std::uint16_t id) const;
    void SetMaxId(std::uint16_t id);
    std::size_t Count() const { return m_fields.size(); }

private:
    std::vector<std::unique_ptr<ImportField>> m_fields;
    std::size_t m_cursor = 0;
    std::uint16_t m_cursorIndex = 0;
    std::uint16_t m_columnCount = 0;
    std::uint16_t m_iterationLimit = 0;
};

/// Appends the letters of a column counted from 0: 0 A, 25 Z, 26 AA, 255 IV.
void AppendColumnLetters(std::uint16_t id, Util::TString<char>& text);

class ImportType
{
public:
    explicit ImportType(ImportTypeId id);
    virtual ~ImportType() = default;
    ImportType(const ImportType&) = delete;
    ImportType& operator=(const ImportType&) = delete;

    static Util::Status CreateImportType(ImportTypeId id, std::unique_ptr<ImportType>* type);

    virtual std::size_t GetFieldCount() const { return m_fields.size(); }
    virtual int GetCustomFieldCount() const { return 0; }
    virtual bool IsCustomField(std::uint16_t) const { return false; }
    virtual int GetCustomFieldIndex(std::uint16_t) const { return 0; }
    virtual bool IsRequiredField(const ImportField* field) const = 0;
    /// The type's field ids in order, ending with 0.
    virtual const std::uint16_t* GetFieldIdList() const = 0;
    virtual std::uint16_t GetFieldNameTableId() const = 0;
    virtual Util::Status BuildFields();

    const ImportField* GetFieldById(std::uint16_t id) const;
    const ImportField* GetFieldAt(int index) const;
    ImportTypeId GetId() const { return m_id; }
    const Util::TString<char>& GetName() const { return m_name; }

protected:
    std::vector<std::unique_ptr<ImportField>> m_fields;
    ImportTypeId m_id;
    Util::TString<char> m_name;
};

class ImportTypeMgr
{
public:
    ImportTypeMgr();

    ImportType* GetFirstType();
    ImportType* GetNextType();
    ImportType* GetTypeAt(std::uint16_t index) const;

private:
    std::vector<std::unique_ptr<ImportType>> m_types;
    std::size_t m_cursor = 0;
};
