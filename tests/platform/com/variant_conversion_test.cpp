/*
 * Pins down how VariantChangeType converts variants, mostly through tables of conversions. A row
 * names a source value, a target type and the expected outcome; small helpers build the typed
 * values, and Check runs the rows and describes the values of a row that differs. A failure is
 * expected by putting its code into a VT_ERROR variant, so successes and failures share one table.
 * Behaviour that does not fit a row, such as references, conversion in place and objects with a
 * default member, is tested by direct calls.
 */
#include "include/platform/com/dispatch_object.h"
#include "include/platform/com/variant_t.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace
{

_variant_t Text(const char* text)
{
    return _variant_t(text);
}

// Currency is a whole number of ten-thousandths, so 2.5 is written Currency(25000).
_variant_t Currency(LONGLONG tenThousandths)
{
    return _variant_t(CY{tenThousandths});
}

_variant_t Date(double serial)
{
    return _variant_t(serial, VT_DATE);
}

// The value is digits divided by ten to the power of scale, with the sign kept apart: Decimal(25,
// 1, true) is -2.5. Only the low 64 bits of the number are filled; the rest stays zero from the
// initialiser.
_variant_t Decimal(ULONGLONG digits, BYTE scale, bool negative)
{
    DECIMAL value{};
    value.Lo64 = digits;
    value.scale = scale;
    value.sign = negative ? DECIMAL_NEG : 0;
    return _variant_t(value);
}

_variant_t Short(SHORT value)
{
    return _variant_t(value);
}

// True is stored as VARIANT_TRUE, which is -1 and not 1; the row that converts Boolean(true) to
// VT_I4 relies on this.
_variant_t Boolean(bool value)
{
    return _variant_t(value);
}

// Used for failure messages only. It goes through the function under test, so a value without a
// text form, such as VT_NULL, is shown by its type number alone.
std::string Describe(const VARIANT& value)
{
    _variant_t text;
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return "type " + std::to_string(value.vt);
    return "type " + std::to_string(value.vt) + " \"" + _bstr_t(text).Narrow() + "\"";
}

struct Conversion
{
    _variant_t source;
    VARTYPE type;
    _variant_t expected; // VT_ERROR holding the expected failure
};

_variant_t Fails(HRESULT result)
{
    return _variant_t(result, VT_ERROR);
}

// Runs the rows in order with EXPECT checks, so one failing row does not hide those after it.
void Check(const std::vector<Conversion>& conversions)
{
    for (const Conversion& conversion : conversions)
    {
        // A fresh result for each row keeps the value of one conversion from passing for that of
        // the next.
        _variant_t result;
        const HRESULT answer = VariantChangeType(&result, &conversion.source, 0, conversion.type);
        // The type of the expected value picks the check. A row can therefore not expect a
        // VT_ERROR value as the result of a conversion that succeeds.
        if (conversion.expected.vt == VT_ERROR)
            EXPECT_EQ(answer, conversion.expected.scode) << Describe(conversion.source) << " to " << conversion.type;
        else
        {
            EXPECT_EQ(answer, S_OK) << Describe(conversion.source) << " to " << conversion.type;
            EXPECT_TRUE(result == conversion.expected) << Describe(conversion.source) << " gave " << Describe(result)
                                                       << ", not " << Describe(conversion.expected);
        }
    }
}

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, whether the source is a double,
// text, currency or decimal. Currency rounds at its fourth decimal: 0.00005 is half a unit and
// gives 0, while 0.00015 is one and a half units and gives 2. Text to VT_DECIMAL keeps -2.5 exact,
// and a decimal 1.50 is written without its trailing zero.
TEST(VariantConversion, NarrowingRoundsHalfToEven)
{
    Check({
        {2.5, VT_I4, 2},
        {3.5, VT_I4, 4},
        {-2.5, VT_I4, -2},
        {2.6, VT_I4, 3},
        {Text("2.5"), VT_I4, 2},
        {Text("3.5"), VT_I2, Short(4)},
        {Currency(25000), VT_I4, 2},
        {Currency(35000), VT_I4, 4},
        {Text("0.00005"), VT_CY, Currency(0)},
        {Text("0.00015"), VT_CY, Currency(2)},
        {1.23456789, VT_CY, Currency(12346)},
        {Text("-2.5"), VT_DECIMAL, Decimal(25, 1, true)},
        {Decimal(25, 1, false), VT_I4, 2},
        {Decimal(35, 1, true), VT_I4, -4},
        {Decimal(150, 2, false), VT_BSTR, Text("1.5")},
    });
}

// The range applies to the rounded value: 32767.5 ties to the even 32768, one more than a VT_I2
// holds. A date of 1e8 lies far beyond the last day of the year 9999. The last row is the largest
// 64-bit number; reading it by way of a double would round it up to 2^64 and out of range.
TEST(VariantConversion, OutOfRangeOverflows)
{
    Check({
        {1e10, VT_I4, Fails(DISP_E_OVERFLOW)},
        {32767.5, VT_I2, Fails(DISP_E_OVERFLOW)},
        {256, VT_UI1, Fails(DISP_E_OVERFLOW)},
        {-1, VT_UI4, Fails(DISP_E_OVERFLOW)},
        {1e300, VT_R4, Fails(DISP_E_OVERFLOW)},
        {1e300, VT_CY, Fails(DISP_E_OVERFLOW)},
        {Text("99999999999999999999"), VT_I8, Fails(DISP_E_OVERFLOW)},
        {Text("1E+400"), VT_R8, Fails(DISP_E_OVERFLOW)},
        {1e8, VT_DATE, Fails(DISP_E_OVERFLOW)},
        {Text("99999999999999999999"), VT_UI8, Fails(DISP_E_OVERFLOW)},
        {Text("18446744073709551615"), VT_UI8, _variant_t(18446744073709551615ULL)},
    });
}

// Parentheses make an amount negative, so "(5)" is -5, but they may not be combined with a minus
// sign. A currency sign, surrounding blanks, grouping commas and an exponent are accepted, and &H
// starts a hexadecimal number: &H1F is 16 + 15 = 31. A comma with no digits after it is refused as
// a type mismatch.
TEST(VariantConversion, TextIsReadAsWrittenInTheUnitedStates)
{
    Check({
        {Text("13.71"), VT_R8, 13.71},
        {Text("1,234.50"), VT_CY, Currency(12345000)},
        {Text("(5)"), VT_I4, -5},
        {Text("$5"), VT_I4, 5},
        {Text("-$1.5E+3"), VT_R8, -1500.0},
        {Text(" 12 "), VT_I4, 12},
        {Text("&H1F"), VT_I4, 31},
        {Text("abc"), VT_I4, Fails(DISP_E_TYPEMISMATCH)},
        {Text(""), VT_R8, Fails(DISP_E_TYPEMISMATCH)},
        {Text("12%"), VT_R8, Fails(DISP_E_TYPEMISMATCH)},
        {Text("1,"), VT_I4, Fails(DISP_E_TYPEMISMATCH)},
        {Text("(-5)"), VT_I4, Fails(DISP_E_TYPEMISMATCH)},
        {Text("1.2.3"), VT_R8, Fails(DISP_E_TYPEMISMATCH)},
    });
}

// Doubles are written with at most 15 significant digits. 999999999999999 still fits, while 1e15
// needs a sixteenth and changes to the exponent form; at the small end 0.0001 stays plain and
// 0.00001 becomes 1E-05. A float has to be written at its own precision, since 0.1f widened to
// double would show as 0.100000001490116. The lowest 64-bit number is built by subtraction because
// its digits without the sign do not fit a LONGLONG.
TEST(VariantConversion, NumbersAreWrittenAsAutomationWritesThem)
{
    Check({
        {5, VT_BSTR, Text("5")},
        {0.1, VT_BSTR, Text("0.1")},
        {-1234.5, VT_BSTR, Text("-1234.5")},
        {1.5e20, VT_BSTR, Text("1.5E+20")},
        {0.00001, VT_BSTR, Text("1E-05")},
        {0.0001, VT_BSTR, Text("0.0001")},
        {123456789012345680.0, VT_BSTR, Text("1.23456789012346E+17")},
        {1.0 / 3.0, VT_BSTR, Text("0.333333333333333")},
        {999999999999999.0, VT_BSTR, Text("999999999999999")},
        {1e15, VT_BSTR, Text("1E+15")},
        {-0.0, VT_BSTR, Text("0")},
        {0.1f, VT_BSTR, Text("0.1")},
        {Currency(12345000), VT_BSTR, Text("1234.5")},
        {Currency(-50000), VT_BSTR, Text("-5")},
        {_variant_t(-9223372036854775807LL - 1), VT_BSTR, Text("-9223372036854775808")},
    });
}

// Text may be a truth word in either case or a number, where zero is false. A number is compared
// with zero without being rounded first: 0.5 is true although it would round to 0.
TEST(VariantConversion, BooleansReadAndWriteTrueAndFalse)
{
    Check({
        {Boolean(true), VT_BSTR, Text("True")},
        {Boolean(false), VT_BSTR, Text("False")},
        {Text("false"), VT_BOOL, Boolean(false)},
        {Text(" TRUE "), VT_BOOL, Boolean(true)},
        {Text("0"), VT_BOOL, Boolean(false)},
        {Text("-1"), VT_BOOL, Boolean(true)},
        {Text("yes"), VT_BOOL, Fails(DISP_E_TYPEMISMATCH)},
        {Short(-1), VT_BOOL, Boolean(true)},
        {Short(0), VT_BOOL, Boolean(false)},
        {Boolean(true), VT_I4, -1},
        {0.5, VT_BOOL, Boolean(true)},
    });
}

// A date counts days from 30 December 1899, with the time of day as the fraction. Day 0 with a
// time is written as the time alone. Below zero the fraction still counts forward from midnight:
// -1.25 is day -1, 29 December, at a quarter of a day, 6:00 AM. A serial number converts to a date
// as a number, but not as text.
TEST(VariantConversion, DatesAreMonthDayYear)
{
    constexpr double kMarch15th2024 = 45366;
    Check({
        {Date(kMarch15th2024), VT_BSTR, Text("03/15/2024")},
        {Date(kMarch15th2024 + 0.5), VT_BSTR, Text("03/15/2024 12:00:00 PM")},
        {Date(0.25), VT_BSTR, Text("6:00:00 AM")},
        {Date(0), VT_BSTR, Text("12/30/1899")},
        {Date(-1.25), VT_BSTR, Text("12/29/1899 6:00:00 AM")},
        {Date(2), VT_BSTR, Text("01/01/1900")},
        {Text("3/15/2024"), VT_DATE, Date(kMarch15th2024)},
        {Text("03/15/24"), VT_DATE, Date(kMarch15th2024)},
        {Text("2024-03-15"), VT_DATE, Date(kMarch15th2024)},
        {Text("03/15/2024 2:30 PM"), VT_DATE, Date(kMarch15th2024 + 14.5 / 24)},
        {Text("02/29/2023"), VT_DATE, Fails(DISP_E_TYPEMISMATCH)},
        {Text("13/01/2024"), VT_DATE, Fails(DISP_E_TYPEMISMATCH)},
        {Text("45366"), VT_DATE, Fails(DISP_E_TYPEMISMATCH)},
        {Date(kMarch15th2024), VT_R8, kMarch15th2024},
        {kMarch15th2024, VT_DATE, Date(kMarch15th2024)},
    });
}

// Empty converts as zero, blank text or false, whereas Null refuses both conversions tried here.
// VT_VARIANT fails with a code of its own because it is no type a value can be converted to,
// rather than one that does not suit the source.
TEST(VariantConversion, EmptyNullAndErrorValues)
{
    Check({
        {_variant_t(), VT_I4, 0},
        {_variant_t(), VT_BSTR, Text("")},
        {_variant_t(), VT_BOOL, Boolean(false)},
        {_variant_t(), VT_NULL, _variant_t(VARIANT{.vt = VT_NULL})},
        {_variant_t(VARIANT{.vt = VT_NULL}), VT_I4, Fails(DISP_E_TYPEMISMATCH)},
        {_variant_t(VARIANT{.vt = VT_NULL}), VT_BSTR, Fails(DISP_E_TYPEMISMATCH)},
        {vtMissing, VT_I4, Fails(DISP_E_TYPEMISMATCH)},
        {5, VT_ERROR, Fails(DISP_E_TYPEMISMATCH)},
        {5, VT_EMPTY, _variant_t()},
        {5, VT_VARIANT, Fails(DISP_E_BADVARTYPE)},
    });
}

// German writes a decimal comma, so number routines that follow the C locale would stop at the
// point in "13.71" or write "1234,5".
TEST(VariantConversion, DoesNotDependOnTheProcessLocale)
{
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german)
        german = std::setlocale(LC_ALL, "C.UTF-8");
    Check({
        {Text("13.71"), VT_R8, 13.71},
        {1234.5, VT_BSTR, Text("1234.5")},
    });
    // The locale belongs to the whole process; "C" is the one a program starts with, so later
    // tests are not affected.
    std::setlocale(LC_ALL, "C");
}

