#include "include/host/settings/db_record.h"

#include "host/settings/session.h"

#include <cstring>
#include <stdexcept>

namespace
{

constexpr std::size_t kShortBytes = 2;
constexpr std::size_t kLongBytes = 4;

std::size_t StoredWidth(const DataDictionaryEntry& entry)
{
    switch (entry.kind)
    {
    case DataListInfo::kText:
        return entry.length;
    case DataListInfo::kShort:
        return kShortBytes;
    case DataListInfo::kLong:
        return kLongBytes;
    default:
        throw std::invalid_argument("unknown data dictionary kind " + std::to_string(entry.kind));
    }
}

Host::Company* OpenCompany()
{
    Host::Session* session = Host::Session::Current();
    return session ? &session->OpenCompany() : nullptr;
}

} // namespace

DataListInfo::DataListInfo(const DataDictionaryEntry* table, std::uint32_t recordSize, std::int32_t)
    : m_recordSize(recordSize)
{
    for (const DataDictionaryEntry* entry = table; entry->kind != 0 || entry->length != 0 || entry->offset != 0;
         ++entry)
    {
        if (entry->offset + StoredWidth(*entry) > recordSize)
            throw std::invalid_argument("a data dictionary field lies outside its record");
        m_entries.push_back(*entry);
    }
}

CompressedRecordBuffer::CompressedRecordBuffer(void* record, const DataListInfo& info, std::int32_t)
    : m_record(static_cast<unsigned char*>(record)), m_info(info)
{
}

// Numbers are stored little-endian, whatever the machine.
std::string CompressedRecordBuffer::Pack() const
{
    std::string bytes;
    for (const DataDictionaryEntry& entry : m_info.Entries())
    {
        const unsigned char* field = m_record + entry.offset;
        if (entry.kind == DataListInfo::kText)
        {
            bytes.append(reinterpret_cast<const char*>(field), entry.length);
            continue;
        }
        std::uint32_t value = 0;
        if (entry.kind == DataListInfo::kShort)
        {
            std::uint16_t shortValue = 0;
            std::memcpy(&shortValue, field, kShortBytes);
            value = shortValue;
        }
        else
            std::memcpy(&value, field, kLongBytes);
        for (std::size_t i = 0; i < StoredWidth(entry); ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

void CompressedRecordBuffer::Unpack(std::string_view stored)
{
    std::size_t at = 0;
    for (const DataDictionaryEntry& entry : m_info.Entries())
    {
        const std::size_t width = StoredWidth(entry);
        if (at + width > stored.size())
            return;
        unsigned char* field = m_record + entry.offset;
        if (entry.kind == DataListInfo::kText)
        {
            std::memcpy(field, stored.data() + at, width);
            if (width > 0)
                field[width - 1] = '\0';
        }
        else
        {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < width; ++i)
                value |= static_cast<std::uint32_t>(static_cast<unsigned char>(stored[at + i])) << (8 * i);
            if (entry.kind == DataListInfo::kShort)
            {
                const auto shortValue = static_cast<std::uint16_t>(value);
                std::memcpy(field, &shortValue, kShortBytes);
            }
            else
                std::memcpy(field, &value, kLongBytes);
        }
        at += width;
    }
}

DBRecord::DBRecord(std::int32_t file, std::int32_t type, std::int32_t number)
    : m_file(file), m_type(type), m_number(number)
{
}

std::int32_t DBRecord::Read(CompressedRecordBuffer& buffer) const
{
    Host::Company* company = OpenCompany();
    const std::optional<std::string> stored = company ? company->ReadRecord(m_file, m_type, m_number) : std::nullopt;
    if (!stored)
        return kDBRecordNotFound;
    buffer.Unpack(*stored);
    return kDBRecordFound;
}

std::int32_t DBRecord::Write(const CompressedRecordBuffer& buffer) const
{
    Host::Company* company = OpenCompany();
    if (!company)
        return kDBRecordNotFound;
    company->WriteRecord(m_file, m_type, m_number, buffer.Pack());
    return kDBRecordFound;
}

DBKey::DBKey(std::int32_t file, std::int32_t type) : m_file(file), m_type(type) {}

std::int32_t DBKey::First(CompressedRecordBuffer& buffer)
{
    Host::Company* company = OpenCompany();
    m_numbers = company ? company->RecordNumbers(m_file, m_type) : std::vector<std::int32_t>{};
    m_next = 0;
    return Step(buffer);
}

std::int32_t DBKey::Next(CompressedRecordBuffer& buffer)
{
    return Step(buffer);
}

std::int32_t DBKey::Step(CompressedRecordBuffer& buffer)
{
    while (m_next < m_numbers.size())
    {
        m_number = m_numbers[m_next++];
        if (DBRecord(m_file, m_type, m_number).Read(buffer) == kDBRecordFound)
            return kDBRecordFound;
    }
    return kDBRecordNotFound;
}
