/*
 * Walks a linked list of components and appends each run of them to one string as Excel formula
 * text. Each step places the run's two ends on the sheet, then adds either a range with the sign
 * that joins it to the next, or a template that replaces everything written so far. A description
 * that can't be expressed is thrown as Refused and leaves as an empty optional. ROUND( is opened
 * and closed in different methods, so both ends must change together.
 */
#include "src/reportdraw/lhexcel/formulas.h"

#include "src/reportdraw/lhexcel/cell_address.h"

#include <stdexcept>

namespace ReportDraw
{

namespace
{

constexpr int kDecimals = 5;

/// A description that has no formula; the cell gets the host's value.
struct Refused : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A cell of the formula on its sheet.
struct SheetCell
{
    int32_t sheet = 0; // 0-based data sheet
    int32_t column = 0;
    int32_t row = 0;
};

class FormulaBuilder
{
public:
    FormulaBuilder(const ReportCellFormulaType& description, const FormulaGeometry& geometry)
        : m_d(description), m_g(geometry)
    {
    }

    // With rows 7 and 8 in the total's sign group and row 10 in another, all of them vertical sums
    // in column B, the text is "=ROUND(SUM(B7:B8)-B10,5)". A single component gets no ROUND.
    std::string Build()
    {
        const FormulaComponentType* first = m_d.first;
        m_fixedColumn = SheetColumn(*first);
        m_fixedRow = first->row;
        m_text = "=";
        if (m_d.componentCount > 1)
            m_text += "ROUND(";
        // This sign covers the first range only; AddRange writes the sign before each later one.
        if (m_d.signGroup != first->signGroup)
            m_text += "-";
        // AddRangeFrom moves c to the last component it used, so c->next is the first one not yet
        // written.
        for (const FormulaComponentType* c = first; c; c = c->next)
            if (!AddRangeFrom(c))
                break;
        if (m_d.componentCount > 1)
            m_text += "," + std::to_string(kDecimals) + ")";
        return m_text;
    }

private:
    int32_t SheetColumn(const FormulaComponentType& c) const
    {
        return m_g.sheetColumnOf ? m_g.sheetColumnOf(c.column) : m_g.firstDataColumn - 1 + c.column;
    }

    /// The cell of a component, kept in the first component's column (vertical) or row (horizontal).
    SheetCell CellOf(const FormulaComponentType& c) const
    {
        const int32_t column = m_d.vertical ? m_fixedColumn : SheetColumn(c);
        const int32_t reportRow = (!m_d.vertical && m_d.horizontal) ? m_fixedRow : c.row;
        // Report rows count from 0 across all sheets. With data in rows 7 to 65536 a sheet holds
        // 65530 of them, so report row 65530 is row 7 of sheet 1.
        const int32_t perSheet = m_g.RowsPerSheet();
        return {reportRow / perSheet, column, m_g.firstDataRow + reportRow % perSheet};
    }

    std::string Reference(const SheetCell& cell) const
    {
        if (!m_g.severalSheets)
            return CellText(cell.column, cell.row);
        if (cell.sheet >= static_cast<int32_t>(m_g.sheetNames.size()))
            throw Refused("a sheet that is not listed yet");
        return QuotedSheetName(m_g.sheetNames[cell.sheet]) + "!" + CellText(cell.column, cell.row);
    }

    /// Whether `next` continues the range that began with `start` and now ends at `last`.
    bool Continues(const FormulaComponentType& start, const FormulaComponentType& last,
                   const FormulaComponentType& next) const
    {
        // Only a component of the range's own sign joins it, so that the range's sign holds for each of its cells.
        if (next.signGroup != start.signGroup || (next.op != start.op && next.op != kFormulaNone))
            return false;
        // Rows are compared by report row, so a run may cross from one sheet to the next;
        // Separator then splits it.
        if (m_d.vertical)
            return next.row == last.row + 1;
        // Neighbours in the report must also be columnStep apart on the sheet: with a step of 1,
        // columns at 3 and 5 stay separate references.
        return m_d.horizontal && next.column == last.column + 1 &&
               SheetColumn(next) - SheetColumn(last) == m_g.columnStep;
    }

    /// Adds the range that starts at `c` (and moves `c` to its last component); false ends the walk.
    bool AddRangeFrom(const FormulaComponentType*& c)
    {
        const FormulaComponentType& start = *c;
        const SheetCell startCell = CellOf(start);
        const std::string range1 = Reference(startCell);
        const FormulaOperator op = start.op;
        bool grown = false;
        // A jump takes the next component as the range's end without asking Continues, so the rows
        // between need not be listed.
        if (m_d.vertical && m_d.jump)
        {
            if (!c->next)
                throw Refused("a jump without a next component");
            c = c->next;
            grown = true;
        }
        else
        {
            while (c->next && Continues(start, *c, *c->next))
            {
                c = c->next;
                grown = true;
            }
        }
        // A pair whose first component didn't grow into a range takes the next component as its
        // second reference, and the walk ends there.
        if (!m_d.pair || grown)
        {
            const SheetCell endCell = CellOf(*c);
            AddRange(range1, grown ? Reference(endCell) : std::string(), startCell, endCell, op, *c);
            return true;
        }
        if (!c->next)
            throw Refused("a pair without a second component");
        const SheetCell endCell = CellOf(*c->next);
        AddRange(range1, Reference(endCell), startCell, endCell, op, *c->next);
        return false;
    }

