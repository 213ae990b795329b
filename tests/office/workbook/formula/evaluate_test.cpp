/*
 * Checks the formula evaluator against a small workbook held in memory. The evaluator asks the
 * workbook for cells, sheets and names through the CellSource interface, and computes a formula
 * cell when its value is needed. Results fall into three groups: values, Excel errors, and Unknown
 * for what the evaluator declines to decide. Computed cells are kept, so a test that changes a
 * cell after it has been used must call Forget before it asks again.
 */
#include "office/workbook/formula/evaluator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Office::Formula;

namespace
{

// A workbook of two sheets, "Sheet1" (0) and "P&L" (1), whose cells are set by A1 text.
class Sheets : public CellSource
{
public:
    // The address must be valid A1 text, as the parse result is used unchecked; of a range just
    // the top left cell is set. The null formula marks the cell as a constant.
    void Set(std::string_view address, Value value, int32_t sheet = 0)
    {
        const Area area = *ParseArea(address);
        m_cells[{sheet, area.firstRow, area.firstColumn}] = Content{std::move(value), nullptr};
    }

    void SetFormula(std::string_view address, std::string_view text, int32_t sheet = 0)
    {
        const Area area = *ParseArea(address);
        // The formula lives behind its own pointer, so the raw pointer stored in the cell stays
        // valid when the vector grows.
        m_formulas.push_back(std::make_unique<Formula>(Formula::Parse(text)));
        m_cells[{sheet, area.firstRow, area.firstColumn}] = Content{{}, m_formulas.back().get()};
    }

    // A workbook-level name; "Nowhere" is known to be missing, other names the workbook doesn't say.
    void SetName(std::string_view name, std::string_view text)
    {
        // topLevelUnion accepts a list such as =Sheet1!$B$3:$B$4,Sheet1!$C$4 without parentheses
        // around it.
        m_formulas.push_back(std::make_unique<Formula>(Formula::Parse(text, {.topLevelUnion = true})));
        m_names[std::string(name)] = m_formulas.back().get();
    }

    // Gives three different answers: Missing, which makes =Nowhere+1 a #NAME? error; a default
    // Name for "can't say", which ends as Unknown; and Defined. A name qualified by a sheet gets
    // the second answer even when the bare name is defined.
    Name FindName(int32_t, std::string_view qualifier, std::string_view name) const override
    {
        if (name == "Nowhere")
            return {Name::Found::Missing};
        const auto found = m_names.find(std::string(name));
        if (!qualifier.empty() || found == m_names.end())
            return {};
        return {Name::Found::Defined, found->second, -1};
    }

    int32_t FindSheet(std::string_view name) const override
    {
        return SameSheetName(name, "Sheet1") ? 0 : SameSheetName(name, "P&L") ? 1 : -1;
    }

    // A cell that was never set reads as blank, so =A8&"x" gives "x".
    Content Read(int32_t sheet, Cell cell) const override
    {
        const auto found = m_cells.find({sheet, cell.row, cell.column});
        return found == m_cells.end() ? Content{} : found->second;
    }

