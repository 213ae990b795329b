/*
 * Tests how formula text is parsed and written back: normal spelling, refused input, the length
 * limit, deep nesting, precedence, R1C1 notation, texts of names and the quoting of sheet names.
 * Many tests push a text through RoundTrip or a table of TextCase pairs. Precedence is read from
 * the parsed tree instead, since the written text would look the same for a wrong tree. Refusals
 * come as FormulaError, whose kind tells invalid text from text that is too long.
 */
#include "office/workbook/formula/formula.h"

#include <gtest/gtest.h>

using namespace Office::Formula;

namespace
{

// Any difference between the input and the result is something that parsing or writing has
// normalised.
std::string RoundTrip(std::string_view text, const ParseOptions& options = {})
{
    return Formula::Parse(text, options).Text();
}

// In most tables this is input and expected output. In the R1C1 test the second text is in A1
// notation, and the first one must also come back from TextR1C1.
struct TextCase
{
    std::string_view written;
    std::string_view shown;
};

} // namespace

TEST(FormulaText, ShowsWhatExcelShows)
{
    // SUM and cell addresses come out in upper case, while myFunc keeps its own. Numbers are held
    // to 15 significant digits, so 1234567890123456 becomes 1.23456789012346E+15. Spaces stay,
    // even the last one in "=A1 ". A range that names its sheet at both ends, as S3!B7:'S3'!B25
    // does, loses the second name.
    const TextCase cases[] = {
        {"=SUM(B3:B40)", "=SUM(B3:B40)"},
        {"=ROUND(B5-C5,2)", "=ROUND(B5-C5,2)"},
        {"=ROUND(IF(B5=0, IF(C5=0, 0, SIGN(-C5)), IF(C5=0, SIGN(B5), (B5-C5)/ABS(C5))),5)",
         "=ROUND(IF(B5=0, IF(C5=0, 0, SIGN(-C5)), IF(C5=0, SIGN(B5), (B5-C5)/ABS(C5))),5)"},
        {"=sum(b3:$c$9)*round(a1,0)", "=SUM(B3:$C$9)*ROUND(A1,0)"},
        {"=+A8", "=+A8"},
        {"=--A8%", "=--A8%"},
        {"=SUM(,A8)", "=SUM(,A8)"},
        {"=IF(A1,,2)", "=IF(A1,,2)"},
        {"=PI()", "=PI()"},
        {"=myFunc(1, \"a\"\"b\")", "=myFunc(1, \"a\"\"b\")"},
        {"=1.50+.5+1E3+1e20+0.1", "=1.5+0.5+1000+1E+20+0.1"},
        {"=0.000001+123456789012345+1234567890123456+1e-12", "=0.000001+123456789012345+1.23456789012346E+15+1E-12"},
        {"=0.1234567890123456789", "=0.123456789012346"},
        {"=true<>False", "=TRUE<>FALSE"},
        {"=#ref!+#N/A+#div/0!+#VALUE!+#NAME?+#NUM!+#NULL!", "=#REF!+#N/A+#DIV/0!+#VALUE!+#NAME?+#NUM!+#NULL!"},
        {"=SUM(D:D)+SUM($12:$12)+SUM(a:$c)", "=SUM(D:D)+SUM($12:$12)+SUM(A:$C)"},
        {"='P&L'!B3+'Bob''s 2024'!B3", "='P&L'!B3+'Bob''s 2024'!B3"},
        {"='Data'!B3+Data!C4", "=Data!B3+Data!C4"},
        {"=S3!B7:'S3'!B25", "='S3'!B7:B25"},
        {"=SUM('S1'!B7:B65536,S2!B7:B65536,S3!B7:'S3'!B25)", "=SUM('S1'!B7:B65536,'S2'!B7:B65536,'S3'!B7:B25)"},
        {"=SUM((A1,B2:C3))", "=SUM((A1,B2:C3))"},
        {"=SUM(A1:C3 B2:D4)", "=SUM(A1:C3 B2:D4)"},
        {"=Total*Sheet2!Rate", "=Total*Sheet2!Rate"},
        {"={1,2;3,-4}", "={1,2;3,-4}"},
        {"={\"a\",TRUE,#N/A}", "={\"a\",TRUE,#N/A}"},
        {"=A1&\" \"&B1>=C1", "=A1&\" \"&B1>=C1"},
        {"=LOG10(G10)", "=LOG10(G10)"},
        {"=[1]Sheet1!A1+'[Book.xlsx]My Sheet'!B2", "=[1]Sheet1!A1+'[Book.xlsx]My Sheet'!B2"},
        {"=Sheet1!#REF!+#REF!", "=Sheet1!#REF!+#REF!"},
        {"=A1 ", "=A1 "},
        {"=XFD1048576", "=XFD1048576"},
        {"=XFE1", "=XFE1"},
        {"=_xlfn.STDEV.S(A1:A3)", "=_xlfn.STDEV.S(A1:A3)"},
        {"=SUBTOTAL(109,[Amount])+SUM(Table1[[#Totals],[Amount]])",
         "=SUBTOTAL(109,[Amount])+SUM(Table1[[#Totals],[Amount]])"},
        {"=Table1[@Amount]*[Col'[1']]", "=Table1[@Amount]*[Col'[1']]"},
    };
    for (const auto& item : cases)
        EXPECT_EQ(RoundTrip(item.written), item.shown) << item.written;
}

