#pragma once

// A comma-separated file: one record a line; a field that begins with a double quote may hold the delimiter, and a
// doubled quote inside a field is one quote.

#include "src/import/engine/import_data_reader.h"

#include <cstdio>

class ImportDelimitedDataReader final : public ImportDataReader
{
public:
    /// Lines longer than this are refused as unreadable data rather than read into memory.
    static constexpr std::size_t kMaxLineBytes = 16 * 1024 * 1024;

    ImportDelimitedDataReader(const Util::TString<char>* fileName, ImportErrorMgr* errors, char delimiter);
    ~ImportDelimitedDataReader() override;

    Util::Status Open() override;
    Util::Status ReadNextRecord(std::uint32_t* count) override;
    Util::Status ReadHeader(std::uint32_t* count) override;
    void Close() override;
    std::uint32_t GetRecordCount() override;

    /// Turns a line into the values; returns their number.
    int ParseRecord(const std::string& line, bool defaultNames);

private:
    static constexpr std::uint32_t kUnknownCount = 0xFFFFFFFF;

    std::uint16_t ReadLine(std::string& line);
    std::uint32_t EstimateRecordCount();
    void CloseStream();
    /// Reads the next chunk of the stream into the buffer; false at the end.
    bool Refill();
    /// Where the next byte lies in the stream.
    long Position() const;
    void AppendField(std::string_view field, int& column, bool defaultNames);
    std::uint16_t OpenStream(const std::filesystem::path& file);

    char m_delimiter;
    std::FILE* m_stream = nullptr;
    bool m_open = false;
    std::uint32_t m_recordCount = kUnknownCount;
    static constexpr std::size_t kReadChunk = 1 << 16;
    std::vector<char> m_buffer;
    std::size_t m_bufferAt = 0;
    std::size_t m_bufferEnd = 0;
    // Kept from row to row, so that reading a row allocates nothing once the first has been read.
    std::string m_line;
    std::vector<std::string_view> m_pieces;
    std::string m_joined;
    std::string m_unquoted;
};

/// Valid UTF-8 as it is; any other text read as Windows-1252.
std::string AsUtf8(std::string text);
