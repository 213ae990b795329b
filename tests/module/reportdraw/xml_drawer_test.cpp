/*
 * These tests feed the same hand-drawn report to two XML drawers and check the documents they
 * build, as exact text where the layout matters and through Python's XML reader where the
 * structure does. Both documents hold column titles, row titles and one element per cell. One
 * drawer takes the row titles as names and tax ids in turn; the other indents them by level and
 * can also write straight to a file. The report has to be drawn before a build, and building again
 * must give the same document.
 */
#include "preview_drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Testing;
using namespace PreviewTesting;
using ::testing::HasSubstr;

namespace
{

// Builds the whole document in memory, with no file involved, and copies it into a standard
// string.
std::string Built(CReportDrawXML& drawer)
{
    Util::TString<char> out;
    drawer.BuildXml(0, out);
    return Text(out);
}

TEST(XmlDrawer, AnEmptyReportHasItsThreeEmptyParts)
{
    Owned<CReportDrawXML> drawer(CreateReportDrawXML());
    EXPECT_EQ(Built(*drawer), "<SummaryReportFor1099Data>\r\n"
                              "    <ColumnHeaderField>\r\n"
                              "    </ColumnHeaderField>\r\n"
                              "    <RowHeaderField>\r\n"
                              "    </RowHeaderField>\r\n"
                              "    <ReportDataValue>\r\n"
                              "    </ReportDataValue>\r\n"
                              "</SummaryReportFor1099Data>\r\n");
    EXPECT_FALSE(drawer->IsExcelDrawer());
}

TEST(XmlDrawer, NamesAlternateWithTaxIdsAndTextsAreEscaped)
{
    Owned<CReportDrawXML> drawer(CreateReportDrawXML());
    PreviewReport report;
    report.columnTitles = {"<Box 1>", "Plain"};
    // Even rows are names and odd rows tax ids. The empty title in row 1 writes no element but
    // still counts, so "Eastgate" in row 2 is a name and not the tax id of the row before.
    report.rowTitles = {{"Birch & Lane", 0}, {"", 0}, {"Eastgate", 0}, {"93-0000001", 0}};
    report.cells = {{"", 1, 0}, {"600.00", 1, 2}};
    DrawInto(*drawer, report);
    const std::string xml = Built(*drawer);
    EXPECT_THAT(xml, HasSubstr("        <Value>&lt;Box 1&gt;</Value>\r\n        <Value>Plain</Value>\r\n"));
    EXPECT_THAT(xml, HasSubstr("    <RowHeaderField>\r\n        <Name>Birch &amp; Lane</Name>\r\n"
                               "        <Name>Eastgate</Name>\r\n        <TaxID>93-0000001</TaxID>\r\n"
                               "    </RowHeaderField>\r\n"));
    // A cell with an empty text keeps its row and column but gets no value element.
    EXPECT_THAT(xml, HasSubstr("        <ReportDataPerCell>\r\n            <row>0</row>\r\n"
                               "            <column>1</column>\r\n        </ReportDataPerCell>\r\n"));
}

TEST(XmlDrawer, ASecondBuildGivesTheOneDocumentAgain)
{
    Owned<CReportDrawXML> drawer(CreateReportDrawXML());
    DrawInto(*drawer, PreviewReport{});
    const std::string first = Built(*drawer);
    EXPECT_EQ(Built(*drawer), first);
    ScratchFolder folder;
    // The four are the cells of the default report; a build that added to the last one would give
    // eight, or a second root that the reader refuses.
    EXPECT_EQ(ReadXml(folder.Write("built.xml", first), "print(root.tag, len(root.find('ReportDataValue')))\n"),
              "SummaryReportFor1099Data 4\n");
}

class SimpleXml : public ::testing::Test
{
protected:
    ScratchFolder m_folder;
    Owned<CReportDrawSimpleXML> m_drawer{CreateReportDrawSimpleXML()};
};

TEST_F(SimpleXml, NamesAreIndentedByLevelAndNumberedAfterTheFirstBlankTitle)
{
    PreviewReport report;
    // A name stands 8 blanks in plus 2 for each level, so level 2 gives 12. The blank title in row
    // 3 writes nothing, but from there on each name carries its row, counted from 0, and has no
    // line end after it: "Rent" is row 4 and "Heat" row 5.
    report.rowTitles = {{"Income", 0}, {"Design", 1}, {"Plants", 2}, {" ", 1}, {"Rent", 1}, {"Heat", 2}};
    DrawInto(*m_drawer, report);
    EXPECT_THAT(Built(*m_drawer), HasSubstr("    <RowHeaderField>\r\n        <Name>Income</Name>\r\n"
                                            "          <Name>Design</Name>\r\n"
                                            "            <Name>Plants</Name>\r\n"
                                            "          <Name row=\"4\">Rent</Name>"
                                            "            <Name row=\"5\">Heat</Name>    </RowHeaderField>\r\n"));
}

TEST_F(SimpleXml, WritesTheWholeDocumentHoweverLongItIs)
{
    PreviewReport report;
    report.cells.clear();
    constexpr int kCells = 400; // far more than one piece of the file
    // Two cells go in each row, so the last one, index 399, is column 2 of row 199. Reading back
    // both the count and that cell's 399.00 shows that the end of the document reached the file.
    for (int index = 0; index < kCells; ++index)
        report.cells.push_back({std::to_string(index) + ".00", 1 + index % 2, index / 2});
    DrawInto(*m_drawer, report);
    const std::string path = m_folder / "report.xml";
    ASSERT_TRUE(m_drawer->WriteXmlFile(path.c_str()));
    EXPECT_EQ(ReadXml(path, "cells = root.find('ReportDataValue')\n"
                            "print(root.tag, len(cells), cells[-1].find('ReportData').text)\n"),
              "Report 400 399.00\n");
    // Outside a file the document stays whole in memory.
    const std::string built = Built(*m_drawer);
    // More than 16384 bytes keeps the case long enough to mean something if the report is ever
    // made smaller.
    EXPECT_GT(built.size(), 4096u * 4);
    EXPECT_EQ(ReadXml(m_folder.Write("built.xml", built), "print(len(root.find('ReportDataValue')))\n"), "400\n");
}

TEST_F(SimpleXml, AFileThatCantBeWrittenIsAFailureAndLeavesNothing)
{
    DrawInto(*m_drawer, PreviewReport{});
    EXPECT_FALSE(m_drawer->WriteXmlFile((m_folder / "missing/report.xml").c_str()));
    EXPECT_FALSE(m_drawer->WriteXmlFile(""));
    // A folder in the way can't be replaced: it stays as it was, and no temporary file is left beside it.
    const std::string kept = m_folder / "kept.xml";
    std::filesystem::create_directory(kept);
    EXPECT_FALSE(m_drawer->WriteXmlFile(kept.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(kept));
    // The one entry is the folder in the way, so the call with the missing folder created nothing
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
}

} // namespace
