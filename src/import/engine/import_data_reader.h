#pragma once

// The reader of one import data file: checks it, works on a private copy while it keeps the file itself locked
// against writers, and hands out one record after another as texts, one a column.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"
#include "src/import/engine/import_error_mgr.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

enum ImportFileType : std::uint32_t
{
    kImportFileNone = 0,
    kImportFileExcel = 1,
    kImportFileDelimited = 2,
};

class ImportDataReader
{
public:
    /// At most this many columns are read; 255 means "no column" in a mapping.
    static constexpr std::size_t kMaxColumns = 256;

    ImportDataReader(const Util::TString<char>* fileName, ImportErrorMgr* errors);
    virtual ~ImportDataReader();
    ImportDataReader(const ImportDataReader&) = delete;
    ImportDataReader& operator=(const ImportDataReader&) = delete;

    virtual Util::Status SetSheetName(const Util::TString<char>* sheet);
    virtual Util::Status GetSheetList(std::vector<std::string>** sheets);
    virtual Util::Status Open() = 0;
    virtual Util::Status ReadNextRecord(std::uint32_t* count) = 0;
    virtual Util::Status ReadHeader(std::uint32_t* count) = 0;
    virtual void Close() = 0;
    virtual std::uint32_t GetRecordCount() = 0;
    static Util::Status CreateImportDataReader(std::unique_ptr<ImportDataReader>& reader, Util::TString<char>* fileName,
                                               ImportErrorMgr* errors);
    static Util::Status ValidateFile(Util::TString<char>* fileName, ImportErrorMgr* errors, ImportFileType* type);

    /// The trimmed text of a column of the current row; null past the row's end.
    const Util::TString<char>* GetValue(std::uint16_t column);
    ImportFileType GetFileType() const { return m_fileType; }
    const Util::TString<char>* GetFileName() const { return m_fileName.get(); }
    bool HasHeaderRow() const { return m_hasHeaderRow; }
    void SetHasHeaderRow(bool hasHeader) { m_hasHeaderRow = hasHeader; }
    void SetFirstDataRowIndex(std::uint32_t index) { m_nextRow = static_cast<std::int32_t>(index) + 1; }
    std::uint32_t GetValueCount() const { return m_valueCount; }

    /// "A" for 1 ... "IV" for 256; false outside 1 to 256 or for a buffer under 3.
    static bool GetColumnLetters(std::uint32_t column, char* buffer, std::size_t size);

protected:
    /// Makes the private copy and takes the lock; 0 or an import error id.
    std::uint16_t MakeTempCopy();
    void RemoveTempCopy();
    void ClearValues();
    int SetDefaultColumnNames(int count);
    Util::Status GetStatusForError(std::uint32_t id);
    const std::filesystem::path* TempPath() const { return m_tempCopy ? &*m_tempCopy : nullptr; }

    std::unique_ptr<Util::TString<char>> m_fileName;
    std::optional<std::filesystem::path> m_tempCopy;
    int m_lockHandle = 0;
    ImportFileType m_fileType = kImportFileNone;
    bool m_hasHeaderRow = true;
    std::uint32_t m_valueCount = 0;
    std::int32_t m_nextRow = 0;
    std::int32_t m_lastRow = 0;
    std::vector<std::unique_ptr<Util::TString<char>>> m_values;
    std::string m_tempExtension;
    ImportErrorMgr* m_errors;
};
