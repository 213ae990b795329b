/*
 * Runs whole mail merges on a letter template and judges the result from outside, with python-docx
 * and with Python's zipfile on the raw parts. The fixture writes a fresh template for each test,
 * MergeDocument joins it with the records into one document, and the saved file is read back. The
 * tests cover what differs from letter to letter, what must be carried over unchanged, and how the
 * data's columns are matched to the fields.
 */
#include "office/document/document_error.h"
#include "office/document/mail_merge.h"

#include "docx_fixtures.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Office
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The order of the members matters: they are initialised from top to bottom, and the template is
// written into the scratch folder, which therefore has to exist first.
class MailMerge : public ::testing::Test
{
protected:
    // Saving and reading back means the checks see what is in the file, not what the merged
    // document holds in memory. A second call in the same test overwrites the first result.
    Testing::DocxReading MergeAndRead(const MergeData& data)
    {
        WordDocument merged = MergeDocument(m_template, data);
        merged.Save(m_result);
        return Testing::ReadDocx(m_result);
    }

    ::Testing::ScratchFolder m_folder;
    std::string m_template = Testing::WriteLetterTemplate(m_folder);
    std::string m_result = m_folder / "letters.doc";
};

TEST_F(MailMerge, EachRecordGetsItsOwnPageWithItsOwnHeaderAndFooter)
{
    const Testing::DocxReading letters = MergeAndRead(Testing::LetterRecords());

    ASSERT_EQ(letters.sections.size(), 3u);
    // An ampersand and angle brackets are markup characters in XML, so these names come back whole
    // only if the merge escapes them.
    const char* names[] = {"Acme Ltd", "Bolt & Nut", "Cog <Co>"};
    const char* accounts[] = {"A-1", "B-2", "C-3"};
    for (size_t record = 0; record < 3; ++record)
    {
        const Testing::DocxReading::Section& section = letters.sections[record];
        EXPECT_EQ(section.header, std::string("Statement for ") + names[record]);
        // The reader leaves out the text of simple fields, so the page number is not part of it.
        EXPECT_EQ(section.footer, std::string("Page  account ") + accounts[record]);
        // In twips, 12240 by 7920 is 8.5 by 5.5 inches.
        EXPECT_EQ(section.widthTwips, "12240") << "the template's page set-up is kept";
        EXPECT_EQ(section.heightTwips, "7920");
    }
    // The first section is left out on purpose of the loop: what matters is that the second and
    // third letters start on new pages.
    EXPECT_THAT(letters.sections[1].start, HasSubstr("NEW_PAGE"));
    EXPECT_THAT(letters.sections[2].start, HasSubstr("NEW_PAGE"));
}

TEST_F(MailMerge, FieldsInTheBodyTablesAndTextBoxesTakeEachRecordsValues)
{
    const Testing::DocxReading letters = MergeAndRead(Testing::LetterRecords());

    EXPECT_THAT(letters.paragraphs, Contains("Dear Ann,"));
    EXPECT_THAT(letters.paragraphs, Contains("Dear Cid,"));
    EXPECT_THAT(letters.paragraphs, Contains("Bolt & Nut\n2 Main Street")) << "a line feed becomes a line break";
    EXPECT_THAT(letters.paragraphs, Contains("Cog Co\n3 Main Street")) << "and so does CR LF, once";
    // One bold run per letter, in record order. ElementsAre also fails if some other run of the
    // body has turned bold.
    EXPECT_THAT(letters.boldRuns, ElementsAre("Ann", "Bob", "Cid")) << "the field's formatting is kept";
    ASSERT_EQ(letters.tables.size(), 3u);
    // The tables follow the records, one per letter, so index 2 is the third record's. Its balance
    // cell shows the marker text instead of a blank.
    EXPECT_THAT(letters.tables[0][0], ElementsAre("Balance", "1,234.50"));
    EXPECT_THAT(letters.tables[2][0], ElementsAre("Balance", "**MISSING*INFORMATION**"));
    EXPECT_THAT(letters.textBoxes, ElementsAre("Box for Acme Ltd", "Box for Bolt & Nut", "Box for Cog <Co>"));
    // Each letter repeats the template's body, so ids copied as they stand would occur three
    // times.
    EXPECT_THAT(letters.repeatedIds, IsEmpty()) << "drawing and bookmark ids stay unique";
}

