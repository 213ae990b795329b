/*
 * Checks how TypeWrittenText reads a text as if typed into a cell: as a value with the number
 * format it implies, as a formula, or as a request to clear. The cell's present format and the
 * date system are passed in, because both change the answer. The last test feeds the result to
 * FormatValue and so ties reading to showing.
 */
#include "office/workbook/number_format.h"
#include "office/workbook/typed_input.h"

#include <gtest/gtest.h>

using namespace Office;

namespace
{

TEST(TypedInput, WrittenTextIsTypedAsAUserTypesIt)
{
    // Text that merely resembles a number or date stays text: 1,23 has a group of two digits,
    // 02/30/2024 names no real day, and $ has no digits. Times are parts of a day, so 26:30 is
    // 26.5 / 24, about 1.104167.
    const struct
    {
        std::string_view text;
        CellValue value;
        std::string_view format;
    } cases[] = {
        {"1,234.50", 1234.5, "#,##0.00"},
        {"(5.00)", -5.0, "#,##0.00_);(#,##0.00)"},
        {"$5", 5.0, "$#,##0"},
        {"-$5.25", -5.25, "$#,##0.00"},
        {"12.5%", 0.125, "0.00%"},
        {"03/15/2024", 45366.0, "m/d/yyyy"},
        {"3/15/24", 45366.0, "m/d/yyyy"},
        {"03/15/2024 10:30", 45366.4375, "m/d/yyyy h:mm"},
        {"26:30", 1.1041666666666667, "[h]:mm:ss"},
        {"10:30 PM", 0.9375, "h:mm AM/PM"},
        {"12.5", 12.5, ""},
        {" 7 ", 7.0, ""},
        {"1.5E+3", 1500.0, "0.00E+00"},
        {"TRUE", true, ""},
        {"#N/A", CellError::NA, ""},
        {"1,23", std::string("1,23"), ""},
        {"02/30/2024", std::string("02/30/2024"), ""},
        {"Rent", std::string("Rent"), ""},
        {"$", std::string("$"), ""},
    };
    for (const auto& c : cases)
    {
        const TypedInput typed = TypeWrittenText(c.text, "General", false);
        ASSERT_EQ(typed.kind, TypedInput::Kind::Value) << c.text;
        // Times are fractions worked out in floating point, so numbers are compared within 1e-9
        // and other kinds of value exactly.
        if (const auto* number = std::get_if<double>(&c.value))
            EXPECT_NEAR(std::get<double>(typed.value), *number, 1e-9) << c.text;
        else
            EXPECT_EQ(typed.value, c.value) << c.text;
        EXPECT_EQ(typed.numberFormat, c.format) << c.text;
    }
}

TEST(TypedInput, LiteralsFormulasAndTextCells)
{
    const TypedInput quoted = TypeWrittenText("'=1+1", "General", false);
    EXPECT_EQ(quoted.value, CellValue(std::string("=1+1")));
    EXPECT_TRUE(quoted.quoted);

    const TypedInput formula = TypeWrittenText("=SUM(B1:B3)", "General", false);
    EXPECT_EQ(formula.kind, TypedInput::Kind::Formula);
    EXPECT_EQ(formula.formula, "SUM(B1:B3)");

    // The format @ makes a text cell, where even a formula or a date is kept as typed.
    for (const std::string_view text : {"=SUM(B1:B3)", "1,234.50", "03/15/2024", "TRUE"})
        EXPECT_EQ(TypeWrittenText(text, "@", false).value, CellValue(std::string(text))) << text;

    EXPECT_EQ(TypeWrittenText("", "General", false).kind, TypedInput::Kind::Clear);
    EXPECT_EQ(TypeWrittenText("$5", "#,##0.00", false).numberFormat, "") << "a format of the user's stays";
    EXPECT_EQ(std::get<double>(TypeWrittenText("01/01/1904", "General", true).value), 0.0);
}

TEST(TypedInput, TypedValuesShowInTheFormatTheyImply)
{
    // The shown text can differ from the typed one: 26:30 implies [h]:mm:ss and so gains seconds.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1,234.50", "1,234.50"}, {"(5.00)", "(5.00)"},       {"$5", "$5"},
        {"12.5%", "12.50%"},      {"3/15/2024", "3/15/2024"}, {"26:30", "26:30:00"},
    };
    for (const auto& [text, shown] : cases)
    {
        const TypedInput typed = TypeWrittenText(text, "General", false);
        EXPECT_EQ(FormatValue(typed.value, typed.numberFormat, false), shown) << text;
    }
}

} // namespace
