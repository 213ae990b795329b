#pragma once

// The user's own formulas in a worksheet that is exported again. Before the new report is drawn they are collected
// with the cells they refer to and where those stood in the old report, and cleared; after drawing they are written
// back where their rows and columns went, with their references moved along. What can't be carried over is marked,
// and the marks become notes on the copy of the old sheet.

#include "include/platform/excel/application.h"
#include "include/platform/excel/worksheet.h"
#include "src/frame/excelhelper/format_info.h"
#include "src/reportdraw/lhexcel/cell_identity.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ReportDraw
{

/// What the formula binder asks about the old report's layout and the new one's. The column and row binders know it.
class FormulaLayout
{
public:
    virtual ~FormulaLayout() = default;

    // The old report.
    /// The id of the old report column at a sheet column; -1 when none.
    virtual int64_t ColumnIdAt(int32_t oldColumn) const = 0;
    /// The highest sheet column that held an old column title; 0 when none did.
    virtual int32_t HighestOldColumn() const = 0;
    /// The id of the old report row at a sheet row; -1 when none.
    virtual int64_t RowIdAt(int32_t oldRow) const = 0;
    /// The old sheet row of a row id; -1 when it had none.
    virtual int32_t OldRow(int64_t id) const = 0;
    /// The nearest old report rows with an id above and below a sheet row. Outputs that no row sets keep their values.
    virtual void FindNeighbourRows(int32_t row, int64_t& idAbove, int32_t& distanceAbove, int64_t& idBelow,
                                   int32_t& distanceBelow) const = 0;
    virtual bool IsDataRow(int32_t row) const = 0;
    /// Whether a data row lies in [first, last).
    virtual bool HasDataRowIn(int32_t first, int32_t last) const;
    /// The last row of the old report; 0 when it had none.
    virtual int32_t LargestOldRow() const = 0;

    // The new report.
    /// The new sheet column of a column id; -1 when the new report doesn't draw it.
    virtual int32_t NewColumn(int64_t id) const = 0;
    /// Where an old sheet column stands after the columns inserted and deleted for the new report.
    virtual int32_t ShiftedColumn(int32_t column) const = 0;
    /// The new sheet row of a row id; -1 when the new report doesn't draw it.
    virtual int32_t NewRow(int64_t id) const = 0;
    /// The smallest new row of any row id below this id's new row; -1 when there is none.
    virtual int32_t NextNewRow(int64_t id) const = 0;
    virtual int32_t LargestNewRow() const = 0;
};

/// What the formula binder needs of the drawer that owns it.
class FormulaBinderOwner
{
public:
    virtual ~FormulaBinderOwner() = default;

    virtual Xl::Application FormulaApplication() const = 0;
    virtual Xl::Worksheet TargetWorksheet() const = 0;
    /// The copy of the old sheet that receives the notes; empty when none was made.
    virtual Xl::Worksheet FormulaLogSheet() const = 0;
    /// The sheet that explains the notes; empty when there is none.
    virtual Xl::Worksheet FormulaAlertSheet() const = 0;
    /// Throws the integer 1 when the user has cancelled.
    virtual void PollCancel() = 0;
    virtual const FormulaLayout& Layout() const = 0;
};

/// Why a position, or a formula, can't be carried over.
enum FormulaProblem : int
{
    kProblemUnplacedUserRow = 0,
    kProblemRowGone = 1,
    kProblemColumnGone = 2,
    kProblemRowAboveGone = 3,
    kProblemBeyondBlock = 4,
    kProblemRangeEndBeyondBlock = 5,
    kProblemWriteFailed = 6,
    kProblemNoReferenceLeft = 7,
    kProblemNoPlace = 8,
};
inline constexpr int kFlagCount = 9;

/// What was changed to carry a position, or a formula, over.
enum FormulaAdjustment : int
{
    kAdjustmentReferenceDropped = 1,
    kAdjustmentRangeEndMoved = 2,
    kAdjustmentRowMovedUp = 8,
};

/// One position of the old sheet: a formula's own cell, or a cell that a formula refers to.
struct LhXlCellInfo
{
    std::string address;
    bool columnAbsolute = false;
    std::string newAddress;
    bool rowAbsolute = false;
    std::string columnLetters;
    int32_t oldRow = 0;
    int32_t assignedNewRow = 0;
    int64_t columnId = -1;
    int64_t rowId = -1;
    int64_t aboveId = -1;
    int32_t aboveDistance = 0;
    int64_t belowId = -1;
    bool belowReport = false;
    /// Above the old report's first row, among its header and titles, which stay where they are.
    bool aboveReport = false;
    int32_t distanceToLastRow = 0;
    bool rightOfReport = false;
    /// Inside the old report's rows, but on a row of the user's.
    bool userRow = false;
    /// In a user row followed by data rows before the next report row, or with no report row below.
    bool dataBlock = false;
    uint16_t problems = 0;
    uint16_t adjustments = 0;

    bool HasProblem() const { return problems != 0; }
    bool HasAdjustment() const { return adjustments != 0; }
    int LowestProblem() const;
};

/// One reference inside a formula: a cell, or a range of two.
struct LhXlReferenceInfo
{
    std::string token;
    LhXlCellInfo first;
    LhXlCellInfo second;
};

/// One formula of the user's.
struct LhXlFormulaInfo
{
    std::string formula;
    std::string rewritten;
    std::vector<LhXlReferenceInfo> references;
    LhXlCellInfo cell;
    LHExcelFormatInfo format;
};

class CLhXlFormulaBinder
{
public:
    explicit CLhXlFormulaBinder(FormulaBinderOwner& owner);

    void Reset();
    /// Notes a cell that holds one of the report's own formulas.
    void AddFormulaCell(int32_t row, int32_t column);
    /// Names the report's own formula cells, so that an update tells them from the user's.
    bool WriteFormulaNames();
    /// Collects the user's formulas from the target worksheet and clears their cells.
    void Read();
    /// Puts the formulas back where their rows and columns went. Runs once, however often it is called.
    bool Write();
    /// Whether some formula could not be carried over as it was, so that the copy of the old sheet must stay.
    bool HasWork() const;
    /// Puts the saved format back on the user's formulas from this row down, after the rows below the report were
    /// given the general format.
    void RestoreFormatsFrom(int32_t firstRow);
    /// The rows inserted for the user's own rows.
    int32_t InsertedRowCount() const { return static_cast<int32_t>(m_placedRows.size()); }
    const std::vector<LhXlFormulaInfo>& Formulas() const { return m_formulas; }

    // The steps of Read.
    void FillCellInfo(LhXlCellInfo& cell) const;
    void ParseFormulaReferences(LhXlFormulaInfo& record) const;
    void ParseReference(LhXlReferenceInfo& reference) const;

    // The steps of Write.
    void PlaceFormulaCells();
    int32_t LookupPlacedRow(int32_t oldRow, int& reason) const;
    void InsertUserRow(int32_t newRow, int32_t oldRow);
    int32_t ComputeNewColumn(LhXlCellInfo& cell);
    int32_t ComputeNewRow(LhXlCellInfo& cell, bool strict);
    int32_t ComputeRowInBlock(LhXlCellInfo& cell, bool strict);
    void RecordRowResult(int32_t row, LhXlCellInfo& cell, int reason);
    void SetProblem(LhXlCellInfo& cell, int bit);
    void SetAdjustment(LhXlCellInfo& cell, int bit);
    void RewriteFormula(LhXlFormulaInfo& record);
    bool RewriteReference(LhXlFormulaInfo& record, size_t index, std::string& newText, bool& goOn);
    static void ReplaceReference(const LhXlReferenceInfo& reference, const std::string& newText, std::string& formula,
                                 size_t& position);
    static std::string FormatReference(LhXlCellInfo& cell, int32_t column, int32_t row);
    void PlaceFormula(LhXlFormulaInfo& record);
    void WriteFormulaCell(LhXlFormulaInfo& record);

    // The notes on the copy of the old sheet.
    void WriteComments(const Xl::Worksheet& logSheet, const Xl::Worksheet& alertSheet);
    void BuildFormulaComment(const LhXlFormulaInfo& record, const Xl::Worksheet& logSheet);
    void BuildReferenceComment(const LhXlFormulaInfo& record, const Xl::Worksheet& logSheet);
    static int GetReferenceDetails(const LhXlFormulaInfo& record, std::string& out);
    static int GetCellDetails(const LhXlCellInfo& cell, std::string& out);
    static int GetAdjustmentDetails(const LhXlCellInfo& cell, std::string& out);
    static void AddCellComment(const Xl::Worksheet& logSheet, const std::string& address, int32_t colorIndex,
                               const std::string& text, int lines);

private:
    /// A row of the new report moved down by the user rows inserted at or above it.
    int32_t AdjustForInsertedRows(int32_t row) const;

    FormulaBinderOwner& m_owner;
    std::vector<LhXlFormulaInfo> m_formulas;
    /// Old sheet row of a user's row: the new sheet row inserted for it.
    std::map<int32_t, int32_t> m_placedRows;
    /// The new rows of m_placedRows, ascending.
    std::vector<int32_t> m_insertedRows;
    /// Old sheet row of a user's row that got no row: the problem that kept it out.
    std::map<int32_t, int> m_unplacedRows;
    int m_formulaReason = 0;
    int m_referenceReason = 0;
    bool m_written = false;
    CLhXlCellIdentifier m_reportFormulas{kNameFormula};
};

} // namespace ReportDraw
