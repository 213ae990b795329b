/*
 * Checks how part names resolve, how relative targets are made from them, and how a file's kind is
 * told from its first bytes. The cases are tables of inputs and expected results, and a failure
 * prints the input it came from.
 */
#include "office/package/file_kind.h"
#include "office/package/part_name.h"

#include <gtest/gtest.h>

using namespace Office;

namespace
{

TEST(PartName, TargetsResolveFromTheirSource)
{
    // The source's last segment is dropped before the target is applied, a leading slash starts
    // again at the root, steps above the root stop there, and a fragment is cut off.
    const struct
    {
        std::string_view source, target, resolved;
    } cases[] = {
        {"/xl/workbook.xml", "worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml"},
        {"/xl/worksheets/sheet1.xml", "../drawings/drawing1.xml", "/xl/drawings/drawing1.xml"},
        {"/xl/worksheets/sheet1.xml", "/xl/comments1.xml", "/xl/comments1.xml"},
        {"/", "xl/workbook.xml", "/xl/workbook.xml"},
        {"/xl/workbook.xml", "./styles.xml", "/xl/styles.xml"},
        {"/xl/workbook.xml", "../../../../etc/passwd", "/etc/passwd"},
        {"/xl/workbook.xml", "sheet.xml#frag", "/xl/sheet.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveTarget(c.source, c.target), c.resolved) << c.source << " -> " << c.target;
}

TEST(PartName, RelativeTargetsAndRelationshipParts)
{
    EXPECT_EQ(RelativeTarget("/xl/workbook.xml", "/xl/worksheets/sheet2.xml"), "worksheets/sheet2.xml");
    EXPECT_EQ(RelativeTarget("/xl/worksheets/sheet2.xml", "/xl/drawings/drawing1.xml"), "../drawings/drawing1.xml");
    EXPECT_EQ(RelativeTarget("/", "/xl/workbook.xml"), "xl/workbook.xml");
    EXPECT_EQ(RelationshipsPartOf("/xl/workbook.xml"), "/xl/_rels/workbook.xml.rels");
    // The root has no file name, so nothing stands before the extension.
    EXPECT_EQ(RelationshipsPartOf(kPackageRoot), "/_rels/.rels");
}

TEST(FileKindSniffing, ContentDecidesNeverTheName)
{
    const struct
    {
        std::string_view bytes;
        FileKind kind;
    } cases[] = {
        {{"PK\x03\x04\x14\x00", 6}, FileKind::ZipPackage},
        {{"PK\x05\x06\x00\x00", 6}, FileKind::ZipPackage},
        {{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8}, FileKind::CompoundFile},
        {"Name,Amount", FileKind::Text},
        {{"\xD0\xCF\x11", 3}, FileKind::Text},
        {"", FileKind::Empty},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SniffFileKind(c.bytes), c.kind) << c.bytes;
    // A path that can't be found is a kind of its own, apart from an empty file.
    EXPECT_EQ(SniffFileKind(std::filesystem::path("/no/such/file.xls")), FileKind::Missing);
}

} // namespace