    void AddRange(const std::string& a, const std::string& b, const SheetCell& startCell, const SheetCell& endCell,
                  FormulaOperator op, const FormulaComponentType& last)
    {
        // Templates come first because they discard the text so far, including a leading minus.
        if (AddTemplate(a, b, op))
            return;
        const bool oriented = m_d.vertical || m_d.horizontal;
        const bool due = (op == kFormulaSum || op == kFormulaDifference) && oriented && !b.empty();
        if (due)
            m_text += op == kFormulaSum ? "SUM(" : "(";
        m_text += a;
        if (!b.empty())
        {
            m_text += Separator(op, due, startCell, endCell);
            m_text += b;
            if (due)
                m_text += ")";
        }
        if (last.next && (last.op == kFormulaSum || last.op == kFormulaDifference))
        {
            // The sign depends on both operator and group: a sum followed by the total's own group
            // gives "+", by another group "-"; a difference gives the reverse.
            const bool sameGroup = last.next->signGroup == m_d.signGroup;
            m_text += (last.op == kFormulaSum) == sameGroup ? "+" : "-";
        }
    }

    std::string Separator(FormulaOperator op, bool sumOpened, const SheetCell& startCell, const SheetCell& endCell)
    {
        switch (op)
        {
        case kFormulaDifference:
            return "-";
        case kFormulaProduct:
            return "*";
        case kFormulaSum:
            if (!m_d.vertical)
                return m_d.horizontal ? ":" : "+";
            if (sumOpened && startCell.sheet != endCell.sheet)
                return SheetRangeList(startCell, endCell);
            return ":";
        default:
            return "";
        }
    }

    /// A vertical sum that runs over several data sheets: each sheet's part of it.
    std::string SheetRangeList(const SheetCell& startCell, const SheetCell& endCell) const
    {
        // From Sheet1!B10 to Sheet3!B20, with data in rows 7 to 65536, this yields ":B65536,",
        // then Sheet2's full B7:B65536, then Sheet3's B7 and a colon. The caller has already
        // written the first reference and appends the last.
        const std::string c = ColumnLetters(startCell.column);
        const std::string r1 = std::to_string(m_g.firstDataRow);
        const std::string rl = std::to_string(m_g.lastUsableRow);
        std::string list = ":" + c + rl + ",";
        for (int32_t sheet = startCell.sheet + 1; sheet < endCell.sheet; ++sheet)
            list += QuotedSheetName(m_g.sheetNames.at(sheet)) + "!" + c + r1 + ":" + c + rl + ",";
        return list + QuotedSheetName(m_g.sheetNames.at(endCell.sheet)) + "!" + ColumnLetters(endCell.column) + r1 +
               ":";
    }

    bool AddTemplate(const std::string& a, const std::string& b, FormulaOperator op)
    {
        const bool isTemplate =
            op == kFormulaRelativeChange || op == kFormulaRatio || op == kFormulaShare || op == kFormulaScaled;
        if (!isTemplate)
            return false;
        if (b.empty())
            throw Refused("a template without its second reference");
        // Each template leaves its ROUND( open for Build to close with the decimals.
        switch (op)
        {
        // For a = 120 and b = 100 this gives 0.2. A zero on one side gives 1 or -1 by sign instead
        // of a division by zero: a = 0 and b = 100 gives -1.
        case kFormulaRelativeChange:
            m_text = "=ROUND(IF(" + a + "=0, IF(" + b + "=0, 0, SIGN(-" + b + ")), IF(" + b + "=0, SIGN(" + a + "), (" +
                     a + "-" + b + ")/ABS(" + b + ")))";
            break;
        case kFormulaRatio:
            m_text = "=ROUND(IF(" + b + "=0, 0, " + a + "/" + b + ")";
            break;
        // Unlike the ratio, a nonzero figure over a zero base counts as 1, not 0.
        case kFormulaShare:
            m_text = "=ROUND(IF(" + b + "=0, IF(" + a + "=0, 0, 1), " + a + "/" + b + ")";
            break;
        default:
            if (m_g.rowHasPercent)
                throw Refused("a scaled figure in a row of percentages");
            // When b holds text or is empty, a stands unscaled.
            m_text = "=ROUND(IF(ISNUMBER(" + b + "), " + a + "*" + b + ", " + a + ")";
            break;
        }
        return true;
    }

    // Both are references, so the builder must not outlive BuildFormula's arguments; it exists
    // there only as a temporary.
    const ReportCellFormulaType& m_d;
    const FormulaGeometry& m_g;
    int32_t m_fixedColumn = 0;
    int32_t m_fixedRow = 0;
    std::string m_text;
};

} // namespace

std::optional<std::string> BuildFormula(const ReportCellFormulaType& description, const FormulaGeometry& geometry)
{
    // Build dereferences the first component without a check, so this test must come before it.
    if (description.componentCount <= 0 || !description.first)
        return std::nullopt;
    try
    {
        return FormulaBuilder(description, geometry).Build();
    }
    catch (const Refused&)
    {
        return std::nullopt;
    }
}

} // namespace ReportDraw
