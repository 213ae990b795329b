#include "office/workbook/formula/formula.h"

#include <gtest/gtest.h>

using namespace Office::Formula;

namespace
{

using Kind = SheetChange::Kind;

struct AdjustCase
{
    std::string_view before;
    SheetChange change;
    std::string_view after;
};

// The formulas stand on Sheet1.
std::string Adjusted(std::string_view text, const SheetChange& change, const ParseOptions& options = {})
{
    Formula formula = Formula::Parse(text, options);
    formula.Adjust(change, "Sheet1");
    return formula.Text();
}

} // namespace

TEST(FormulaAdjust, ReferencesFollowInsertedAndDeletedRows)
{
    const AdjustCase cases[] = {
        // Insert inside a range: it grows; before it: it moves; after it or at its end + 1: it stays.
        {"=SUM(B3:B40)", {Kind::InsertRows, "Sheet1", 10, 2}, "=SUM(B3:B42)"},
        {"=SUM(B3:B40)", {Kind::InsertRows, "Sheet1", 3, 1}, "=SUM(B4:B41)"},
        {"=SUM(B3:B40)", {Kind::InsertRows, "Sheet1", 41, 1}, "=SUM(B3:B40)"},
        {"=SUM(B3:B40)+$C$50", {Kind::InsertRows, "Sheet1", 2, 1}, "=SUM(B4:B41)+$C$51"},
        // Delete a referenced row: the cell is gone; a range shrinks, and goes only when all of it is deleted.
        {"=B5+B6", {Kind::DeleteRows, "Sheet1", 5, 1}, "=#REF!+B5"},
        {"=SUM(B3:B10)", {Kind::DeleteRows, "Sheet1", 3, 2}, "=SUM(B3:B8)"},
        {"=SUM(B3:B10)", {Kind::DeleteRows, "Sheet1", 9, 5}, "=SUM(B3:B8)"},
        {"=SUM(B3:B10)", {Kind::DeleteRows, "Sheet1", 2, 10}, "=SUM(#REF!)"},
        {"=Sheet1!B5*2", {Kind::DeleteRows, "Sheet1", 5, 1}, "=Sheet1!#REF!*2"},
        // A union loses its dead members one by one.
        {"=SUM((B5,B7,B9))", {Kind::DeleteRows, "Sheet1", 7, 1}, "=SUM((B5,#REF!,B8))"},
        // Whole columns don't change with rows; whole rows do.
        {"=SUM(D:D)+SUM(5:6)", {Kind::InsertRows, "Sheet1", 1, 3}, "=SUM(D:D)+SUM(8:9)"},
        {"=SUM($5:$5)", {Kind::DeleteRows, "Sheet1", 5, 1}, "=SUM(#REF!)"},
        // Columns.
        {"=SUM(B3:D3)+$F$1", {Kind::InsertColumns, "Sheet1", 3, 1}, "=SUM(B3:E3)+$G$1"},
        {"=B3+C3+D:D", {Kind::DeleteColumns, "Sheet1", 3, 1}, "=B3+#REF!+C:C"},
        {"=SUM(12:12)", {Kind::InsertColumns, "Sheet1", 1, 1}, "=SUM(12:12)"},
        // A range that runs to the last row keeps its end there; a cell pushed off the sheet is gone.
        {"=SUM(A5:A1048576)", {Kind::InsertRows, "Sheet1", 2, 1}, "=SUM(A6:A1048576)"},
        {"=A1048576", {Kind::InsertRows, "Sheet1", 2, 1}, "=#REF!"},
        // Another sheet's references stay; that sheet's change moves only its own.
        {"=B5+Data!B5", {Kind::InsertRows, "Data", 1, 1}, "=B5+Data!B6"},
        {"=B5+'P&L'!B5", {Kind::InsertRows, "p&l", 1, 1}, "=B5+'P&L'!B6"},
        {"=Übersicht!B5+Łódź!B5+Счёт!B5", {Kind::InsertRows, "übersicht", 1, 1}, "=Übersicht!B6+Łódź!B5+Счёт!B5"},
        {"=Łódź!B5+Счёт!B5", {Kind::InsertRows, "łÓDŹ", 1, 1}, "=Łódź!B6+Счёт!B5"},
        {"=Łódź!B5+Счёт!B5", {Kind::InsertRows, "СЧЁТ", 1, 1}, "=Łódź!B5+Счёт!B6"},
        {"=×!B5", {Kind::InsertRows, "÷", 1, 1}, "=×!B5"},
        {"=B5+Data!B5", {Kind::InsertRows, "Sheet1", 1, 1}, "=B6+Data!B5"},
        {"=[1]Sheet1!B5", {Kind::InsertRows, "Sheet1", 1, 1}, "=[1]Sheet1!B5"},
    };
    for (const auto& item : cases)
        EXPECT_EQ(Adjusted(item.before, item.change), item.after) << item.before;
}

TEST(FormulaAdjust, DefinedNamesFollowTheirSheet)
{
    const ParseOptions name{.notation = Notation::R1C1, .topLevelUnion = true, .qualifyWith = "Sheet1"};
    Formula rows = Formula::Parse("=R5,R6,R9", name);
    EXPECT_TRUE(rows.Adjust({Kind::DeleteRows, "Sheet1", 6, 1}, ""));
    EXPECT_EQ(rows.Text(), "=Sheet1!$5:$5,Sheet1!#REF!,Sheet1!$8:$8");
    // A name whose text holds no reference to the sheet is left alone.
    Formula constant = Formula::Parse("=5", {.topLevelUnion = true});
    EXPECT_FALSE(constant.Adjust({Kind::InsertRows, "Sheet1", 1, 1}, ""));
}

