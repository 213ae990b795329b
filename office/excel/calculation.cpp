/*
 * Computes formula results and saves them beside the formulas. Reads run from the evaluator
 * through Source, which turns stored cells into formula values or parsed formulas; results run
 * back through ToCellValue into the formula's cached value. StoreResults and StoreResultsIn both
 * walk formula cells and share StoreKnownResult, but treat a result that comes out Unknown
 * differently. The evaluator keeps what it has computed, so after a change to the cells Forget has
 * to come before values are read or stored again.
 */
#include "office/excel/calculation.h"

#include "office/workbook/workbook.h"

#include <array>

namespace ExcelServer
{

namespace
{

using Office::Formula::ErrorCode;
using Office::Formula::Value;

struct ErrorPair
{
    Office::CellError cell;
    ErrorCode formula;
};

// Searched in both directions, so an error kind needs its row here to survive the trip. Without
// one, a cell error reads as Unknown and a formula error is stored as the cell error Value.
constexpr std::array kErrors{
    ErrorPair{Office::CellError::Null, ErrorCode::Null},
    ErrorPair{Office::CellError::Div0, ErrorCode::DivisionByZero},
    ErrorPair{Office::CellError::Value, ErrorCode::Value},
    ErrorPair{Office::CellError::Ref, ErrorCode::Reference},
    ErrorPair{Office::CellError::Name, ErrorCode::Name},
    ErrorPair{Office::CellError::Num, ErrorCode::Number},
    ErrorPair{Office::CellError::NA, ErrorCode::NotAvailable},
};

Value FromCellValue(const Office::CellValue& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return Value::OfNumber(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return Value::OfText(*text);
    if (const auto* boolean = std::get_if<bool>(&value))
        return Value::OfBoolean(*boolean);
    if (const auto* error = std::get_if<Office::CellError>(&value))
    {
        for (const ErrorPair& pair : kErrors)
            if (pair.cell == *error)
                return Value::OfError(pair.formula);
        // An error without a row counts as not computable rather than passing for some other
        // error.
        return Value::OfUnknown();
    }
    return {};
}

} // namespace

// Turns a result into what a formula's cache can hold. The fallbacks matter: an error without a
// row in kErrors still shows as an error, and Unknown falls out of the switch to the default
// CellValue.
Office::CellValue ToCellValue(const Value& value)
{
    switch (value.type)
    {
    case Value::Type::Number:
        return value.number;
    case Value::Type::Text:
        return value.text;
    case Value::Type::Boolean:
        return value.boolean;
    case Value::Type::Error:
        for (const ErrorPair& pair : kErrors)
            if (pair.formula == value.error)
                return pair.cell;
        return Office::CellError::Value;
    case Value::Type::Empty:
        // A formula whose result is an empty cell shows 0, not a blank.
        return 0.0;
    case Value::Type::Unknown:
        break;
    }
    return {};
}

/// The workbook's cells as evaluation reads them.
class Calculation::Source : public Office::Formula::CellSource
{
public:
    explicit Source(Office::Workbook& workbook) : m_workbook(workbook) {}

    // Gives -1 for a name the workbook doesn't have. The index is dereferenced unchecked because
    // the sheet was just found in this same workbook.
    int32_t FindSheet(std::string_view name) const override
    {
        Office::Worksheet* sheet = m_workbook.FindSheet(name);
        return sheet ? static_cast<int32_t>(*m_workbook.IndexOf(*sheet)) : -1;
    }

    // A cell that isn't stored reads as empty content. The sheet must be a real index: the -1 of
    // FindSheet would become a huge number in the cast.
    Content Read(int32_t sheet, Office::Formula::Cell cell) const override
    {
        Office::Worksheet& worksheet = m_workbook.Sheet(static_cast<size_t>(sheet));
        const Office::Cell* stored = worksheet.Cells().Find({cell.row, cell.column});
        return stored ? ContentOf(worksheet, *stored) : Content{};
    }

