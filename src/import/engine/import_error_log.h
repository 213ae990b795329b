#pragma once

// The error log of a run: a comma-separated file of the rows that failed, were skipped or were saved with errors or
// warnings, with the row's values, the errors and the outcome, so that the user can correct and import it again.

#include "include/host/util/tstring.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ImportMapping;
class ImportRecord;

class ImportErrorLog
{
public:
    ImportErrorLog() = default;
    virtual ~ImportErrorLog();
    ImportErrorLog(const ImportErrorLog&) = delete;
    ImportErrorLog& operator=(const ImportErrorLog&) = delete;

    virtual bool InitializeErrorLog(ImportMapping* mapping, char separator);
    virtual bool WriteLine(Util::TString<char>* line);
    virtual bool WriteRecordError(ImportRecord* record, bool partiallyImported, const Util::TString<char>* extraText);
    /// Moves the log to the path, or to one the user chooses; a cancelled choice throws the log away.
    virtual bool FinishErrorLog(const char* path);
    virtual void Discard();

protected:
    const std::vector<Util::TString<char>>& ColumnNames() const { return m_columnNames; }

private:
    void CloseFile();

    int m_file = -1;
    std::optional<std::filesystem::path> m_tempPath;
    ImportMapping* m_mapping = nullptr;
    std::string m_separator;
    std::vector<Util::TString<char>> m_columnNames;
    /// Which of the record's fields have a column in the log: ids the type doesn't know get none.
    std::vector<bool> m_logged;
};
