#pragma once

// The error log of a template import: each row that failed goes into the error workbook, a new workbook made from
// the same template, so that the user corrects it in the layout they know and imports it again.

#include "src/import/engine/import_error_log.h"

#include <cstdint>
#include <vector>

class ExcelWriter;

class ExcelErrorLogger final : public ImportErrorLog
{
public:
    explicit ExcelErrorLogger(ExcelWriter* writer);

    bool InitializeErrorLog(ImportMapping* mapping, char separator) override;
    bool WriteLine(Util::TString<char>* text) override;
    bool WriteRecordError(ImportRecord* record, bool partiallyImported, const Util::TString<char>* extraText) override;
    /// The error workbook stays open for the user.
    bool FinishErrorLog(const char*) override { return true; }
    void Discard() override {}

    /// The records whose row reached the error workbook.
    std::int32_t GetRowsWritten() const { return m_nextRow - m_firstRow - m_rowsLost; }
    /// The records that could not be written there.
    std::int32_t GetRowsLost() const { return m_rowsLost; }

private:
    /// A row that didn't reach the workbook is not counted as written; the user hears of it once.
    void RowLost();

    ExcelWriter* m_writer;
    std::int32_t m_nextRow;
    std::int32_t m_firstRow;
    std::int32_t m_rowsLost = 0;
    std::vector<Util::TString<char>> m_names;
};
