#pragma once

#include "office/workbook/cell.h"
#include "office/workbook/cell_reference.h"
#include "office/workbook/formula/evaluator.h"
#include "office/workbook/workbook.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Office
{

class Workbook;

/// Works out formulas over the workbook's cells. Results are kept until Forget, as after any change.
class WorkbookCalculation : public Formula::CellSource
{
public:
    explicit WorkbookCalculation(Workbook& workbook);
    ~WorkbookCalculation() override;

    /// The cell's value: its constant, or what its formula gives; nothing for a result we can't compute.
    CellValue ValueOf(size_t sheet, CellAddress cell);
    /// Saves with every formula of the changed sheets the result it gives now, or with `FormulaResults::Stored` the
    /// result it holds. A result that can't be computed here is cleared rather than left stale, and the workbook then
    /// asks for a calculation when it is opened.
    void StoreResults(FormulaResults results = FormulaResults::Calculate);
    void Forget();

    int32_t FindSheet(std::string_view name) const override;
    Content Read(int32_t sheet, Formula::Cell cell) const override;
    void ForEach(int32_t sheet, const Formula::Area& area,
                 const std::function<void(Formula::Cell, const Content&)>& visit) const override;

private:
    const Formula::Formula* FormulaFor(int32_t sheet, CellAddress at, const Cell& cell) const;
    const Formula::Formula* Parsed(int32_t sheet, CellAddress at, const std::string& text) const;
    /// Parsed formulas are only needed while a value is worked out; between values they may go, so that a sheet of
    /// many formulas is not held parsed all at once.
    void TrimParsed();

    Workbook& m_workbook;
    Formula::Evaluator m_evaluator;
    /// The formulas of cells that share another cell's formula, moved to their place.
    mutable std::map<std::pair<int32_t, CellAddress>, std::unique_ptr<Formula::Formula>> m_shared;
    mutable std::map<std::pair<int32_t, CellAddress>, std::optional<Formula::Formula>> m_parsed;
    /// Where each shared formula's text is, by sheet and shared index; found once per sheet.
    mutable std::map<std::pair<int32_t, int32_t>, CellAddress> m_masters;
    mutable std::map<int32_t, bool> m_mastersFound;
};

/// Between a computed value and a stored one.
CellValue StoredValue(const Formula::Value& value);
Formula::Value ComputedValue(const CellValue& value);

} // namespace Office