TEST(VariantConversion, AReferenceIsReadThroughAndTheTargetMayBeTheSource)
{
    LONG number = 42;
    // A plain VARIANT frees nothing when it goes out of scope, which suits a reference to a local
    // variable.
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &number;
    _variant_t converted;
    ASSERT_EQ(VariantChangeType(&converted, &reference, 0, VT_BSTR), S_OK);
    EXPECT_TRUE(converted == Text("42"));

    _variant_t inPlace = Text("17");
    // With source and target the same, the text must be read before the target is cleared for the
    // number.
    ASSERT_EQ(VariantChangeType(&inPlace, &inPlace, 0, VT_I4), S_OK);
    EXPECT_TRUE(inPlace == _variant_t(17));

    _variant_t unchanged = Text("seventeen");
    // A failed conversion has to leave the target as it was, here the source text itself.
    EXPECT_EQ(VariantChangeType(&unchanged, &unchanged, 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_TRUE(unchanged == Text("seventeen"));
}

constexpr DISPID kValue = DISPID_VALUE;

// An object whose default member is its value, as a cell's is.
class Cell : public Com::DispatchObject<Cell>
{
public:
    // The table is built on the first call and shared by later ones, because it is a local static.
    static const Com::DispatchTable<Cell>& Table()
    {
        static const Com::DispatchTable<Cell> table{{"Cell"}, Com::Getter<&Cell::Value>(kValue, "Value")};
        return table;
    }
    double Value() const { return 12.5; }
};

// Converting an object fetches the member registered under DISPID_VALUE, here 12.5, and converts
// that. VARIANT_NOVALUEPROP forbids the fetch, which leaves nothing that could become text.
TEST(VariantConversion, AnObjectStandsForItsDefaultValue)
{
    const _variant_t cell(static_cast<IDispatch*>(Com::Make<Cell>()));
    _variant_t text;
    ASSERT_EQ(VariantChangeType(&text, &cell, 0, VT_BSTR), S_OK);
    EXPECT_TRUE(text == Text("12.5"));
    EXPECT_EQ(VariantChangeType(&text, &cell, VARIANT_NOVALUEPROP, VT_BSTR), DISP_E_TYPEMISMATCH);
}

// The casts of _variant_t report a failed conversion by throwing _com_error, as they have no
// result code to return. IsMissing also has to look through a VT_BYREF | VT_VARIANT reference to
// find the missing marker.
TEST(Variant, TheSupportClassConvertsOnRequest)
{
    EXPECT_EQ(static_cast<LONG>(_variant_t("13")), 13);
    EXPECT_DOUBLE_EQ(static_cast<double>(_variant_t("13.71")), 13.71);
    EXPECT_TRUE(static_cast<bool>(_variant_t(static_cast<SHORT>(-1))));
    EXPECT_EQ(_bstr_t(_variant_t(2.5)), _bstr_t("2.5"));
    EXPECT_THROW((void)static_cast<LONG>(_variant_t("x")), _com_error);
    EXPECT_TRUE(IsMissing(vtMissing));
    _variant_t missing = vtMissing;
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &missing;
    EXPECT_TRUE(IsMissing(reference));
}

} // namespace