    void ForEach(int32_t sheet, const Area& area, const std::function<void(Cell, const Content&)>& visit) const override
    {
        // The keys are ordered by sheet, row and column, so the walk starts at the area's first
        // row and ends at the first key past its last row or on another sheet. Columns are
        // filtered on the way: B3:C4 visits B3, C3, B4, C4. Cells never set aren't visited, which
        // keeps =SUM(B:B) short.
        for (auto it = m_cells.lower_bound({sheet, area.firstRow, 0});
             it != m_cells.end() && std::get<0>(it->first) == sheet && std::get<1>(it->first) <= area.lastRow; ++it)
        {
            const auto [itemSheet, row, column] = it->first;
            if (column >= area.firstColumn && column <= area.lastColumn)
                visit({row, column}, it->second);
        }
    }

private:
    // Sheet, row, column: ForEach depends on this order of the key.
    std::map<std::tuple<int32_t, int32_t, int32_t>, Content> m_cells;
    // Owns the formulas that m_cells and m_names point to. Nothing is removed from it, even when a
    // cell or name is set again.
    std::vector<std::unique_ptr<Formula>> m_formulas;
    std::map<std::string, const Formula*> m_names;
};

Value Number(double number)
{
    return Value::OfNumber(number);
}

Value Text(std::string text)
{
    return Value::OfText(std::move(text));
}

Value Error(ErrorCode code)
{
    return Value::OfError(code);
}

// Texts are shown in quotes, so a failure tells the text "7" from the number 7. Numbers show six
// decimals, so two that differ by less can look the same.
std::string Show(const Value& value)
{
    switch (value.type)
    {
    case Value::Type::Empty:
        return "(empty)";
    case Value::Type::Number:
        return std::to_string(value.number);
    case Value::Type::Text:
        return '"' + value.text + '"';
    case Value::Type::Boolean:
        return value.boolean ? "TRUE" : "FALSE";
    case Value::Type::Error:
        return std::string(ErrorText(value.error));
    default:
        return "(unknown)";
    }
}

class Evaluation : public testing::Test
{
protected:
    Evaluation()
    {
        // The cells cover the kinds of operand: numbers, a text, a boolean, a numeric text in C3,
        // a zero divisor in C4 and an error in C5. B3 differs between the sheets, so reading the
        // wrong sheet changes the result.
        m_sheets.Set("B3", Number(10));
        m_sheets.Set("B4", Number(2.5));
        m_sheets.Set("B5", Text("note"));
        m_sheets.Set("B6", Value::OfBoolean(true));
        m_sheets.Set("C3", Text("7"));
        m_sheets.Set("C4", Number(0));
        m_sheets.Set("C5", Error(ErrorCode::NotAvailable));
        m_sheets.Set("B3", Number(100), 1);
    }

    // Evaluates the text as if it stood in A20 of Sheet1, a cell outside the ranges that the
    // formulas read.
    Value Evaluate(std::string_view text) { return m_evaluator.Evaluate(Formula::Parse(text), 0, {20, 1}); }

    // Declared before the evaluator, which is built on it.
    Sheets m_sheets;
    Evaluator m_evaluator{m_sheets};
};

struct EvaluationCase
{
    std::string_view formula;
    Value expected;
};

} // namespace

TEST_F(Evaluation, ComputesOperatorsAndFunctionsAsExcel)
{
    // Several rules differ from common expectations. Unary minus binds tighter than a power, so
    // -2^2 is 4, and powers group from the left, so 2^3^2 is 64. SUM skips texts and booleans in
    // cells, so B3:B6 gives 10+2.5, but counts them when written as arguments: 12.5+3+1 is 16.5.
    // With two errors the left one wins. ROUND takes halves away from zero and treats 2.675 as the
    // decimal it shows.
    const EvaluationCase cases[] = {
        {"=1+2*3", Number(7)},
        {"=-2^2", Number(4)},
        {"=2^3^2", Number(64)},
        {"=50%*B3", Number(5)},
        {"=+A8", Number(0)},
        {"=A8", Number(0)},
        {"=B3+C3", Number(17)},
        {"=B3+B6", Number(11)},
        {"=B3&\"x\"&B4&B6", Text("10x2.5TRUE")},
        {"=(0.1+0.2)&\"\"", Text("0.3")},
        {"=A8&\"x\"", Text("x")},
        {"=A8=0", Value::OfBoolean(true)},
        {"=A8=\"\"", Value::OfBoolean(true)},
        {"=\"abc\"=\"ABC\"", Value::OfBoolean(true)},
        {"=1<\"a\"", Value::OfBoolean(true)},
        {"=\"z\"<TRUE", Value::OfBoolean(true)},
        {"=B3/C4", Error(ErrorCode::DivisionByZero)},
        {"=B5+1", Error(ErrorCode::Value)},
        {"=C5+1/0", Error(ErrorCode::NotAvailable)},
        {"=1/0+C5", Error(ErrorCode::DivisionByZero)},
        {"=SUM(B3:B6)", Number(12.5)},
        {"=SUM(B3:C4)", Number(12.5)},
        {"=SUM(B3:B4,\"3\",TRUE,,A8)", Number(16.5)},
        {"=SUM(C3)", Number(0)},
        {"=SUM(B3:C5)", Error(ErrorCode::NotAvailable)},
        {"=SUM(\"x\")", Error(ErrorCode::Value)},
        {"=SUM((B3,B4))", Number(12.5)},
        {"=SUM(D:D)", Number(0)},
        {"=SUM(B:B)", Number(12.5)},
        {"=ROUND(2.675,2)", Number(2.68)},
        {"=ROUND(-2.5,0)", Number(-3)},
        {"=ROUND(1234.5,-2)", Number(1200)},
        {"=ROUND(B4,)", Number(3)},
        {"=ROUND(0.1+0.2,5)", Number(0.3)},
        {"=IF(C4=0, 0, B3/C4)", Number(0)},
        {"=IF(B3, \"yes\")", Text("yes")},
        {"=IF(C4, \"yes\")", Value::OfBoolean(false)},
        {"=IF(C4,1,)", Number(0)},
        {"=IF(\"true\",1,2)", Number(1)},
        {"=IF(B5,1,2)", Error(ErrorCode::Value)},
        {"=IF(C5,1,2)", Error(ErrorCode::NotAvailable)},
        {"=SUM(IF(B6,B3:B4,C3))", Number(12.5)},
        {"=ABS(-B3)+SIGN(-B4)+SIGN(C4)", Number(9)},
        {"=ISNUMBER(B3)", Value::OfBoolean(true)},
        {"=ISNUMBER(C3)", Value::OfBoolean(false)},
        {"=ISNUMBER(C5)", Value::OfBoolean(false)},
        {"=ISNUMBER(A8)", Value::OfBoolean(false)},
        {"='P&L'!B3+Sheet1!B3", Number(110)},
        {"=#REF!+1", Error(ErrorCode::Reference)},
        {"=#REF!B3+1", Error(ErrorCode::Reference)},
        {"=0^0", Error(ErrorCode::Number)},
        {"=(-8)^0.5", Error(ErrorCode::Number)},
        {"=ROUND(IF(B3=0, IF(B4=0, 0, SIGN(-B4)), IF(B4=0, SIGN(B3), (B3-B4)/ABS(B4))),5)", Number(3)},
    };
    for (const auto& item : cases)
        EXPECT_EQ(Evaluate(item.formula), item.expected) << item.formula << " gave " << Show(Evaluate(item.formula));
}

