#pragma once

// The rows of the preview's list: one per preview record (or per record with errors), with its status and name.
// The list draws them on demand, so a file of any length costs one small entry per row.

#include "include/host/util/status.h"
#include "include/host/util/tstring.h"

#include <cstdint>
#include <vector>

class ImportManager;
class ImportPreviewForm;
class ImportRecord;

enum PreviewRowStatus : std::uint32_t
{
    kPreviewRowOk = 0,
    kPreviewRowError = 1,
    kPreviewRowEmpty = 2,
};

struct PreviewRow
{
    PreviewRowStatus status = kPreviewRowOk;
    Util::TString<char> name;
    std::uint32_t recordIndex = 0;
};

class PreviewRowList
{
public:
    PreviewRowList(ImportManager& manager, ImportPreviewForm& form) : m_manager(&manager), m_form(&form) {}

    /// Rebuilds the rows from the preview records: every record (filter 0) or those with errors (filter 1).
    Util::Status Build(std::int32_t filter);
    /// Checks the selected row's record again after a correction, and follows its status and name.
    Util::Status RecheckSelectedRow();

    std::uint32_t GetErrorCount() const { return m_errorCount; }
    std::size_t GetRowCount() const { return m_rows.size(); }
    const PreviewRow* GetRow(std::int64_t index) const;
    /// The preview record of the row, or null.
    ImportRecord* GetRecord(std::int64_t index) const;
    std::int32_t GetSelectedRow() const { return m_selectedRow; }
    void SetSelectedRow(std::int32_t row) { m_selectedRow = row; }

private:
    /// The field that names a record of the mapping's type; 0 for a type without one.
    std::uint16_t GetNameFieldId() const;
    Util::TString<char> NameOf(ImportRecord& record, std::uint16_t nameField) const;
    static PreviewRowStatus StatusOf(ImportRecord& record);

    std::uint32_t m_errorCount = 0;
    ImportManager* m_manager;
    std::vector<PreviewRow> m_rows;
    ImportPreviewForm* m_form;
    std::int32_t m_selectedRow = -1;
};
