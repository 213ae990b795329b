// The text of formula cells, from the host's descriptions of what a total depends on.

#include "src/reportdraw/lhexcel/formulas.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using ReportDraw::BuildFormula;
using ReportDraw::FormulaGeometry;

struct Part
{
    std::int32_t column;
    std::int32_t row;
    FormulaOperator op = kFormulaSum;
    std::uint8_t group = 0;
};

struct Case
{
    const char* what;
    std::vector<Part> parts;
    std::uint8_t vertical = 1;
    std::uint8_t horizontal = 0;
    std::uint8_t pair = 0;
    std::uint8_t jump = 0;
    const char* expected; // nullptr: no formula, the host's figure is written
};

/// The description of a case, with its components linked in order.
struct Description
{
    explicit Description(const Case& c)
    {
        for (const Part& part : c.parts)
            components.push_back({part.column, part.row, nullptr, part.op, part.group});
        for (size_t i = 0; i + 1 < components.size(); ++i)
            components[i].next = &components[i + 1];
        formula.componentCount = static_cast<std::int32_t>(components.size());
        formula.first = components.empty() ? nullptr : components.data();
        formula.vertical = c.vertical;
        formula.horizontal = c.horizontal;
        formula.pair = c.pair;
        formula.jump = c.jump;
    }
    std::vector<FormulaComponentType> components;
    ReportCellFormulaType formula;
};

FormulaGeometry OneSheet()
{
    FormulaGeometry geometry;
    geometry.firstDataColumn = 2;
    geometry.firstDataRow = 7;
    return geometry;
}

