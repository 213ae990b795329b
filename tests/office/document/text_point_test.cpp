/*
 * Checks positions in a story, each a paragraph node with a character offset: finding, inserting,
 * deleting and reading text. The tests parse small markup with Story and change the tree in place,
 * so a position holds only while its document lives. An insertion returns the position behind the
 * new text, where the next one can start.
 */
#include "office/document/fields.h"
#include "office/document/text_point.h"
#include "office/document/wordml.h"

#include "xml_fixture.h"

#include <gtest/gtest.h>

namespace Office
{
namespace
{

using Testing::BodyOf;
using Testing::Story;

TEST(TextPoint, FindingGoesForwardFromTheLastMatch)
{
    pugi::xml_document document = Story("<w:p><w:r><w:t>one ## two ##</w:t></w:r></w:p>"
                                        "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>in ## cell</w:t></w:r></w:p></w:tc></w:tr>"
                                        "</w:tbl><w:p><w:r><w:t>#</w:t></w:r></w:p><w:p><w:r><w:t>#</w:t></w:r></w:p>");
    const pugi::xml_node body = BodyOf(document);
    std::vector<std::string> found;
    // Each search starts two characters on, the length of the pattern, so a match isn't found
    // twice: after 4 it starts at 6 and finds 11.
    for (std::optional<TextPoint> point = FindText(body, {body.first_child(), 0}, "##"); point;
         point = FindText(body, {point->paragraph, point->offset + 2}, "##"))
        found.push_back(WordMl::ParagraphText(point->paragraph) + "@" + std::to_string(point->offset));
    EXPECT_EQ(found, (std::vector<std::string>{"one ## two ##@4", "one ## two ##@11", "in ## cell@3"}))
        << "a match never runs over a paragraph's end";
}

TEST(TextPoint, InsertedTextAndFieldsTakeTheFormattingBeforeThem)
{
    pugi::xml_document document = Story("<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>"
                                        "<w:r><w:rPr><w:b/></w:rPr><w:t>Dear</w:t></w:r><w:r><w:t>!</w:t></w:r></w:p>");
    const pugi::xml_node paragraph = BodyOf(document).child("w:p");
    TextPoint after = InsertText({paragraph, 4}, " Ann");
    EXPECT_EQ(after.offset, 8u);
    after = InsertFieldAt(after, " MERGEFIELD LastName ", " Lee");
    EXPECT_EQ(WordMl::ParagraphText(paragraph), "Dear Ann Lee!");
    EXPECT_EQ(after.offset, 12u);
    EXPECT_EQ(FindFields(paragraph).at(0).code, " MERGEFIELD LastName ");
    // The bold texts are "Dear", " Ann" and the field's result " Lee"; the exclamation mark stays
    // plain.
    EXPECT_EQ(paragraph.select_nodes("w:r[w:rPr/w:b]/w:t").size(), 3u);
    InsertText({paragraph, 0}, "x");
    EXPECT_EQ(std::string(paragraph.first_child().name()), "w:pPr") << "properties stay first";
}

TEST(TextPoint, DeletingWithinAndAcrossParagraphs)
{
    pugi::xml_document document =
        Story("<w:p><w:r><w:t>keep this</w:t></w:r></w:p><w:p><w:r><w:t>gone</w:t></w:r></w:p>"
              "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>and that</w:t></w:r></w:p>");
    pugi::xml_node body = BodyOf(document);
    pugi::xml_node first = body.child("w:p");
    // Offset 4 lies behind "keep" and offset 3 behind "and", so what is left joins to "keep that"
    // and the middle paragraph goes.
    DeleteText({first, 4}, {first.next_sibling().next_sibling(), 3});
    EXPECT_EQ(StoryText(body), "keep that\r");
    EXPECT_TRUE(first.child("w:pPr").child("w:sectPr")) << "the section break is not lost";
    DeleteText({first, 0}, {first, 5});
    EXPECT_EQ(StoryText(body), "that\r");
}

TEST(TextPoint, StoryTextMarksParagraphsBreaksAndCells)
{
    pugi::xml_document document = Story("<w:p><w:r><w:t>a</w:t><w:br/><w:t>b</w:t><w:tab/></w:r></w:p>"
                                        "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc>"
                                        "<w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>");
    // A line break reads as \v, a paragraph's end as \r and a cell's end as \a. The second \r\a is
    // the empty cell, the third ends the row, and the last \r is the empty paragraph.
    EXPECT_EQ(StoryText(BodyOf(document)), "a\vb\t\rc\r\a\r\a\r\a\r");
}

} // namespace
} // namespace Office