TEST_F(Evaluation, WhatCantBeComputedHereIsUnknown)
{
    // Unknown is a result apart from Excel's errors: =Gone!B3 must not turn into #REF!. Rate is
    // unknown here because this test sets no names. An unknown condition makes the whole IF
    // unknown, unlike an unknown in the branch not taken.
    const std::string_view cases[] = {
        "=VLOOKUP(1,B3:C4,2)", // a function that isn't ours
        "=[1]Sheet1!A1",       // another workbook
        "=Gone!B3",            // a sheet that isn't there
        "=Rate*2",             // a defined name
        "=B3:B4+1",            // a range as a value
        "=SUM(B3:B4 B3)",      // an intersection
        "=SUM({1,2})",         // an array constant
        "=\"03/15/2024\"+1",   // a text that Excel may read as a date
        "=0.1+0.2-0.3",        // rounding noise that Excel may show as 0
        "=1E-20&\"\"",         // a number whose text Excel writes in its own way
        "=ROUND(1)",           // too few arguments
        "=IF(VLOOKUP(1,B3:C4,2),1,2)",
        "=\"a-b\"<\"a b\"", // an order of texts that depends on Excel's collation
    };
    for (const auto text : cases)
        EXPECT_EQ(Evaluate(text).type, Value::Type::Unknown) << text << " gave " << Show(Evaluate(text));
    // An unknown value in a branch that isn't taken does no harm.
    EXPECT_EQ(Evaluate("=IF(B3>0, 1, VLOOKUP(1,B3:C4,2))"), Number(1));
}

TEST_F(Evaluation, FormulaCellsAreComputedWhenAskedAndKept)
{
    m_sheets.SetFormula("D3", "=B3*2");
    m_sheets.SetFormula("D4", "=D3+1");
    m_sheets.SetFormula("D5", "=SUM(D3:D4)");
    // Cells are given as row and column, so this is D5. Asking for it first makes the evaluator
    // work out D3 as 20 and D4 as 21 on the way.
    EXPECT_EQ(m_evaluator.Evaluate(0, {5, 4}), Number(41));
    EXPECT_EQ(m_evaluator.Evaluate(0, {4, 4}), Number(21));
    // Results are kept until the workbook changes.
    m_sheets.Set("B3", Number(1));
    EXPECT_EQ(m_evaluator.Evaluate(0, {5, 4}), Number(41));
    // Changing the source tells the evaluator nothing; Forget drops the kept results. With B3 at
    // 1, D3 is 2, D4 is 3 and D5 is 5.
    m_evaluator.Forget();
    EXPECT_EQ(m_evaluator.Evaluate(0, {5, 4}), Number(5));
}

