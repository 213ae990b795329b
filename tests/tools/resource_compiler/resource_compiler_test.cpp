/*
 * Compares compiled message tables byte for byte with tables spelled out by hand, and reads
 * resource folders laid out in scratch folders. Faulty input is expected to raise SourceError, for
 * message text with the file and line in front. The tests share no state, so they can run in any
 * order.
 */
#include "tests/support/files/scratch_folder.h"
#include "tools/resource_compiler/message_table.h"
#include "tools/resource_compiler/resource_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using ResourceCompiler::CompileMessageTable;
using ResourceCompiler::SourceError;
using Bytes = std::vector<unsigned char>;

Bytes BytesOf(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

TEST(MessageTableSource, CompilesToTheTableLayoutInFileOrder)
{
    // The source mixes a comment, an empty line, both kinds of line ending and a text continued on
    // a second line. Id 20 stands before 3 to show that entries aren't sorted.
    Bytes table = CompileMessageTable("# a comment\n\n20 \"ab\"\n3 \"x\\ny\"\r\n  \" and more\"\n", "t.txt");
    // An entry is a two-byte id, low byte first, then the text, its NUL and a padding byte where
    // the length would be odd; four 0xFF bytes end the table. "ab" takes 2 + 2 + 1 + 1 = 6 bytes,
    // and the continued text 2 + 12 + 1 + 1 = 16. The length is passed because the string would
    // otherwise stop at its first NUL, and the literals are split because "\x00ab" would read as a
    // single escape.
    std::string expected("\x14\x00"
                         "ab\0\0"
                         "\x03\x00"
                         "x\ny and more\0\0"
                         "\xff\xff\xff\xff",
                         6 + 2 + 14 + 4);
    EXPECT_EQ(table, BytesOf(expected));
    EXPECT_EQ(table.size() % 2, 0u);
}

TEST(MessageTableSource, EscapesGiveTheirBytes)
{
    Bytes table = CompileMessageTable("1 \"\\xC6\\xc6\\t\\\"\\\\\"\n", "t.txt");
    // The id, five text bytes and the NUL make 8, already even, so no padding comes before the end
    // mark: 8 + 4 = 12.
    EXPECT_EQ(table, BytesOf(std::string("\x01\x00\xC6\xC6\t\"\\\0\xff\xff\xff\xff", 12)));
}

TEST(MessageTableSource, FaultsNameTheirLine)
{
    // 65535 is refused as an id because its two bytes, 0xFF 0xFF, are how the end mark begins.
    const std::pair<const char*, const char*> cases[] = {
        {"1 \"a\"\n1 \"b\"\n", "t.txt:2: text id 1 is given twice"},
        {"65535 \"end\"\n", "t.txt:1: an entry begins with a text id"},
        {"\"orphan\"\n", "t.txt:1: a continued text needs an entry"},
        {"1 unquoted\n", "t.txt:1: a text stands in double quotes"},
        {"1 \"a \"quoted\" word\"\n", "t.txt:1: a quote inside a text"},
        {"1 \"\\x0\"\n", "t.txt:1: \\x takes two hexadecimal digits"},
        {"1 \"\\x00\"\n", "t.txt:1: a text can't hold a NUL"},
        {"1 \"\\q\"\n", "t.txt:1: unknown escape \\q"},
    };
    for (auto [source, message] : cases)
    {
        try
        {
            CompileMessageTable(source, "t.txt");
            ADD_FAILURE() << source;
        }
        catch (const SourceError& error)
        {
            // Only the start of the message is compared, so more detail may follow it.
            EXPECT_THAT(error.what(), testing::StartsWith(message)) << source;
        }
    }
}

TEST(ResourceFolder, TypesComeFromFoldersAndNamesFromFiles)
{
    Testing::ScratchFolder folder;
    // The number of the top folder gives the type and that of the file gives the name, so the form
    // under "import" is still type 312. The hidden file and the one outside a numbered folder are
    // passed over, which leaves three resources of five files.
    folder.Write("319-messages/1707-contact-sync.txt", "1 \"Synchronize Contacts\"\n");
    folder.Write("312-forms/import/1990-centre.txt", "form text\n");
    folder.Write("312-forms/.hidden", "not a resource");
    folder.Write("353-commands/WRITE_LETTERS.txt", "write_letters\n");
    folder.Write("notes.md", "not a resource");

    std::vector<ResourceCompiler::Resource> resources = ResourceCompiler::ReadResourceFolder(folder.Path());
    ASSERT_EQ(resources.size(), 3u);
    // The order is by type, not by writing: 319 was written first and comes second.
    EXPECT_EQ(resources[0].type, 312);
    EXPECT_EQ(resources[0].name, 1990);
    // A form keeps its bytes as they are, while the messages file arrives compiled to a table.
    EXPECT_EQ(resources[0].bytes, BytesOf("form text\n"));
    EXPECT_EQ(resources[1].type, 319);
    EXPECT_EQ(resources[1].name, 1707);
    // The id, the text with its NUL, one byte of padding, the end.
    EXPECT_EQ(resources[1].bytes.size(), 2u + 21u + 1u + 4u);
    EXPECT_EQ(resources[2].type, 353);
    // A file without a number is known by its text name.
    EXPECT_EQ(resources[2].textName, "WRITE_LETTERS");
}

TEST(ResourceFolder, RefusesTwoFilesForOneResourceAndUnnumberedFiles)
{
    // A subfolder doesn't set resources apart: both files are type 319, name 1700.
    Testing::ScratchFolder twice;
    twice.Write("319-messages/1700-a.txt", "1 \"a\"\n");
    twice.Write("319-messages/more/1700-b.txt", "1 \"b\"\n");
    EXPECT_THROW(ResourceCompiler::ReadResourceFolder(twice.Path()), SourceError);

    // A text name, accepted under 353, is refused under 316.
    Testing::ScratchFolder unnumbered;
    unnumbered.Write("316-picklists/accounts.txt", "x");
    EXPECT_THROW(ResourceCompiler::ReadResourceFolder(unnumbered.Path()), SourceError);

    // Text names clash across subfolders just as numbers do.
    Testing::ScratchFolder sameName;
    sameName.Write("353-commands/WRITE_LETTERS.txt", "a");
    sameName.Write("353-commands/more/WRITE_LETTERS.txt", "b");
    EXPECT_THROW(ResourceCompiler::ReadResourceFolder(sameName.Path()), SourceError);
}

} // namespace