TEST(FormulaText, RefusesWhatExcelRefuses)
{
    // Besides unclosed brackets and missing operands, the cases have an array with rows of unequal
    // length, a reference inside an array and a text without its equals sign. "=A1,B1" is refused
    // because topLevelUnion isn't set; texts of names set it.
    const std::string_view cases[] = {
        "=B3-", "=",         "=SUM(A1", "=SUM(A1))", "=A1,B1",          "=\"open", "='Sheet!A1",
        "=1 2", "=A1 +",     "=#OOPS!", "=1E",       "={1,2;3}",        "={A1}",   "=*2",
        "=(,)", "=\"a\":A1", "SUM(A1)", "=A1;B1",    "=Sheet1!SUM(A1)",
    };
    for (const auto text : cases)
    {
        // EXPECT_THROW sees the type of the exception but not its content, so the inner block
        // checks the kind and throws it on.
        EXPECT_THROW(
            {
                try
                {
                    Formula::Parse(text);
                }
                catch (const FormulaError& error)
                {
                    EXPECT_EQ(error.GetKind(), FormulaError::Kind::Invalid) << text;
                    throw;
                }
            },
            FormulaError)
            << text;
    }
}

TEST(FormulaText, LengthLimitCountsUtf16Units)
{
    // The equals sign and two quotes take three characters, so this text is exactly at the limit
    // and one more space goes over it.
    const std::string longest = "=\"" + std::string(kMaxFormulaLength - 3, 'x') + "\"";
    EXPECT_EQ(RoundTrip(longest), longest);
    try
    {
        Formula::Parse(longest + " ");
        FAIL() << "a formula over the limit was taken";
    }
    catch (const FormulaError& error)
    {
        EXPECT_EQ(error.GetKind(), FormulaError::Kind::TooLong);
    }
    // Bytes that are no UTF-8 text can't slip under the limit.
    EXPECT_THROW(Formula::Parse("=\"" + std::string(kMaxFormulaLength * 4, '\x80') + "\""), FormulaError);
    // A character of two UTF-8 bytes is one unit.
    std::string accented = "=\"";
    // The text ends up with kMaxFormulaLength units but nearly twice as many bytes, so a limit
    // counted in bytes would refuse it.
    for (size_t i = 0; i < kMaxFormulaLength - 3; ++i)
        accented += "\u00e9";
    accented += '"';
    EXPECT_EQ(RoundTrip(accented), accented);
}

TEST(FormulaText, DeepNestingNeedsNoRecursion)
{
    // The text has 1 + 4000 + 1 + 4000 = 8002 characters, which must stay within kMaxFormulaLength
    // or the test would never reach the nesting.
    constexpr int kDepth = 4000;
    const std::string text = "=" + std::string(kDepth, '(') + "1" + std::string(kDepth, ')');
    EXPECT_EQ(RoundTrip(text), text);
}

TEST(FormulaText, PrecedenceFollowsExcel)
{
    // The expression's shape shows in the root: -2^2 is (-2)^2, 1+2*3 is 1+(2*3), 2^3^2 is (2^3)^2.
    const Formula power = Formula::Parse("=-2^2");
    EXPECT_EQ(power.Root().kind, Node::Kind::Binary);
    // The left operand of the power is the whole prefix expression, so the minus binds tighter.
    EXPECT_EQ(power.Child(power.Root(), 0).kind, Node::Kind::Prefix);
    const Formula sum = Formula::Parse("=1+2*3");
    // The operator is found through the node's token index, and the token's code is cast to
    // Operator.
    EXPECT_EQ(static_cast<Operator>(sum.Tokens()[sum.Root().token].code), Operator::Add);
    const Formula chain = Formula::Parse("=2^3^2");
    // A reading from right to left would put the plain number 2 here instead of 2^3.
    EXPECT_EQ(chain.Child(chain.Root(), 0).kind, Node::Kind::Binary);
    const Formula compare = Formula::Parse("=A1&\"x\"=B1");
    EXPECT_EQ(static_cast<Operator>(compare.Tokens()[compare.Root().token].code), Operator::Equal);
}

