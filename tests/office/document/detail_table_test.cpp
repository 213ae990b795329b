/*
 * Checks how marked text blocks inside Word paragraphs become real tables, on small documents
 * built in memory. MarkedParagraph writes a block between its start and end marks,
 * ConvertNextDetailTable turns the next one into a table and returns where to continue, and Cells
 * reads the result back as rows of texts. A caller repeats the conversion from the returned node
 * until that node is empty.
 */
#include "office/document/detail_table.h"
#include "office/document/wordml.h"

#include "xml_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Office
{
namespace
{

using Testing::BodyOf;
using Testing::Story;

/// A merged detail table as the merge leaves it: one paragraph, rows after line breaks, cells apart by tabs.
std::string MarkedParagraph(const std::string& before, const std::string& rows, const std::string& after)
{
    // The heading row is fixed, and `rows` must begin with its own line break, or its first cell
    // would run into "Balance". The block's run is italic, so a test can see whether formatting
    // reaches the cells.
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + before + "</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>" +
           std::string(kDetailTableStart) + "No.</w:t><w:tab/><w:t>Balance</w:t>" + rows + "<w:t>" +
           std::string(kDetailTableEnd) + "</w:t><w:br/></w:r><w:r><w:t xml:space=\"preserve\">" + after +
           "</w:t></w:r></w:p>";
}

std::vector<std::vector<std::string>> Cells(pugi::xml_node table)
{
    std::vector<std::vector<std::string>> rows;
    for (pugi::xml_node row = table.child("w:tr"); row; row = row.next_sibling("w:tr"))
    {
        rows.emplace_back();
        for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc"))
            rows.back().push_back(CellText(cell));
    }
    return rows;
}

// The second block covers two edge cases: row 9 ends in a tab, which must give an empty second
// cell, and its paragraph holds nothing but the block.
TEST(DetailTable, EachMarkedBlockBecomesATableInItsPlace)
{
    pugi::xml_document document =
        Story(MarkedParagraph("Invoices: ", "<w:br/><w:t>7</w:t><w:tab/><w:t>10.00</w:t>", "Thank you") +
              MarkedParagraph("", "<w:br/><w:t>8</w:t><w:tab/><w:t>5.00</w:t><w:br/><w:t>9</w:t><w:tab/>", ""));
    pugi::xml_node body = BodyOf(document);

    // The shape gives rows, columns and borders. The returned node is the paragraph with the text
    // that followed the block, and the search goes on from there.
    pugi::xml_node next = ConvertNextDetailTable(body, body.first_child(), {2, 2, true});
    ASSERT_TRUE(next);
    EXPECT_EQ(WordMl::ParagraphText(next), "Thank you");
    next = ConvertNextDetailTable(body, next, {3, 2, false});
    ASSERT_TRUE(next);
    EXPECT_FALSE(ConvertNextDetailTable(body, next, {})) << "no block is left";

    const pugi::xpath_node_set tables = body.select_nodes("w:tbl");
    ASSERT_EQ(tables.size(), 2u);
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Cells(tables[0].node()), (Rows{{"No.", "Balance"}, {"7", "10.00"}}));
    EXPECT_EQ(Cells(tables[1].node()), (Rows{{"No.", "Balance"}, {"8", "5.00"}, {"9", ""}}));
    EXPECT_TRUE(tables[0].node().child("w:tblPr").child("w:tblBorders"));
    EXPECT_FALSE(tables[1].node().child("w:tblPr").child("w:tblBorders"));
    EXPECT_EQ(WordMl::ParagraphText(tables[0].node().previous_sibling()), "Invoices: ");
    EXPECT_TRUE(tables[0].node().select_node(".//w:r/w:rPr/w:i")) << "cells keep the block's formatting";
    EXPECT_EQ(WordMl::ParagraphText(tables[1].node().previous_sibling()), "Thank you")
        << "a block alone in its paragraph leaves no empty paragraph before the table";
}

// The shape says one row and one column, but the text holds two rows, the second with three cells.
// The text wins: the table grows instead of cutting "extra" off.
TEST(DetailTable, TextBeyondTheGivenShapeIsNotLost)
{
    pugi::xml_document document =
        Story(MarkedParagraph("", "<w:br/><w:t>7</w:t><w:tab/><w:t>10.00</w:t><w:tab/><w:t>extra</w:t>", ""));
    pugi::xml_node body = BodyOf(document);
    ASSERT_TRUE(ConvertNextDetailTable(body, body.first_child(), {1, 1, false}));
    const pugi::xml_node table = body.child("w:tbl");
    EXPECT_EQ(Cells(table).size(), 2u);
    EXPECT_EQ(Cells(table)[1].size(), 3u);
    EXPECT_EQ(Cells(table)[1][2], "extra");
}

// Without the end mark nothing may change: the result is an empty node and the body gets no table.
TEST(DetailTable, AStartWithoutAnEndIsNoBlock)
{
    pugi::xml_document document = Story("<w:p><w:r><w:t>" + std::string(kDetailTableStart) + "No.</w:t></w:r></w:p>");
    pugi::xml_node body = BodyOf(document);
    EXPECT_FALSE(ConvertNextDetailTable(body, body.first_child(), {}));
    EXPECT_FALSE(body.child("w:tbl"));
}

} // namespace
} // namespace Office
