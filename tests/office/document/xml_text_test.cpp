/*
 * Checks how arbitrary bytes become text that XML can hold, and how markup characters are escaped.
 */
#include "office/document/xml_text.h"

#include <gtest/gtest.h>

namespace Office
{
namespace
{

TEST(XmlText, ValuesBecomeTextThatAPartCanHold)
{
    struct Case
    {
        std::string value;
        std::string text;
    };
    // Valid UTF-8 stays as it is; other bytes are read as Windows-1252, so \x80 becomes the three
    // bytes of the euro sign. Tab, line feed and carriage return stay, while other control
    // characters, U+FFFE and U+FFFF are dropped. The "c" is added separately because \x1Fc would
    // be read as one escape.
    for (const Case& item :
         {Case{"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},
          Case{"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"}, Case{"\xC6\xC6\xC6", "\xC3\x86\xC3\x86\xC3\x86"},
          Case{"a\tb\nc\rd", "a\tb\nc\rd"}, Case{std::string("a\0b\x0B\x1F", 5) + "c", "abc"},
          Case{"x\xEF\xBF\xBFy\xEF\xBF\xBEz", "xyz"}})
        EXPECT_EQ(XmlSafeText(item.value), item.text);
}

TEST(XmlText, EscapesMarkup)
{
    std::string out;
    AppendEscaped(out, "<a href=\"x\">&</a>");
    EXPECT_EQ(out, "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
}

} // namespace
} // namespace Office
