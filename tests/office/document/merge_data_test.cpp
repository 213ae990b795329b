/*
 * Checks that records written into a Word table can be read back as merge data. A helper types a
 * table cell by cell and saves it, and ReadMergeData turns the first row into field names and the
 * other rows into records. The values must return exactly, line ends included, and a document
 * without usable names must be refused.
 */
#include "office/document/document_error.h"
#include "office/document/merge_data.h"
#include "office/document/table.h"
#include "office/document/word_document.h"

#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Office
{
namespace
{

using ::testing::ElementsAre;

/// Writes a data document as the letters do: a table typed cell by cell, one row too many, the last one deleted.
std::string WriteDataDocument(const ::Testing::ScratchFolder& folder, const std::vector<std::vector<std::string>>& rows)
{
    // The size of the table comes from the first row, so rows must not be empty and its rows
    // should be equally long.
    WordDocument document = WordDocument::CreateBlank();
    WordTable table =
        WordTable::Insert(document.Body(), document.Body().child("w:p"), rows.size(), rows[0].size(), false);
    pugi::xml_node cell = table.Cell(0, 0);
    for (const std::vector<std::string>& row : rows)
        for (const std::string& text : row)
        {
            AppendCellText(cell, text);
            pugi::xml_node next = NextCell(cell);
            // After the last cell NextCell gives an empty node, and a row is appended to type on
            // in. With three rows of three texts, the ninth text adds a fourth row.
            cell = next ? next : table.AppendRow().child("w:tc");
        }
    // The cell now stands in that extra row, whose parent node is the row to delete. Without this
    // step the reader would find one record too many.
    table.DeleteRow(cell.parent());
    const std::string file = folder / "WordData.doc";
    document.Save(file);
    return file;
}

TEST(MergeData, CellTextWithTabsLineFeedsAndReturnsComesBackWhole)
{
    const ::Testing::ScratchFolder folder;
    // Tabs and line feeds inside one value must not be taken for cell or row borders.
    const std::string table = "\xC3\x86\xC3\x86\xC3\x86No.\tDue\n7\t01/02/2026\xC3\xA6\xC3\xA6\xC3\xA6\n";
    const std::string file = WriteDataDocument(
        folder, {{"CustomerName", "AddrBlock", "InvoiceTable"}, {"Acme", "1 Main St\r\nTown", table}, {"", "", ""}});

    const MergeData data = ReadMergeData(file);
    EXPECT_THAT(data.fields, ElementsAre("CustomerName", "AddrBlock", "InvoiceTable"));
    ASSERT_EQ(data.records.size(), 2u) << "the extra row was deleted";
    EXPECT_THAT(data.records[0], ElementsAre("Acme", "1 Main St\r\nTown", table));
    // A row of empty cells is still a record with three empty values; it is not skipped.
    EXPECT_THAT(data.records[1], ElementsAre("", "", ""));
    // Column ignores case and counts from 0; an unknown name gives no value rather than an error.
    EXPECT_EQ(data.Column("addrblock"), 1u);
    EXPECT_EQ(data.Column("Missing"), std::nullopt);
}

TEST(MergeData, ADocumentWithoutAHeaderRowIsRefused)
{
    const ::Testing::ScratchFolder folder;
    WordDocument document = WordDocument::CreateBlank();
    document.Save(folder / "plain.doc");
    // A blank document has no table to take names from.
    EXPECT_THROW(ReadMergeData(folder / "plain.doc"), DocumentError);
    // Here the table exists, but one of its header cells is empty, and that is refused as well.
    const std::string unnamed = WriteDataDocument(folder, {{"Name", ""}, {"a", "b"}});
    EXPECT_THROW(ReadMergeData(unnamed), DocumentError);
}

} // namespace
} // namespace Office
