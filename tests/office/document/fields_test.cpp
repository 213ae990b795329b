/*
 * Checks finding, replacing and inserting fields on small WordprocessingML fragments held in
 * memory. FindFields walks a node and returns spans that point into the tree, and
 * ReplaceFieldWithText uses such a span to edit that same tree, so the XML document must outlive
 * its spans. The cases range from codes split over runs to fields that cross paragraph, cell or
 * hyperlink borders.
 */
#include "office/document/document_error.h"
#include "office/document/fields.h"
#include "office/document/wordml.h"

#include "xml_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Office
{
namespace
{

using Testing::BodyOf;
using Testing::Markup;
using Testing::Story;

// The code is cut inside the keyword and inside the name, so it can be read only after the
// instrText pieces are joined. The begin mark's run is italic and the old result is bold, which
// lets a test tell whose formatting a replacement takes.
constexpr const char* kSplitField =
    "<w:p><w:r><w:t xml:space=\"preserve\">Dear </w:t></w:r>"
    "<w:r><w:rPr><w:i/></w:rPr><w:fldChar w:fldCharType=\"begin\"/></w:r>"
    "<w:r><w:instrText xml:space=\"preserve\"> MERGE</w:instrText></w:r>"
    "<w:r><w:instrText>FIELD</w:instrText></w:r><w:r><w:instrText xml:space=\"preserve\"> First</w:instrText></w:r>"
    "<w:r><w:instrText xml:space=\"preserve\">Name \\* MERGEFORMAT </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>old</w:t></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t>,</w:t></w:r></w:p>";

TEST(Fields, FindsCodesSplitOverRunsInTablesAndTextBoxes)
{
    pugi::xml_document document =
        Story(std::string(kSplitField) +
              "<w:tbl><w:tr><w:tc><w:p><w:fldSimple w:instr=\" MERGEFIELD Balance \"><w:r><w:t>x</w:t></w:r>"
              "</w:fldSimple></w:p></w:tc></w:tr></w:tbl>"
              "<w:p><w:r><w:pict><w:txbxContent><w:p><w:fldSimple w:instr=\"MERGEFIELD Box\"/></w:p></w:txbxContent>"
              "</w:pict></w:r></w:p>");
    const std::vector<FieldSpan> fields = FindFields(BodyOf(document));
    // Spans come in document order: the split field, the simple field in the table cell, then the
    // one in the text box. For a simple field the code is its w:instr attribute, taken unchanged,
    // blanks included.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].code, " MERGEFIELD FirstName \\* MERGEFORMAT ");
    EXPECT_EQ(fields[0].ResultText(), "old");
    EXPECT_EQ(fields[1].code, " MERGEFIELD Balance ");
    EXPECT_EQ(fields[2].code, "MERGEFIELD Box");
}

TEST(Fields, MarksNestedFieldsAndDropsUnbalancedMarks)
{
    // The first paragraph holds a MERGEFIELD inside an IF; the second has a begin mark without an
    // end, and that field must not be reported.
    pugi::xml_document document = Story(
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>IF </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>MERGEFIELD A</w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:instrText> = 1 yes</w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>MERGEFIELD Lost</w:instrText></w:r>"
        "</w:p>");
    const std::vector<FieldSpan> fields = FindFields(BodyOf(document));
    ASSERT_EQ(fields.size(), 2u);
    // The outer field comes first although the inner one ends first, so the order is that of the
    // begin marks. Its code leaves out the inner code: "IF " and " = 1 yes" join with two blanks.
    EXPECT_EQ(fields[0].code, "IF  = 1 yes");
    EXPECT_FALSE(fields[0].nested);
    EXPECT_EQ(fields[1].code, "MERGEFIELD A");
    EXPECT_TRUE(fields[1].nested);
}

TEST(Fields, ReplacingAFieldKeepsItsResultFormatting)
{
    pugi::xml_document document = Story(kSplitField);
    const pugi::xml_node paragraph = BodyOf(document).child("w:p");
    ReplaceFieldWithText(FindFields(paragraph).at(0), "Ann\tLee");
    // The text before and after the field is untouched, and "old" is gone together with the marks.
    EXPECT_EQ(WordMl::ParagraphText(paragraph), "Dear Ann\tLee,");
    EXPECT_EQ(Markup(paragraph).find("fldChar"), std::string::npos);
    // The new run is bold like the old result, not italic like the begin mark. The tab in the
    // value must become a w:tab element that splits the text, since a tab in WordprocessingML is
    // an element of its own.
    EXPECT_NE(Markup(paragraph).find("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Ann</w:t><w:tab/>"),
              std::string::npos)
        << Markup(paragraph);
}

TEST(Fields, AFieldOverTwoParagraphsJoinsThem)
{
    // The field begins after "A" in one paragraph and ends before "B" in the next, with a result
    // spread over both.
    pugi::xml_document document = Story(
        "<w:p><w:r><w:t>A</w:t></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
        "<w:r><w:instrText>MERGEFIELD X</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
        "<w:r><w:t>one</w:t></w:r></w:p><w:p><w:r><w:t>two</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
        "<w:r><w:t>B</w:t></w:r></w:p>");
    pugi::xml_node body = BodyOf(document);
    ReplaceFieldWithText(FindFields(body).at(0), "x");
    // Removing the field takes the paragraph break inside it away too, so what follows the end
    // mark moves up into the first paragraph: "A", "x" and "B" become "AxB".
    ASSERT_EQ(body.select_nodes("w:p").size(), 1u);
    EXPECT_EQ(WordMl::ParagraphText(body.child("w:p")), "AxB");
}

TEST(Fields, AFieldThatEndsInAnotherCellIsDamage)
{
    // Here too the marks lie in two paragraphs, but in different cells. Joining those would pull
    // content across a cell border, so the replacement must throw DocumentError instead.
    pugi::xml_document document =
        Story("<w:tbl><w:tr><w:tc><w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
              "<w:r><w:instrText>MERGEFIELD X</w:instrText></w:r></w:p></w:tc>"
              "<w:tc><w:p><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p></w:tc></w:tr></w:tbl>");
    EXPECT_THROW(ReplaceFieldWithText(FindFields(BodyOf(document)).at(0), "x"), DocumentError);
}

TEST(Fields, AFieldThatEndsInsideAHyperlinkOfItsParagraphIsReplaced)
{
    // The end mark's run is a child of w:hyperlink while the begin mark's run is a child of w:p,
    // so the two are not siblings. Code that walks siblings from begin to end would miss the end;
    // the link text after it has to survive.
    pugi::xml_document document = Story(
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>MERGEFIELD X</w:instrText></w:r>"
        "<w:hyperlink><w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t>link</w:t></w:r></w:hyperlink></w:p>");
    const pugi::xml_node paragraph = BodyOf(document).child("w:p");
    ReplaceFieldWithText(FindFields(paragraph).at(0), "x");
    EXPECT_EQ(WordMl::ParagraphText(paragraph), "xlink");
}

TEST(Fields, AnInsertedFieldIsFoundWithItsCode)
{
    pugi::xml_document document = Story("<w:p><w:r><w:t>Hello</w:t></w:r></w:p>");
    pugi::xml_node paragraph = BodyOf(document).child("w:p");
    // With an empty node as the position the field goes to the end of the paragraph, after
    // "Hello". The last argument is the result shown until a merge replaces it; its literal is
    // split so that the C is not taken into the hex escape.
    InsertField(paragraph, {}, " MERGEFIELD CustomerName ",
                "\xC2\xAB"
                "CustomerName\xC2\xBB");
    const std::vector<FieldSpan> fields = FindFields(paragraph);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].code, " MERGEFIELD CustomerName ");
    EXPECT_EQ(WordMl::ParagraphText(paragraph), "Hello\xC2\xAB"
                                                "CustomerName\xC2\xBB");
}

} // namespace
} // namespace Office
