#pragma once

// Stable identities of a report's cells, kept in the workbook as hidden names LH_<KIND>_<id>, so that a later
// export into the same worksheet finds its header, columns, rows and data again.

#include "include/host/reports/report.h"
#include "include/platform/excel/worksheet.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace ReportDraw
{

enum LHCellNameKind : int
{
    kNameCompany = 0,
    kNameDate = 1,
    kNameTitle = 2,
    kNameSubtitle = 3,
    kNameBasis = 4,
    kNameTime = 5,
    kNameColumn = 6,
    kNameRow = 7,
    kNameFormula = 8,
    kNameDataRowTitle = 9,
    kNameData = 10,
};

/// "LH_COLUMN_1234027".
std::string FormatName(int kind, int64_t number);
/// The kind and id of a name, also one qualified by its sheet ("'Bob's!Q1'!LH_ROW_12"); false for any other text.
bool ParseName(const std::string& name, int& kind, int64_t& id);

/// The report or its definition is missing.
class CLHDataIdentifierDataCreationException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Decides once whether a report's cells can have identities, and gives the id of the cell about to be written.
class CLHDataIdentifier
{
public:
    void Attach(const CReport* report);
    bool IsValid() const { return m_valid; }
    void SetCurrentRow(uint32_t row) { m_currentRow = static_cast<int32_t>(row); }
    void SetRowData(const ReportRowRecord* row) { m_row = row; }
    void SetReportData(const ReportDataRecord* data) { m_data = data; }
    void SetFlag(uint8_t flag) { m_flag = flag; }
    void SetDiscriminator(uint16_t discriminator) { m_discriminator = discriminator; }
    bool GetId(int kind, int64_t& id);
    /// Whether titles of this axis type carry their own ids, so that a title renamed in the sheet is not kept.
    bool IsIdentifiableColumnType(uint32_t axisType) const;
    bool GetName(int kind, std::string& name, int64_t& id);

private:
    void Validate();
    bool ColumnId(int64_t& id) const;
    bool SubColumnId(int64_t& id) const;
    bool RowId(int64_t& id) const;
    bool BuildItemId(const ReportAxisItem& item, uint16_t depth, uint32_t a, uint32_t b, int32_t c, int64_t& id) const;
    bool BuildChainId(const ReportAxisItem& item, uint16_t depth, int64_t& id) const;
    std::string Discriminator() const;

    const CReport* m_report = nullptr;
    const ReportDefTag* m_definition = nullptr;
    const ReportRowRecord* m_row = nullptr;
    const ReportDataRecord* m_data = nullptr;
    uint8_t m_flag = 0;
    uint16_t m_discriminator = 0;
    int32_t m_currentRow = 0;
    int32_t m_lastDataRow = 0;
    bool m_valid = false;
};

/// Adds a hidden name of the worksheet that refers to an R1C1 text ("=R5C1").
void AddHiddenName(const Xl::Worksheet& worksheet, const std::string& name, const std::string& r1c1);

/// Collects cells of one kind into hidden union names (LH_DATA_0, LH_DATA_1, ...), sixteen references each.
class CLhXlCellIdentifier
{
public:
    explicit CLhXlCellIdentifier(int kind) : m_kind(kind) {}
    void AddCell(int32_t row, int32_t column);
    bool Write(const Xl::Worksheet& worksheet);

private:
    std::vector<std::string> m_closed;
    std::string m_open;
    int32_t m_references = 0;
    int m_kind;
};

} // namespace ReportDraw