TEST_F(MailMerge, LeavesTheTemplateAsItWasAndNoMergeFieldBehind)
{
    // The bytes are read before the merge, so even a rewrite of the template with equal content
    // but different packing would show.
    const std::string before = ::Testing::FileContent(m_template);
    MergeAndRead(Testing::LetterRecords());

    EXPECT_EQ(::Testing::FileContent(m_template), before);
    // The parts are read through zipfile because they may be compressed in the package, where a
    // search of the file's own bytes would miss the names. All parts are counted, headers and
    // footers included.
    const std::string parts = ::Testing::RunPython("import sys, zipfile\n"
                                                   "z = zipfile.ZipFile(sys.argv[1])\n"
                                                   "print(sum(z.read(n).count(b'MERGEFIELD') for n in z.namelist()), "
                                                   "sum(z.read(n).count(b' PAGE ') for n in z.namelist()))\n",
                                                   {m_result});
    EXPECT_EQ(parts, "0 3\n") << "merge fields are replaced; other fields stay, one per footer";
}

// Every letter shows the template's picture from a part the package holds, and the styles come along unchanged.
TEST_F(MailMerge, EachLetterKeepsThePictureAndTheStylesOfTheTemplate)
{
    MergeAndRead(Testing::LetterRecords());
    // The script collects the relationship ids of the body's pictures and looks each one up in the
    // relationships part. Two patterns are needed because Id and Target may stand in either order.
    // A picture counts as shown if its id is known and the target part is in the package.
    const std::string found = ::Testing::RunPython(R"PY(
import re, sys, zipfile
letters, template = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2])
body = letters.read('word/document.xml').decode('utf-8')
rels = letters.read('word/_rels/document.xml.rels').decode('utf-8')
targets = dict(re.findall(r'Id="([^"]+)"[^>]*Target="([^"]+)"', rels))
targets.update((i, t) for t, i in re.findall(r'Target="([^"]+)"[^>]*Id="([^"]+)"', rels))
pictures = re.findall(r'<a:blip [^>]*r:embed="([^"]+)"', body)
shown = sum(1 for rid in pictures if rid in targets and 'word/' + targets[rid] in letters.namelist())
print(len(pictures), shown, letters.read('word/styles.xml') == template.read('word/styles.xml'))
)PY",
                                                   {m_result, m_template});
    // Three letters with one picture each, all resolved; True means that styles.xml is equal byte
    // for byte.
    EXPECT_EQ(found, "3 3 True\n") << "pictures in the letters, of them shown, styles kept";
}

TEST_F(MailMerge, RefusesAFieldThatTheDataDoesNotHave)
{
    MergeData data = Testing::LetterRecords();
    // Renames the Balance column, so the template's Balance field has no column to match. The
    // merge must stop and name the field, not leave a gap in the letters.
    data.fields[3] = "Amount";
    try
    {
        MergeDocument(m_template, data);
        FAIL() << "merged without a Balance column";
    }
    catch (const DocumentError& error)
    {
        EXPECT_EQ(error.Fault(), DocumentFault::UnknownField);
        EXPECT_THAT(error.what(), HasSubstr("Balance"));
    }
}

TEST_F(MailMerge, MatchesFieldNamesWithoutRegardToCaseAndTakesShortRecords)
{
    MergeData data = Testing::LetterRecords();
    // The template's field is FirstName, and the column is now all capitals.
    data.fields[1] = "FIRSTNAME";
    data.records.resize(1);
    // The record keeps two values for a longer list of fields. Columns past its end have no value,
    // and the merge must accept that rather than read beyond the record; the first name, at index
    // 1, is still there.
    data.records[0].resize(2);
    const Testing::DocxReading letters = MergeAndRead(data);
    EXPECT_THAT(letters.paragraphs, Contains("Dear Ann,"));
    EXPECT_EQ(letters.sections.size(), 1u);
}

} // namespace
} // namespace Office