TEST(FormulaText, R1C1ReadsAndWritesRelativeToTheCell)
{
    // The base is row 10, column 5, which is E10. So R[1]C[-2] is row 11, column 3, or C11.
    // Numbers without brackets are absolute and come out with dollar signs.
    const ParseOptions r1c1{.notation = Notation::R1C1, .base = {10, 5}};
    const TextCase cases[] = {
        {"=R5C2", "=$B$5"},
        {"=R[1]C[-2]", "=C11"},
        {"=RC", "=E10"},
        {"=SUM(R[-3]C:R[-1]C)", "=SUM(E7:E9)"},
        {"=R5", "=$5:$5"},
        {"=R5:R6", "=$5:$6"},
        {"=C3", "=$C:$C"},
        {"=SUM(C[1]:C[2])", "=SUM(F:G)"},
        {"=Rate*Sheet2!R1C1", "=Rate*Sheet2!$A$1"},
    };
    for (const auto& item : cases)
    {
        const Formula formula = Formula::Parse(item.written, r1c1);
        EXPECT_EQ(formula.Text(), item.shown) << item.written;
        // Writing back needs the same cell as reading, because the numbers in brackets are offsets
        // from it.
        EXPECT_EQ(formula.TextR1C1({10, 5}), item.written) << item.written;
    }
    // Seen from B10, B7 is three rows up in the same column, R[-3]C, while the absolute $D$2
    // doesn't depend on the cell and becomes R2C4.
    EXPECT_EQ(Formula::Parse("=SUM(B7:B9)*$D$2").TextR1C1({10, 2}), "=SUM(R[-3]C:R[-1]C)*R2C4");
    // Relative references that go past the sheet's edge wrap, as Excel's do.
    EXPECT_EQ(Formula::Parse("=R[-1]C", {.notation = Notation::R1C1, .base = {1, 1}}).Text(), "=A1048576");
}

TEST(FormulaText, NameTextsAreUnionsOfQualifiedReferences)
{
    // The qualifier goes before each reference that has no sheet, so both members of a union get
    // it. A name such as Rate stays bare.
    const ParseOptions name{.notation = Notation::R1C1, .topLevelUnion = true, .qualifyWith = "Sheet1"};
    EXPECT_EQ(RoundTrip("=R5,R6", name), "=Sheet1!$5:$5,Sheet1!$6:$6");
    EXPECT_EQ(RoundTrip("=R5C1,R6C1", {.notation = Notation::R1C1, .topLevelUnion = true, .qualifyWith = "P&L"}),
              "='P&L'!$A$5,'P&L'!$A$6");
    EXPECT_EQ(RoundTrip("=R5C1*Rate", name), "=Sheet1!$A$5*Rate");
    EXPECT_EQ(RoundTrip("=TRUE", {.topLevelUnion = true}), "=TRUE");
    // Another program writes a name's constant TRUE as a call.
    EXPECT_EQ(RoundTrip("=TRUE()", {.topLevelUnion = true, .booleanCalls = true}), "=TRUE");
    EXPECT_EQ(RoundTrip("=false()", {.topLevelUnion = true, .booleanCalls = true}), "=FALSE");
    // Without booleanCalls the call stays a call and isn't folded into the constant.
    EXPECT_EQ(RoundTrip("=TRUE()"), "=TRUE()");
    EXPECT_EQ(RoundTrip("=\"text\"", {.topLevelUnion = true}), "=\"text\"");
}

TEST(FormulaText, SheetNamesAreQuotedAsExcelQuotes)
{
    // Quotes are needed when the bare name could be read as something else, such as a cell (S3),
    // an R1C1 reference (RC), a number or TRUE, or when it holds characters such as a space, & or
    // -. XFE1 stays bare because the last column is XFD, so it is no cell.
    const TextCase cases[] = {
        {"Data", "Data"},
        {"P&L", "'P&L'"},
        {"Bob's 2024", "'Bob''s 2024'"},
        {"S3", "'S3'"},
        {"R2C3", "'R2C3'"},
        {"RC", "'RC'"},
        {"2024", "'2024'"},
        {"TRUE", "'TRUE'"},
        {"My_Sheet.1", "My_Sheet.1"},
        {"Übersicht", "Übersicht"},
        {"XFE1", "XFE1"},
        {"A-B", "'A-B'"},
    };
    for (const auto& item : cases)
        EXPECT_EQ(SheetQualifier(item.written), item.shown) << item.written;
}
