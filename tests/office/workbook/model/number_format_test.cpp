/*
 * Checks FormatValue, which turns a cell value and an Excel number format into the text shown,
 * against a table of expected texts and then in a few single calls. The last argument picks the
 * date system: false counts days from 1900, true from 1904. IsDateFormat and IsCurrencyFormat
 * judge the format text alone.
 */
#include "office/workbook/number_format.h"

#include <gtest/gtest.h>

using namespace Office;

namespace
{

TEST(NumberFormat, ValuesShowAsExcelShowsThem)
{
    // A trailing comma in a format divides by a thousand, so 1234567 under #,##0, is 1234.567 and
    // shows as 1,235. The fraction of a date is its time: 0.4375 of 24 hours is 10.5, or 10:30.
    const struct
    {
        double value;
        std::string_view format;
        std::string_view shown;
    } cases[] = {
        {1234.5, "General", "1234.5"},
        {0.1 + 0.2, "General", "0.3"},
        {123456789012.0, "General", "1.23457E+11"},
        {-5, "General", "-5"},
        {1234.5, "#,##0.00", "1,234.50"},
        {-1234.5, "#,##0.00;-#,##0.00", "-1,234.50"},
        {-5, "#,##0.00_);(#,##0.00)", "(5.00)"},
        {5, "#,##0.00_);(#,##0.00)", "5.00 "},
        {-1234.567, "#,##0.00_-;[Red]#,##0.00-", "1,234.57-"},
        {1234.5, "#,##0.00###;-#,##0.00###", "1,234.50"},
        {1.23456, "#,##0.00###;-#,##0.00###", "1.23456"},
        {0.125, "0.00%", "12.50%"},
        {0.125, "#,##0.0#%;-#,##0.0#%", "12.5%"},
        {5, "$#,##0.00", "$5.00"},
        {-0.001, "0.00", "0.00"},
        {1234567, "#,##0,", "1,235"},
        {1500, "0.00E+00", "1.50E+03"},
        {0, "#,##0;-#,##0;\"zero\"", "zero"},
        {45366, "mm/dd/yyyy", "03/15/2024"},
        {45366, "m/d/yyyy", "3/15/2024"},
        {45366, "d mmmm, yyyy", "15 March, 2024"},
        {45366, "mmm d, yy", "Mar 15, 24"},
        {45366.4375, "mm/dd/yyyy h:mm:ss", "03/15/2024 10:30:00"},
        {45366.4375, "h:mm AM/PM", "10:30 AM"},
        {1.1041666666666667, "[h]:mm", "26:30"},
        {45366, "dddd", "Friday"},
        {2.5, "#,##0.00;-#,##0.00", "2.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(c.value, c.format, false), c.shown) << c.value << " as " << c.format;
}

TEST(NumberFormat, TextsTruthValuesAndTheOtherDateSystem)
{
    EXPECT_EQ(FormatValue(std::string("Rent"), "@", false), "Rent");
    // The fourth section is for text, and @ stands for the text itself.
    EXPECT_EQ(FormatValue(std::string("x"), "0;0;0;\"<\"@\">\"", false), "<x>");
    EXPECT_EQ(FormatValue(true, "General", false), "TRUE");
    EXPECT_EQ(FormatValue(CellError::NA, "0.00", false), "#N/A");
    EXPECT_EQ(FormatValue(0.0, "m/d/yyyy", true), "1/1/1904");
    // Serial 60 is a day that the real calendar lacks; Excel counts it, so serials from 61 on
    // depend on it being kept.
    EXPECT_EQ(FormatValue(60.0, "m/d/yyyy", false), "2/29/1900");
    EXPECT_TRUE(IsDateFormat("mm/dd/yyyy h:mm:ss"));
    EXPECT_FALSE(IsDateFormat("#,##0.00"));
    EXPECT_TRUE(IsCurrencyFormat("$#,##0.00_);($#,##0.00)"));
}

} // namespace