TEST(Formulas, OnOneSheet)
{
    const Case cases[] = {
        {"a single cell", {{2, 5}}, 0, 0, 0, 0, "=C12"},
        {"a run of rows", {{1, 0}, {1, 1}, {1, 2}}, 1, 0, 0, 0, "=ROUND(SUM(B7:B9),5)"},
        {"a cell taken off", {{1, 0}, {1, 1, kFormulaNone, 1}}, 1, 0, 0, 0, "=ROUND(B7-B8,5)"},
        // A range holds cells of one sign only, so that the result is the host's total.
        {"signs that alternate", {{1, 0}, {1, 1, kFormulaSum, 1}, {1, 2}}, 1, 0, 0, 0, "=ROUND(B7-B8+B9,5)"},
        {"a run taken off",
         {{1, 0}, {1, 1, kFormulaSum, 1}, {1, 2, kFormulaSum, 1}},
         1,
         0,
         0,
         0,
         "=ROUND(B7-SUM(B8:B9),5)"},
        {"a first cell taken off", {{1, 0, kFormulaSum, 1}, {1, 1}}, 1, 0, 0, 0, "=ROUND(-B7+B8,5)"},
        {"a run of columns", {{1, 3}, {2, 3}, {3, 3}}, 0, 1, 0, 0, "=ROUND(SUM(B10:D10),5)"},
        {"a ratio of a pair",
         {{1, 0, kFormulaRatio}, {2, 0, kFormulaRatio}},
         0,
         1,
         1,
         0,
         "=ROUND(IF(C7=0, 0, B7/C7),5)"},
        {"a change of a pair",
         {{1, 0, kFormulaRelativeChange}, {2, 0}},
         0,
         1,
         1,
         0,
         "=ROUND(IF(B7=0, IF(C7=0, 0, SIGN(-C7)), IF(C7=0, SIGN(B7), (B7-C7)/ABS(C7))),5)"},
        {"a jump from one row to a later one", {{1, 0}, {1, 4}}, 1, 0, 0, 1, "=ROUND(SUM(B7:B11),5)"},
        {"a pair without its second cell", {{1, 0, kFormulaRatio}}, 0, 1, 1, 0, nullptr},
        {"a jump without a next cell", {{1, 0}}, 1, 0, 0, 1, nullptr},
        {"no components", {}, 1, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        Description description(c);
        const auto formula = BuildFormula(description.formula, OneSheet());
        if (c.expected)
            EXPECT_EQ(formula.value_or("(none)"), c.expected) << c.what;
        else
            EXPECT_FALSE(formula) << c.what << ": " << formula.value_or("");
    }
}

TEST(Formulas, AScaledFigureInARowOfPercentagesIsTheHostsFigure)
{
    Description description(Case{"", {{1, 0, kFormulaScaled}, {2, 0}}, 0, 1, 1, 0, nullptr});
    FormulaGeometry geometry = OneSheet();
    EXPECT_EQ(BuildFormula(description.formula, geometry).value_or(""), "=ROUND(IF(ISNUMBER(C7), B7*C7, B7),5)");
    geometry.rowHasPercent = true;
    EXPECT_FALSE(BuildFormula(description.formula, geometry));
}

TEST(Formulas, InAnUpdateReferencesSkipTheUsersColumnsAmongTheReports)
{
    // The user keeps a column of their own (C) between report columns 1 and 2, so those stand in B and D on.
    FormulaGeometry geometry = OneSheet();
    geometry.sheetColumnOf = [&](std::int32_t column) {
        return geometry.firstDataColumn - 1 + column + (column >= 2 ? 1 : 0);
    };
    Description across(Case{"", {{1, 3}, {2, 3}, {3, 3}}, 0, 1, 0, 0, nullptr});
    EXPECT_EQ(BuildFormula(across.formula, geometry).value_or(""), "=ROUND(B10+SUM(D10:E10),5)");
    Description down(Case{"", {{2, 0}, {2, 1}}, 1, 0, 0, 0, nullptr});
    EXPECT_EQ(BuildFormula(down.formula, geometry).value_or(""), "=ROUND(SUM(D7:D8),5)");
}

TEST(Formulas, AcrossSheetsEveryReferenceNamesItsSheetInQuotes)
{
    FormulaGeometry geometry = OneSheet();
    geometry.lastUsableRow = 16; // ten rows a sheet
    geometry.severalSheets = true;
    geometry.sheetNames = {"S1", "Bob's 2024", "S3"};
    std::vector<Part> parts;
    for (int row = 0; row <= 28; ++row)
        parts.push_back({1, row});
    Description description(Case{"", parts, 1, 0, 0, 0, nullptr});
    EXPECT_EQ(BuildFormula(description.formula, geometry).value_or(""),
              "=ROUND(SUM('S1'!B7:B16,'Bob''s 2024'!B7:B16,'S3'!B7:'S3'!B15),5)");
    Description single(Case{"", {{1, 12}}, 0, 0, 0, 0, nullptr});
    EXPECT_EQ(BuildFormula(single.formula, geometry).value_or(""), "='Bob''s 2024'!B9");

    // A sheet that is not made yet can't be named: the host's figure stands instead.
    geometry.sheetNames.resize(1);
    EXPECT_FALSE(BuildFormula(single.formula, geometry));
}

TEST(Formulas, ColumnsThatStandApartAreTakenWhereTheyStand)
{
    const Case cases[] = {
        {"a run of rows", {{3, 0}, {3, 1}}, 1, 0, 0, 0, nullptr},
        {"a run of columns", {{1, 3}, {2, 3}, {3, 3}}, 0, 1, 0, 0, nullptr},
        {"a difference of two columns", {{1, 0, kFormulaDifference}, {2, 0, kFormulaNone}}, 0, 1, 0, 0, nullptr},
        {"a ratio of a pair", {{1, 0, kFormulaRatio}, {3, 0, kFormulaRatio}}, 0, 1, 1, 0, nullptr},
    };
    struct Layout
    {
        const char* what;
        std::vector<std::int32_t> columns; // the sheet column of each data column, from 1
        std::int32_t step;
        std::vector<const char*> expected;
    };
    // Spaced, each data column has an empty spacer after it, which a sum across a row may run over. An update
    // keeps the columns where it found them, and whatever lies between them may be the user's.
    const Layout layouts[] = {
        {"spaced",
         {2, 4, 6},
         2,
         {"=ROUND(SUM(F7:F8),5)", "=ROUND(SUM(B10:F10),5)", "=ROUND((B7-D7),5)", "=ROUND(IF(F7=0, 0, B7/F7),5)"}},
        {"kept apart by an update",
         {2, 4, 5},
         1,
         {"=ROUND(SUM(E7:E8),5)", "=ROUND(B10+SUM(D10:E10),5)", "=ROUND(B7-D7,5)", "=ROUND(IF(E7=0, 0, B7/E7),5)"}},
    };
    for (const Layout& layout : layouts)
    {
        FormulaGeometry geometry = OneSheet();
        geometry.sheetColumnOf = [&](std::int32_t column) { return layout.columns.at(column - 1); };
        geometry.columnStep = layout.step;
        for (std::size_t i = 0; i < std::size(cases); ++i)
        {
            Description description(cases[i]);
            EXPECT_EQ(BuildFormula(description.formula, geometry).value_or("(none)"), layout.expected[i])
                << layout.what << ": " << cases[i].what;
        }
    }
}

} // namespace