TEST(FormulaAdjust, AreasOfTheModelFollowTheSameRules)
{
    EXPECT_EQ(AdjustArea({3, 2, 40, 2}, {Kind::InsertRows, "S", 10, 2}), (Area{3, 2, 42, 2}));
    EXPECT_EQ(AdjustArea({3, 2, 40, 2}, {Kind::DeleteRows, "S", 1, 50}), std::nullopt);
    EXPECT_EQ(AdjustAreaList("A1:B2 D5 C3:C8", {Kind::DeleteRows, "S", 3, 3}), "A1:B2 C3:C5");
    EXPECT_EQ(AdjustAreaList("A1:B2 D5", {Kind::InsertColumns, "S", 2, 1}), "A1:C2 E5");
    EXPECT_EQ(AdjustAreaList("A3", {Kind::DeleteRows, "S", 3, 1}), "");
}

TEST(FormulaAdjust, RenamedSheetIsQuotedAsExcelQuotes)
{
    const struct
    {
        std::string_view before;
        std::string_view newName;
        std::string_view after;
    } cases[] = {
        {"=Data!B3+data!C4+B5", "P&L", "='P&L'!B3+'P&L'!C4+B5"},
        {"='Old name'!B3", "Bob's 2024", "='Bob''s 2024'!B3"},
        {"='Data'!B3:'Data'!B9", "S3", "='S3'!B3:B9"},
        {"=Other!B3", "New", "=Other!B3"},
        {"=Data!Rate*2", "Plain", "=Plain!Rate*2"},
    };
    for (const auto& item : cases)
    {
        Formula formula = Formula::Parse(item.before);
        formula.RenameSheet(item.before.find("Old") != std::string_view::npos ? "Old name" : "Data", item.newName);
        EXPECT_EQ(formula.Text(), item.after) << item.before;
    }
}

TEST(FormulaAdjust, SharedFormulaCellsShiftRelativeParts)
{
    const Formula master = Formula::Parse("=SUM(B$3:B4)*$C$1+D:D+5:5");
    EXPECT_EQ(master.Shifted(2, 1).Text(), "=SUM(C$3:C6)*$C$1+E:E+7:7");
    EXPECT_EQ(master.Shifted(0, 0).Text(), master.Text());
    // A shared formula's text is the same in R1C1 in every cell it covers.
    EXPECT_EQ(master.Shifted(3, 2).TextR1C1({13, 6}), master.TextR1C1({10, 4}));
}

TEST(FormulaAdjust, TextsKeptByTheWorkbookKeepTheirForm)
{
    const SheetChange insert{Kind::InsertRows, "Sheet1", 3, 2};
    EXPECT_EQ(AdjustFormulaText("Sheet1!$B$2:$B$9", insert, "Sheet1"), "Sheet1!$B$2:$B$11");
    EXPECT_EQ(AdjustFormulaText("(Sheet1!$B$2,Sheet1!$B$5)", insert, "Sheet1"), "(Sheet1!$B$2,Sheet1!$B$7)");
    EXPECT_EQ(AdjustFormulaText("=Sheet1!$B$5,Sheet1!$C$1", {Kind::DeleteRows, "Sheet1", 5, 1}, ""),
              "=Sheet1!#REF!,Sheet1!$C$1");
    EXPECT_EQ(AdjustFormulaText("A1>0", insert, "Other"), "A1>0");
    EXPECT_EQ(AdjustFormulaText("not a formula (9", insert, "Sheet1"), std::nullopt);
    // Texts that can't be touched by the change come back without being read.
    EXPECT_EQ(AdjustFormulaText("not a formula (2", insert, "Sheet1"), "not a formula (2");
    EXPECT_EQ(AdjustFormulaText("Data!$B$9 (", insert, "Data"), "Data!$B$9 (");
    EXPECT_EQ(AdjustFormulaText("'Bob''s'!B9", {Kind::InsertRows, "Bob's", 3, 1}, "Other"), "'Bob''s'!B10");
    EXPECT_EQ(RenameSheetInText("Sheet1!$B$2:$B$9", "sheet1", "P&L"), "'P&L'!$B$2:$B$9");
}

TEST(FormulaAdjust, DeletedSheetLeavesRefErrorsInPlaceOfItsName)
{
    Formula formula = Formula::Parse("=Data!B3+SUM('data'!A1:A5)+Data!Rate+Other!B3+B3");
    EXPECT_TRUE(formula.DeleteSheet("DATA"));
    EXPECT_EQ(formula.Text(), "=#REF!B3+SUM(#REF!A1:A5)+#REF!Rate+Other!B3+B3");
    // Excel's text of it reads back as it was, and neither a new sheet of that name nor a row insert revives it.
    Formula reread = Formula::Parse(formula.Text());
    EXPECT_EQ(reread.Text(), formula.Text());
    EXPECT_FALSE(reread.RenameSheet("#REF", "Data"));
    EXPECT_TRUE(reread.Adjust({Kind::InsertRows, "Sheet1", 1, 1}, "Sheet1"));
    EXPECT_EQ(reread.Text(), "=#REF!B3+SUM(#REF!A1:A5)+#REF!Rate+Other!B3+B4");
}
