/*
 * Lets the formula evaluator work over a workbook's cells and puts the results back into them.
 * ValueOf starts an evaluation; the evaluator asks for cells through Read, ForEach and FindSheet,
 * which hand it either constants or parsed formulas. Parsed formulas, formulas shifted from a
 * shared one and the places of shared texts are cached by sheet index and cell, so Forget has to
 * be called after a change to cells or to the order of sheets. StoreResults runs through the
 * changed worksheets before a save, and drops parsed formulas between cells to bound the memory
 * they take.
 */
#include "office/workbook/workbook_calculation.h"

#include "office/workbook/workbook.h"

#include <array>

namespace Office
{
namespace
{

// Counts parsed and shifted formulas together; see TrimParsed.
constexpr size_t kMostParsed = 4096;

// Read in both directions: StoredValue looks up by code, ComputedValue by stored error.
constexpr std::array<std::pair<Formula::ErrorCode, CellError>, 7> kErrors{{
    {Formula::ErrorCode::Null, CellError::Null},
    {Formula::ErrorCode::DivisionByZero, CellError::Div0},
    {Formula::ErrorCode::Value, CellError::Value},
    {Formula::ErrorCode::Reference, CellError::Ref},
    {Formula::ErrorCode::Name, CellError::Name},
    {Formula::ErrorCode::Number, CellError::Num},
    {Formula::ErrorCode::NotAvailable, CellError::NA},
}};

} // namespace

// A type not listed here gives an empty CellValue, which StoreResults takes as "no result known".
// That is why an empty result must not end up there.
CellValue StoredValue(const Formula::Value& value)
{
    switch (value.type)
    {
    case Formula::Value::Type::Number:
        return value.number;
    case Formula::Value::Type::Text:
        return value.text;
    case Formula::Value::Type::Boolean:
        return value.boolean;
    case Formula::Value::Type::Error:
        for (const auto& [code, error] : kErrors)
            if (code == value.error)
                return error;
        // An error code without an entry in kErrors is stored as the general value error.
        return CellError::Value;
    case Formula::Value::Type::Empty:
        // A formula that yields an empty cell shows 0, so =A1 with A1 empty stores 0.
        return 0.0;
    default:
        return {};
    }
}

Formula::Value ComputedValue(const CellValue& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return Formula::Value::OfNumber(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return Formula::Value::OfText(*text);
    if (const auto* truth = std::get_if<bool>(&value))
        return Formula::Value::OfBoolean(*truth);
    if (const auto* error = std::get_if<CellError>(&value))
    {
        for (const auto& [code, stored] : kErrors)
            if (stored == *error)
                return Formula::Value::OfError(code);
        // A stored error without a counterpart is passed on as unknown, not as some other error.
        return Formula::Value::OfUnknown();
    }
    return {};
}

// The evaluator gets this object as its source of cells, so its questions come back to the
// overrides below.
WorkbookCalculation::WorkbookCalculation(Workbook& workbook) : m_workbook(workbook), m_evaluator(*this) {}
WorkbookCalculation::~WorkbookCalculation() = default;

int32_t WorkbookCalculation::FindSheet(std::string_view name) const
{
    Worksheet* sheet = m_workbook.FindSheet(name);
    // The index can be dereferenced unchecked because the sheet was just found in the same list.
    // Read turns -1 into a reference error, and ForEach visits nothing for it.
    return sheet ? static_cast<int32_t>(*m_workbook.IndexOf(*sheet)) : -1;
}

// Gives the parsed formula of a cell, or null when it has none that can be read. The pointer
// points into m_parsed or m_shared and is valid until TrimParsed or Forget clears them.
const Formula::Formula* WorkbookCalculation::FormulaFor(int32_t sheet, CellAddress at, const Cell& cell) const
{
    Worksheet& owner = m_workbook.Sheet(static_cast<size_t>(sheet));
    const CellFormula& stored = owner.FormulaOf(cell);
    if (!stored.text.empty())
        return Parsed(sheet, at, stored.text);
    if (stored.kind != FormulaKind::Shared)
        return nullptr;
    // A map keeps its elements in place, so this reference survives the insertions made below.
    // When no master is found the entry stays null, and the next call looks again.
    auto& shifted = m_shared[{sheet, at}];
    if (!shifted)
    {
        if (!m_mastersFound[sheet])
        {
            // Scans the whole sheet once for the cells that hold the text of a shared formula. For
            // a shared index that occurs twice, emplace keeps the first cell found.
            m_mastersFound[sheet] = true;
            for (const auto& [index, row] : owner.Cells().Rows())
                for (const Cell& each : row.cells)
                    if (each.kind == CellKind::Formula && owner.FormulaOf(each).kind == FormulaKind::Shared &&
                        !owner.FormulaOf(each).text.empty())
                        m_masters.emplace(std::pair{sheet, owner.FormulaOf(each).sharedIndex},
                                          CellAddress{index, each.column});
        }
        const auto found = m_masters.find({sheet, stored.sharedIndex});
        if (found == m_masters.end())
            return nullptr;
        const CellAddress master = found->second;
        const Cell* holder = owner.Cells().Find(master);
        const Formula::Formula* parsed = holder ? Parsed(sheet, master, owner.FormulaOf(*holder).text) : nullptr;
        if (!parsed)
            return nullptr;
        // Moves the master's formula by the distance between the cells: if B2 holds A1*2, then B5
        // is 3 rows down and 0 columns across and gets A4*2.
        shifted = std::make_unique<Formula::Formula>(parsed->Shifted(at.row - master.row, at.column - master.column));
    }
    return shifted.get();
}

const Formula::Formula* WorkbookCalculation::Parsed(int32_t sheet, CellAddress at, const std::string& text) const
{
    // The key is the cell and not the text, so a formula edited later is still answered with its
    // old parse until Forget.
    auto found = m_parsed.find({sheet, at});
    if (found == m_parsed.end())
    {
        std::optional<Formula::Formula> parsed;
        try
        {
            parsed = Formula::Formula::Parse("=" + text);
        }
        catch (const Formula::FormulaError&)
        {
            // A formula we can't read has no result here; it is calculated when the workbook is opened.
        }
        // A failed parse is kept as an empty optional, so the same text is not parsed again for
        // each reader.
        found = m_parsed.emplace(std::pair{sheet, at}, std::move(parsed)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void WorkbookCalculation::TrimParsed()
{
    // Call this only between evaluations, since clearing the maps invalidates every pointer that
    // FormulaFor has returned. The places of the masters stay, because they are mere addresses and
    // costly to find again.
    if (m_parsed.size() + m_shared.size() < kMostParsed)
        return;
    m_parsed.clear();
    m_shared.clear();
}

Formula::CellSource::Content WorkbookCalculation::Read(int32_t sheet, Formula::Cell cell) const
{
    if (sheet < 0 || static_cast<size_t>(sheet) >= m_workbook.SheetCount())
        return {Formula::Value::OfError(Formula::ErrorCode::Reference)};
    const Worksheet& owner = m_workbook.Sheet(static_cast<size_t>(sheet));
    const CellAddress at{cell.row, cell.column};
    const Cell* found = owner.Cells().Find(at);
    if (!found)
        return {};
    if (found->kind != CellKind::Formula)
        return {ComputedValue(owner.Value(at))};
    Content content;
    content.formula = FormulaFor(sheet, at, *found);
    // A formula that cannot be read is reported as unknown, so that it is not mistaken for an
    // empty cell.
    if (!content.formula)
        content.value = Formula::Value::OfUnknown();
    return content;
}

void WorkbookCalculation::ForEach(int32_t sheet, const Formula::Area& area,
                                  const std::function<void(Formula::Cell, const Content&)>& visit) const
{
    if (sheet < 0 || static_cast<size_t>(sheet) >= m_workbook.SheetCount())
        return;
    const Worksheet& owner = m_workbook.Sheet(static_cast<size_t>(sheet));
    owner.Cells().ForEachIn({{area.firstRow, area.firstColumn}, {area.lastRow, area.lastColumn}},
                            [&](CellAddress at, const Cell& cell) {
                                // Blank cells, which may exist for their format alone, are
                                // skipped. The rest go through Read, so formulas arrive parsed
                                // just as in a single read.
                                if (cell.kind != CellKind::Blank)
                                    visit({at.row, at.column}, Read(sheet, {at.row, at.column}));
                            });
}

CellValue WorkbookCalculation::ValueOf(size_t sheet, CellAddress cell)
{
    return StoredValue(m_evaluator.Evaluate(static_cast<int32_t>(sheet), {cell.row, cell.column}));
}

void WorkbookCalculation::StoreResults(FormulaResults results)
{
    bool unknown = false;
    for (size_t index = 0; index < m_workbook.SheetCount(); ++index)
    {
        Worksheet& sheet = m_workbook.Sheet(index);
        // Unchanged sheets keep the results they have.
        if (!sheet.Changed() || sheet.Kind() != SheetKind::Worksheet)
            continue;
        for (auto& [row, cells] : sheet.Cells().Rows())
            for (const Cell& cell : cells.cells)
            {
                if (cell.kind != CellKind::Formula)
                    continue;
                CellFormula& formula = sheet.FormulaOf(cell);
                // Array and table formulas spread over their ranges: their results are left to a full calculation.
                if (formula.kind == FormulaKind::Array || formula.kind == FormulaKind::DataTable)
                {
                    // Cleared in both modes, even when the caller asked for stored results.
                    formula.cached = std::monostate{};
                    unknown = true;
                    continue;
                }
                if (results == FormulaResults::Calculate)
                {
                    formula.cached = ValueOf(index, {row, cell.column});
                    TrimParsed();
                }
                // One formula without a result is enough to ask for a calculation on opening. With
                // stored results this is the only check made.
                unknown = unknown || std::holds_alternative<std::monostate>(formula.cached);
            }
    }
    if (unknown)
        m_workbook.RequestCalculationOnLoad();
}

void WorkbookCalculation::Forget()
{
    m_evaluator.Forget();
    m_shared.clear();
    m_parsed.clear();
    m_masters.clear();
    m_mastersFound.clear();
}

} // namespace Office
