#pragma once

// Formula results, computed when they are asked for and kept until the workbook changes; and the results saved with
// the formulas, so that another reader sees current values without calculating.

#include "office/workbook/cell.h"
#include "office/workbook/cell_reference.h"
#include "office/workbook/formula/evaluator.h"

#include <memory>

namespace Office
{
class Workbook;
class Worksheet;
} // namespace Office

namespace ExcelServer
{

class Calculation
{
public:
    explicit Calculation(Office::Workbook& workbook);
    ~Calculation();

    /// What the cell shows: its constant, or its formula's result; Unknown for a result we can't compute.
    Office::Formula::Value ValueOf(size_t sheet, Office::CellAddress cell);
    /// Drops the results computed so far.
    void Forget();
    /// Stores every formula's result with it. A result we can't compute is stored as none, and the workbook asks to
    /// be calculated when it is opened, so that no reader ever sees a stale value.
    void StoreResults();
    /// Stores with each formula of the sheet's columns first to last the result it gives now, for a caller that
    /// measures what the cells show before the workbook is saved. A result we can't compute keeps what it holds.
    void StoreResultsIn(size_t sheet, int32_t first, int32_t last);

private:
    class Source;
    /// Stores one result; true when it can't be computed here.
    bool StoreResult(size_t index, Office::Worksheet& sheet, int32_t row, Office::Cell& cell);
    /// Stores one result that can be computed here; false when it can't.
    bool StoreKnownResult(size_t index, Office::Worksheet& sheet, int32_t row, Office::Cell& cell);

    Office::Workbook& m_workbook;
    std::unique_ptr<Source> m_source;
    Office::Formula::Evaluator m_evaluator;
};

/// The value as a cell holds it; Unknown gives nothing.
Office::CellValue ToCellValue(const Office::Formula::Value& value);

} // namespace ExcelServer