TEST_F(Evaluation, CircularReferencesAreUnknown)
{
    // E1 and E2 need each other, and E3 lies in its own range. E4 is outside the loop but reads
    // E1, and multiplying by 0 doesn't make an unknown value known.
    m_sheets.SetFormula("E1", "=E2+1");
    m_sheets.SetFormula("E2", "=E1+1");
    m_sheets.SetFormula("E3", "=SUM(E1:E3)");
    m_sheets.SetFormula("E4", "=E1*0+5");
    EXPECT_EQ(m_evaluator.Evaluate(0, {1, 5}).type, Value::Type::Unknown);
    EXPECT_EQ(m_evaluator.Evaluate(0, {3, 5}).type, Value::Type::Unknown);
    EXPECT_EQ(m_evaluator.Evaluate(0, {4, 5}).type, Value::Type::Unknown);
}

TEST_F(Evaluation, LongChainsOfCellsNeedNoRecursion)
{
    constexpr int32_t kLength = 100000;
    m_sheets.Set("F1", Number(1));
    for (int32_t row = 2; row <= kLength; ++row)
        m_sheets.SetFormula("F" + std::to_string(row), "=F" + std::to_string(row - 1) + "+1");
    m_sheets.SetFormula("G1", "=SUM(F1:F" + std::to_string(kLength) + ")");
    // The last cell is asked first, while nothing is computed yet, so the whole chain is pending
    // at once; one nested call per cell could exhaust the stack.
    EXPECT_EQ(m_evaluator.Evaluate(0, {kLength, 6}), Number(kLength));
    // The cast comes before the multiplication because 100000 * 100001 doesn't fit in 32 bits.
    EXPECT_EQ(m_evaluator.Evaluate(0, {1, 7}), Number(static_cast<double>(kLength) * (kLength + 1) / 2));
}

TEST_F(Evaluation, LongChainsThroughRangesNeedNoRecursion)
{
    constexpr int32_t kLength = 100000;
    m_sheets.Set("H1", Number(1));
    // Each cell reaches the one above through a function's reference argument instead of an
    // operator, and the 1 from H1 passes down unchanged.
    for (int32_t row = 2; row <= kLength; ++row)
        m_sheets.SetFormula("H" + std::to_string(row), "=SUM(H" + std::to_string(row - 1) + ")");
    EXPECT_EQ(m_evaluator.Evaluate(0, {kLength, 8}), Number(1));
}

TEST_F(Evaluation, DefinedNamesGiveWhatTheirTextGives)
{
    // Rate is 10 and Half 0.5, which gives 5; Total joins a range and a cell, 10+2.5+0. Loop
    // refers to itself and has to end as Unknown, not run forever.
    m_sheets.SetName("Rate", "=Sheet1!$B$3");
    m_sheets.SetName("Total", "=Sheet1!$B$3:$B$4,Sheet1!$C$4");
    m_sheets.SetName("Half", "=0.5");
    m_sheets.SetName("Loose", "=B3");
    m_sheets.SetName("Loop", "=Loop+1");
    EXPECT_EQ(Evaluate("=Rate*Half"), Number(5));
    EXPECT_EQ(Evaluate("=SUM(Total)"), Number(12.5));
    EXPECT_EQ(Evaluate("=Nowhere+1"), Error(ErrorCode::Name));
    // A workbook-level name without a sheet in its references points to no sheet we know.
    EXPECT_EQ(Evaluate("=Loose").type, Value::Type::Unknown);
    EXPECT_EQ(Evaluate("=Loop").type, Value::Type::Unknown);
    // Rate is defined, but FindName gives no answer for a name with a sheet before it.
    EXPECT_EQ(Evaluate("=Sheet1!Rate").type, Value::Type::Unknown);
}

TEST_F(Evaluation, DeepFormulasNeedNoRecursion)
{
    // A level takes eight characters, so the text is 8003 long with "=" and B4, close to Excel's
    // limit of 8192.
    constexpr int kDepth = 1000; // as deep as the longest formula allows
    std::string text = "=";
    // Each level nests a call, a minus and a parenthesis. ABS undoes the minus of its own level,
    // so the value stays 2.5 at every depth.
    for (int i = 0; i < kDepth; ++i)
        text += "ABS(-(";
    text += "B4";
    for (int i = 0; i < kDepth; ++i)
        text += "))";
    EXPECT_EQ(Evaluate(text), Number(2.5));
}
