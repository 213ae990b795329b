#include "include/platform/com/bstr_t.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

TEST(Bstr, KeepsItsLengthAndEmbeddedNuls)
{
    const OLECHAR text[] = u"ab\0cd";
    BSTR copy = SysAllocStringLen(text, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(SysStringLen(copy), 5u);
    EXPECT_EQ(SysStringByteLen(copy), 10u);
    EXPECT_EQ(copy[5], u'\0');
    EXPECT_EQ(std::u16string(copy, 5), std::u16string(text, 5));

    BSTR bytes = SysAllocStringByteLen("xyz", 3);
    EXPECT_EQ(SysStringByteLen(bytes), 3u);
    EXPECT_EQ(SysStringLen(bytes), 1u);
    EXPECT_EQ(std::memcmp(bytes, "xyz", 4), 0);

    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    SysFreeString(nullptr);
    SysFreeString(bytes);
    SysFreeString(copy);
}

TEST(Bstr, ReallocatingFromItsOwnTextIsSafe)
{
    BSTR text = SysAllocString(u"ledger");
    ASSERT_TRUE(SysReAllocString(&text, text + 2));
    EXPECT_EQ(std::u16string(text), u"dger");
    ASSERT_TRUE(SysReAllocStringLen(&text, text, 2));
    EXPECT_EQ(std::u16string(text), u"dg");
    SysFreeString(text);
}

TEST(BstrSupport, CopiesShareUntilOneChanges)
{
    _bstr_t first("Ledger");
    _bstr_t second = first;
    EXPECT_EQ(static_cast<const OLECHAR*>(first), static_cast<const OLECHAR*>(second));
    second += " hawk";
    EXPECT_EQ(first, _bstr_t("Ledger"));
    EXPECT_EQ(second, _bstr_t("Ledger hawk"));
    first += first;
    EXPECT_TRUE(first == "LedgerLedger");
    EXPECT_TRUE(u"LedgerLedger" == first);
    EXPECT_TRUE(first != "Ledger");

    _bstr_t owner("abc");
    _bstr_t sharing = owner;
    SysFreeString(*owner.GetAddress());
    *owner.GetAddress() = SysAllocString(u"new");
    EXPECT_EQ(sharing, _bstr_t("abc"));
    EXPECT_EQ(owner, _bstr_t("new"));
}

TEST(BstrSupport, NarrowTextIsUtf8AndReadsWindows1252)
{
    const _bstr_t text(u"Gr\u00fc\u00dfe \u20ac");
    EXPECT_STREQ(static_cast<const char*>(text), "Gr\xc3\xbc\xc3\x9f"
                                                 "e \xe2\x82\xac");
    // A byte that is not UTF-8 means its Windows-1252 character: 0xC6 is Æ.
    const _bstr_t marker("\xc6\xc6\xc6");
    EXPECT_EQ(marker.View(), u"\u00c6\u00c6\u00c6");
    const _bstr_t empty;
    EXPECT_EQ(static_cast<const char*>(empty), nullptr);
    EXPECT_EQ(empty.length(), 0u);
    EXPECT_TRUE(!empty);
    EXPECT_EQ(empty, _bstr_t(""));
}

TEST(BstrSupport, DetachGivesTheTextAway)
{
    _bstr_t text("report");
    BSTR detached = text.Detach();
    EXPECT_EQ(text.length(), 0u);
    EXPECT_EQ(std::u16string(detached), u"report");
    _bstr_t taken(detached, false);
    EXPECT_EQ(taken, _bstr_t("report"));
}

} // namespace
