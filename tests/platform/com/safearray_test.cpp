#include "include/platform/com/safearray.h"
#include "include/platform/com/variant_t.h"

#include <gtest/gtest.h>

namespace
{

// A block of cells as the module writes them: rows by columns, both counted from 1.
SAFEARRAY* Cells(ULONG rows, ULONG columns)
{
    const SAFEARRAYBOUND bounds[] = {{rows, 1}, {columns, 1}};
    return SafeArrayCreate(VT_VARIANT, 2, bounds);
}

TEST(SafeArray, ABlockOfCellsHasItsBoundsAndElements)
{
    SAFEARRAY* cells = Cells(3, 2);
    ASSERT_NE(cells, nullptr);
    LONG bound = 0;
    EXPECT_EQ(SafeArrayGetDim(cells), 2u);
    SafeArrayGetLBound(cells, 1, &bound);
    EXPECT_EQ(bound, 1);
    SafeArrayGetUBound(cells, 1, &bound);
    EXPECT_EQ(bound, 3);
    SafeArrayGetUBound(cells, 2, &bound);
    EXPECT_EQ(bound, 2);
    EXPECT_EQ(SafeArrayGetUBound(cells, 3, &bound), DISP_E_BADINDEX);

    _variant_t text("Rent");
    const LONG rowTwoColumnOne[] = {2, 1};
    ASSERT_EQ(SafeArrayPutElement(cells, rowTwoColumnOne, &text), S_OK);
    _variant_t number(1234.5);
    const LONG rowThreeColumnTwo[] = {3, 2};
    ASSERT_EQ(SafeArrayPutElement(cells, rowThreeColumnTwo, &number), S_OK);

    _variant_t read;
    ASSERT_EQ(SafeArrayGetElement(cells, rowTwoColumnOne, &read), S_OK);
    EXPECT_TRUE(read == text);
    const LONG outside[] = {4, 1};
    EXPECT_EQ(SafeArrayGetElement(cells, outside, &read), DISP_E_BADINDEX);
    const LONG belowFirst[] = {0, 1};
    EXPECT_EQ(SafeArrayPutElement(cells, belowFirst, &text), DISP_E_BADINDEX);

    // The first dimension varies fastest: (2, 1) is the second element, (3, 2) the last.
    VARIANT* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(cells, reinterpret_cast<void**>(&data)), S_OK);
    EXPECT_EQ(data[1].vt, VT_BSTR);
    EXPECT_EQ(data[5].vt, VT_R8);
    EXPECT_EQ(data[0].vt, VT_EMPTY);
    EXPECT_EQ(SafeArrayDestroy(cells), DISP_E_ARRAYISLOCKED);
    SafeArrayUnaccessData(cells);
    EXPECT_EQ(SafeArrayDestroy(cells), S_OK);
}

TEST(SafeArray, ACopyOwnsItsTexts)
{
    const SAFEARRAYBOUND bound{2, 0};
    SAFEARRAY* texts = SafeArrayCreate(VT_BSTR, 1, &bound);
    BSTR first = SysAllocString(u"first");
    const LONG zero[] = {0};
    ASSERT_EQ(SafeArrayPutElement(texts, zero, first), S_OK);
    SysFreeString(first);
    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(texts, &copy), S_OK);
    SafeArrayDestroy(texts);
    BSTR read = nullptr;
    ASSERT_EQ(SafeArrayGetElement(copy, zero, &read), S_OK);
    EXPECT_EQ(std::u16string(read), u"first");
    SysFreeString(read);
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(copy, &type);
    EXPECT_EQ(type, VT_BSTR);
    SafeArrayDestroy(copy);
}

TEST(SafeArray, AVariantOwnsItsArray)
{
    _variant_t block;
    block.vt = VT_ARRAY | VT_VARIANT;
    block.parray = Cells(2, 2);
    _variant_t copy = block;
    EXPECT_NE(copy.parray, block.parray);
    const LONG index[] = {2, 2};
    _variant_t value(7);
    SafeArrayPutElement(copy.parray, index, &value);
    _variant_t original;
    SafeArrayGetElement(block.parray, index, &original);
    EXPECT_EQ(original.vt, VT_EMPTY);
}

TEST(SafeArray, TheLastDimensionCanGrowAndShrink)
{
    SAFEARRAY* cells = Cells(2, 1);
    _variant_t text("kept");
    const LONG kept[] = {2, 1};
    SafeArrayPutElement(cells, kept, &text);
    const SAFEARRAYBOUND wider{3, 1};
    ASSERT_EQ(SafeArrayRedim(cells, &wider), S_OK);
    _variant_t read;
    SafeArrayGetElement(cells, kept, &read);
    EXPECT_TRUE(read == text);
    const LONG added[] = {2, 3};
    read.Clear();
    EXPECT_EQ(SafeArrayGetElement(cells, added, &read), S_OK);
    EXPECT_EQ(read.vt, VT_EMPTY);
    const SAFEARRAYBOUND none{0, 1};
    EXPECT_EQ(SafeArrayRedim(cells, &none), S_OK);
    EXPECT_EQ(SafeArrayGetElement(cells, kept, &read), DISP_E_BADINDEX);
    SafeArrayDestroy(cells);
}

} // namespace
