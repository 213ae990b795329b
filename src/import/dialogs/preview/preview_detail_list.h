#pragma once

// The details table of the preview: for each mapped field of the record shown, the field, the file's column, the
// value and its error. The rows stay while records of the same mapping are shown; only the value and the error
// change from one record to the next.

#include "include/host/util/tstring.h"

#include <cstdint>
#include <vector>

class ImportExternalFieldMgr;
class ImportManager;
class ImportRecord;

struct PreviewDetailRow
{
    Util::TString<char> field;
    Util::TString<char> fileColumn;
    Util::TString<char> data;
    Util::TString<char> error;
};

class PreviewDetailList
{
public:
    PreviewDetailList(std::uint32_t mapping, ImportManager& manager, ImportExternalFieldMgr* columns)
        : m_mapping(mapping), m_manager(&manager), m_columns(columns)
    {
    }

    /// Shows the current record: 0, or 1 when the mapping's import type could not be made.
    int Fill();
    void Clear() { m_rows.clear(); }

    void SetCurrentRecord(ImportRecord* record) { m_currentRecord = record; }
    ImportRecord* GetCurrentRecord() const { return m_currentRecord; }
    std::size_t GetRowCount() const { return m_rows.size(); }
    PreviewDetailRow* GetRow(std::uint32_t index);

private:
    void RenewValues();

    std::vector<PreviewDetailRow> m_rows;
    ImportRecord* m_currentRecord = nullptr;
    std::uint32_t m_mapping;
    ImportManager* m_manager;
    ImportExternalFieldMgr* m_columns;
};
