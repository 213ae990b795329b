#pragma once

// Fixed-layout records that the host keeps in the open company file for a module, by database file, record type
// and record number. A module describes its record with a data dictionary; only the fields it lists are stored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What a read or a step answers when it found a record.
inline constexpr std::int32_t kDBRecordFound = 100;
/// What it answers when there is none, or no company file is open.
inline constexpr std::int32_t kDBRecordNotFound = 0;

/// One field of a record: its kind (1 a text of `length` bytes, 2 a 16-bit number, 14 a 32-bit number) and where it
/// lies. A table of entries ends with one of all zeros.
struct DataDictionaryEntry
{
    std::uint16_t kind;
    std::uint16_t length;
    std::uint16_t offset;
};

class DataListInfo
{
public:
    static constexpr std::uint16_t kText = 1;
    static constexpr std::uint16_t kShort = 2;
    static constexpr std::uint16_t kLong = 14;

    DataListInfo(const DataDictionaryEntry* table, std::uint32_t recordSize, std::int32_t errorChecking);

    const std::vector<DataDictionaryEntry>& Entries() const { return m_entries; }
    std::uint32_t RecordSize() const { return m_recordSize; }

private:
    std::vector<DataDictionaryEntry> m_entries;
    std::uint32_t m_recordSize;
};

/// A record in memory, seen through its dictionary: the listed fields, one after the other, are what is stored.
class CompressedRecordBuffer
{
public:
    CompressedRecordBuffer(void* record, const DataListInfo& info, std::int32_t flags);

    std::string Pack() const;
    /// Fills the listed fields from stored bytes. Fields that the bytes don't reach keep what they hold.
    void Unpack(std::string_view stored);

private:
    unsigned char* m_record;
    const DataListInfo& m_info;
};

class DBRecord
{
public:
    DBRecord(std::int32_t file, std::int32_t type, std::int32_t number);

    std::int32_t Read(CompressedRecordBuffer& buffer) const;
    std::int32_t Write(const CompressedRecordBuffer& buffer) const;

private:
    std::int32_t m_file;
    std::int32_t m_type;
    std::int32_t m_number;
};

/// Walks the stored records of one type in the order of their numbers.
class DBIterator
{
public:
    /// The number of the record at which the walk stands.
    std::int32_t GetRecNum() const { return m_number; }

protected:
    std::int32_t m_number = 0;
};

class DBKey : public DBIterator
{
public:
    DBKey(std::int32_t file, std::int32_t type);

    /// Reads the first record into the buffer.
    std::int32_t First(CompressedRecordBuffer& buffer);
    /// Reads the next one.
    std::int32_t Next(CompressedRecordBuffer& buffer);

private:
    std::int32_t Step(CompressedRecordBuffer& buffer);

    std::int32_t m_file;
    std::int32_t m_type;
    std::vector<std::int32_t> m_numbers;
    std::size_t m_next = 0;
};