    void ForEach(int32_t sheet, const Office::Formula::Area& area,
                 const std::function<void(Office::Formula::Cell, const Content&)>& visit) const override
    {
        Office::Worksheet& worksheet = m_workbook.Sheet(static_cast<size_t>(sheet));
        const Office::CellRange range{{area.firstRow, area.firstColumn}, {area.lastRow, area.lastColumn}};
        worksheet.Cells().ForEachIn(range, [&](Office::CellAddress address, Office::Cell& stored) {
            const Content content = ContentOf(worksheet, stored);
            // Cells that are stored but blank are passed over. A formula that can't be parsed is
            // still visited, since its value is Unknown and not Empty.
            if (content.formula || content.value.type != Value::Type::Empty)
                visit({address.row, address.column}, content);
        });
    }

private:
    // Gives either a parsed formula, whose value is left for the evaluator to work out, or a
    // constant. What `aux` means depends on the kind: a truth value, a key into the sheet's
    // strings, or an error code, so it must be read under the matching case.
    static Content ContentOf(Office::Worksheet& worksheet, const Office::Cell& stored)
    {
        Content content;
        switch (stored.kind)
        {
        case Office::CellKind::Formula:
            content.formula = worksheet.ParsedFormulaOf(stored);
            // Unknown rather than empty, so that a formula that can't be parsed isn't taken for a
            // blank cell.
            if (!content.formula)
                content.value = Value::OfUnknown();
            break;
        case Office::CellKind::Number:
            content.value = Value::OfNumber(stored.number);
            break;
        case Office::CellKind::Boolean:
            content.value = Value::OfBoolean(stored.aux != 0);
            break;
        case Office::CellKind::Text:
            content.value = Value::OfText(std::string(worksheet.Strings().Text(stored.aux)));
            break;
        case Office::CellKind::Error:
            content.value = FromCellValue(Office::CellValue(static_cast<Office::CellError>(stored.aux)));
            break;
        case Office::CellKind::Blank:
            break;
        }
        return content;
    }

    Office::Workbook& m_workbook;
};

// The evaluator is given the source by dereferencing m_source, so m_source has to stay declared
// before m_evaluator in the class: members are initialised in that order.
Calculation::Calculation(Office::Workbook& workbook)
    : m_workbook(workbook), m_source(std::make_unique<Source>(workbook)), m_evaluator(*m_source)
{
}

// Defined here, where Source is complete, because the unique_ptr must be able to delete it.
Calculation::~Calculation() = default;

Value Calculation::ValueOf(size_t sheet, Office::CellAddress cell)
{
    return m_evaluator.Evaluate(static_cast<int32_t>(sheet), {cell.row, cell.column});
}

void Calculation::Forget()
{
    m_evaluator.Forget();
}

void Calculation::StoreResults()
{
    bool unknown = false;
    for (size_t index = 0; index < m_workbook.SheetCount(); ++index)
    {
        Office::Worksheet& sheet = m_workbook.Sheet(index);
        if (sheet.Kind() != Office::SheetKind::Worksheet)
            continue;
        // StoreResult stands on the left of the `||` so that it runs for each formula; the other
        // way round, the first unknown result would stop the storing of those after it.
        for (auto& [row, cells] : sheet.Cells().Rows())
            for (Office::Cell& cell : cells.cells)
                if (cell.kind == Office::CellKind::Formula)
                    unknown = StoreResult(index, sheet, row, cell) || unknown;
    }
    if (unknown)
        m_workbook.RequestCalculationOnLoad();
}

bool Calculation::StoreResult(size_t index, Office::Worksheet& sheet, int32_t row, Office::Cell& cell)
{
    if (StoreKnownResult(index, sheet, row, cell))
        return false;
    // A sheet that nothing touched keeps what it was saved with; the request to calculate covers it.
    if (sheet.Changed())
        sheet.FormulaOf(cell).cached = {};
    return true;
}

// Covers all rows of the columns, counted from 1. The outcome of StoreKnownResult is dropped: an
// unknown result neither clears the cache nor asks for a calculation on load, as StoreResults
// would.
void Calculation::StoreResultsIn(size_t index, int32_t first, int32_t last)
{
    Office::Worksheet& sheet = m_workbook.Sheet(index);
    sheet.Cells().ForEachIn({{1, first}, {Office::kMaxRows, last}}, [&](Office::CellAddress at, Office::Cell& cell) {
        if (cell.kind == Office::CellKind::Formula)
            StoreKnownResult(index, sheet, at.row, cell);
    });
}

// The cell must be a formula cell, as its cache is reached through FormulaOf.
bool Calculation::StoreKnownResult(size_t index, Office::Worksheet& sheet, int32_t row, Office::Cell& cell)
{
    const Value value = ValueOf(index, {row, cell.column});
    if (value.type == Value::Type::Unknown)
        return false;
    Office::CellValue result = ToCellValue(value);
    // Storing only on a difference keeps an unaffected sheet unmarked: a cached 5 that is computed
    // as 5 again changes nothing, while 6 is stored and marks the sheet. A change of type counts
    // too, such as the number 1 against the text "1".
    if (sheet.FormulaOf(cell).cached != result)
    {
        // A result that follows a change elsewhere makes its sheet one to write again, so that it is never stale.
        sheet.FormulaOf(cell).cached = std::move(result);
        sheet.MarkChanged();
    }
    return true;
}

} // namespace ExcelServer
