/*
 * Makes letters from the sample company and reads the saved documents back. The fixture has the
 * built program create a company in the scratch folder, opens it and starts a session on it, from
 * which the tests take customers and overdue invoices. They fill a merge request whose recipients
 * and collection records run in parallel, call LHWordCreateLetters and check the outcome, for
 * collection letters through a Python reader that reports sections, tables and paragraphs. Further
 * checks cover the template staying unchanged and the notice about missing values.
 */
#include "../../letters/letters_fixture.h"
#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/letters/letter_sources.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/dispatch_ids.h"
#include "src/letters/data/collection_gathering.h"
#include "src/letters/data/source_names.h"
#include "src/letters/letter_creation.h"
#include "tests/support/files/locations.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

// Prints one line per fact, such as "table 4 6 " followed by the cells of the second row, for a
// table of four rows and six columns. A table without a second row would make the script fail.
// Text inside tables isn't among document.paragraphs, so it doesn't appear in the text lines.
constexpr const char* kLetterReader = R"PY(
import sys
import docx
document = docx.Document(sys.argv[1])
print('sections', len(document.sections))
for table in document.tables:
    print('table', len(table.rows), len(table.columns), '|'.join(cell.text for cell in table.rows[1].cells))
for paragraph in document.paragraphs:
    if paragraph.text.strip():
        print('text', paragraph.text)
)PY";

// The marks around a detail table in the merge data, as the reader prints them (UTF-8).
constexpr const char* kStartMarker = "\xC3\x86\xC3\x86\xC3\x86";
constexpr const char* kEndMarker = "\xC3\xA6\xC3\xA6\xC3\xA6";

// A closing newline adds no empty entry: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class CollectionLetters : public LettersTesting::WordLayerTest
{
protected:
    CollectionLetters()
    {
        const Testing::ProgramResult made =
            Testing::RunProgram({(Testing::BuildDirectory() / "bin" / "ledgerhawk").string(), "new", "--sample",
                                 (m_folder.Path() / "sample.lhc").string()});
        // EXPECT and not ASSERT, as a failing ASSERT returns from the function in a way that a
        // constructor doesn't allow.
        EXPECT_EQ(made.status, 0) << made.err;
        m_company = Host::Company::Open(m_folder.Path() / "sample.lhc");
        m_session = std::make_unique<Host::Session>(*m_company);
    }

    fs::path Template(const char* name) const
    {
        return m_folder.Path() / "Ledgerhawk Letter Templates" / "Collection Letters" / name;
    }

    // The session is built on the company, so it is declared after it and destroyed first. Both
    // are gone before the base class's destructor releases Word.
    std::unique_ptr<Host::Company> m_company;
    std::unique_ptr<Host::Session> m_session;
};

} // namespace

TEST_F(CollectionLetters, OverdueCustomersOfTheSampleCompanyGetALetterWithTheirInvoices)
{
    HostLetters::LetterSource& source = *HostLetters::LetterSource::Current();
    const SourceNames names(source);
    CollectionCriteria criteria;
    criteria.date = GetSystemDate();
    // Range 4 takes everything due at least one day ago, which the letter later words as "1 day or
    // more".
    criteria.overdueRange = 4;
    criteria.status = NameStatus::All;
    CollectionGathering gathering(names, criteria);
    gathering.Gather(source.OpenCustomerTransactions(criteria.date));
    const auto recipients = gathering.Recipients();
    ASSERT_FALSE(recipients.empty());

    LHWordMailMergeDataType request("Ann Boss", "Office Manager");
    request.m_letterType = kCollectionLetter;
    request.m_templatePath = Template("Friendly collection.doc").c_str();
    request.m_letterDate = criteria.date;
    request.m_overdueRange = CollectionGathering::OverdueRangeText(criteria.overdueRange);
    for (const CollectionRecipient& recipient : recipients)
    {
        // Entry n of m_collection has to belong to entry n of m_recipients, so the two are pushed
        // together.
        request.m_recipients.push_back(recipient.record);
        request.m_collection.push_back(gathering.Record(recipient.record));
    }
    // Hex text carries the binary file through the script's text output without loss.
    const std::string before = Testing::RunPython("import sys; print(open(sys.argv[1],'rb').read().hex())",
                                                  {Template("Friendly collection.doc").string()});
    ASSERT_TRUE(LHWordCreateLetters(request)) << testing::PrintToString(m_frontEnd.texts);

    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(m_folder.Path() / "Company Letters"))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_THAT(saved[0].filename().string(), testing::StartsWith("Collections_"));
    EXPECT_THAT(saved[0].filename().string(), testing::EndsWith("_1.doc"));

    const auto lines = Lines(Testing::RunPython(kLetterReader, {saved[0].string()}));
    EXPECT_EQ(lines[0], "sections " + std::to_string(recipients.size()));
    // The table has a header row on top of the invoices, and a sixth column for the job when there
    // is more than one job list. Three invoices in two lists give "table 4 6 ", whose last space
    // keeps 6 from matching the start of a longer number.
    const CWLCustCollectInfo& first = *gathering.Record(recipients[0].record);
    const auto firstName = source.Name(recipients[0].record);
    EXPECT_THAT(lines,
                testing::Contains(testing::StartsWith("table " + std::to_string(first.m_invoiceCount + 1) + " " +
                                                      std::to_string(first.m_jobLists.size() > 1 ? 6 : 5) + " ")));
    EXPECT_THAT(lines, testing::Contains("text " + firstName->fullName));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("are overdue by 1 day or more")));
    EXPECT_THAT(lines, testing::Contains("text Ann Boss"));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr(kStartMarker))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr(kEndMarker))));
    // The template is never changed by a merge.
    EXPECT_EQ(Testing::RunPython("import sys; print(open(sys.argv[1],'rb').read().hex())",
                                 {Template("Friendly collection.doc").string()}),
              before);
}

TEST_F(CollectionLetters, TheNoticeAboutMissingValuesComesOncePerUser)
{
    // No sample customer has a resale number, so every letter lacks it.
    const fs::path templateFile = m_folder.Path() / "resale.docx";
    // python-docx has no call that adds a merge field, so the script appends the begin,
    // instruction and end runs as raw XML.
    Testing::RunPython(R"PY(
import sys
import docx
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls
document = docx.Document()
paragraph = document.add_paragraph('Resale number: ')
for content in ('<w:fldChar w:fldCharType="begin"/>', '<w:instrText> MERGEFIELD ResaleNum </w:instrText>',
                '<w:fldChar w:fldCharType="end"/>'):
    paragraph._p.append(parse_xml('<w:r %s>%s</w:r>' % (nsdecls('w'), content)))
document.save(sys.argv[1])
)PY",
                       {templateFile.string()});
    HostLetters::LetterSource& source = *HostLetters::LetterSource::Current();
    const auto customers = source.Names(HostLetters::NameKind::Customer);
    ASSERT_FALSE(customers.empty());
    // Makes one customer's letter and returns whether the Word that shows it also showed the
    // notice, then quits that Word. The second call therefore gets a new Word, and the notice
    // stays away there because it was remembered outside the first one.
    const auto makeLetters = [&] {
        LHWordMailMergeDataType request("Ann Boss", "Office Manager");
        request.m_letterType = kCustomerLetter;
        request.m_templatePath = templateFile.c_str();
        request.m_recipients.push_back(customers.front().record);
        // A customer letter has no collection record; the null keeps both lists equally long.
        request.m_collection.push_back(nullptr);
        EXPECT_TRUE(LHWordCreateLetters(request)) << testing::PrintToString(m_frontEnd.texts);
        // The add-in keeps the notice for the user who sees the letters, in the Word that shows them.
        const bool kept = Running().back()->AddIn().noticeShown;
        const IDispatchPtr word(static_cast<IDispatch*>(Running().back()));
        Dispatch::Call(word, Word::DispId::Application::kQuit, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing);
        return kept;
    };
    EXPECT_TRUE(makeLetters());
    EXPECT_FALSE(makeLetters()) << "the user saw the notice with the first letters";
}

// A template that lists the overdue invoices twice gets both lists as tables of each letter's own size.
TEST_F(CollectionLetters, ATableFieldUsedTwiceBecomesTwoTablesOfEachRecipientsSize)
{
    const fs::path templateFile = m_folder.Path() / "twice.docx";
    Testing::RunPython(R"PY(
import sys
import docx
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls
document = docx.Document()
for heading in ('Overdue:', 'Once more:'):
    document.add_paragraph(heading)
    paragraph = document.add_paragraph()
    for content in ('<w:fldChar w:fldCharType="begin"/>', '<w:instrText> MERGEFIELD OverdueInvoices </w:instrText>',
                    '<w:fldChar w:fldCharType="end"/>'):
        paragraph._p.append(parse_xml('<w:r %s>%s</w:r>' % (nsdecls('w'), content)))
document.save(sys.argv[1])
)PY",
                       {templateFile.string()});
    HostLetters::LetterSource& source = *HostLetters::LetterSource::Current();
    const SourceNames names(source);
    CollectionCriteria criteria;
    criteria.date = GetSystemDate();
    criteria.overdueRange = 4;
    criteria.status = NameStatus::All;
    CollectionGathering gathering(names, criteria);
    gathering.Gather(source.OpenCustomerTransactions(criteria.date));

    // Two debtors whose lists differ in length.
    std::vector<CollectionRecipient> chosen;
    // Takes the first debtor and then those whose invoice count differs from the first one's.
    // Counts of 2, 2, 3 and 3 choose the first, third and fourth; the later ones may be equal
    // among themselves, so the list is cut to two.
    for (const CollectionRecipient& recipient : gathering.Recipients())
        if (chosen.empty() ||
            gathering.Record(recipient.record)->m_invoiceCount != gathering.Record(chosen[0].record)->m_invoiceCount)
            chosen.push_back(recipient);
    ASSERT_GE(chosen.size(), 2u) << "the sample company has debtors with lists of different lengths";
    chosen.resize(2);

    LHWordMailMergeDataType request("Ann Boss", "Office Manager");
    request.m_letterType = kCollectionLetter;
    request.m_templatePath = templateFile.c_str();
    request.m_letterDate = criteria.date;
    request.m_overdueRange = CollectionGathering::OverdueRangeText(criteria.overdueRange);
    std::vector<std::string> expected;
    for (const CollectionRecipient& recipient : chosen)
    {
        request.m_recipients.push_back(recipient.record);
        request.m_collection.push_back(gathering.Record(recipient.record));
        const CWLCustCollectInfo& record = *gathering.Record(recipient.record);
        const std::string shape =
            std::to_string(record.m_invoiceCount + 1) + " " + std::to_string(record.m_jobLists.size() > 1 ? 6 : 5);
        // The field stands twice in the template, so each recipient adds its shape twice: 2 and 3
        // invoices in single job lists give "3 5", "3 5", "4 5", "4 5".
        expected.insert(expected.end(), 2, shape);
    }
    ASSERT_TRUE(LHWordCreateLetters(request)) << testing::PrintToString(m_frontEnd.texts);

    const fs::path saved = fs::directory_iterator(m_folder.Path() / "Company Letters")->path();
    std::vector<std::string> shapes;
    for (const std::string& line : Lines(Testing::RunPython(kLetterReader, {saved.string()})))
    {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(kStartMarker))) << "no marker is left";
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(kEndMarker))) << "no marker is left";
        if (line.starts_with("table "))
        {
            // For "table 4 6 Job|..." the search starts after the prefix at 6, finds the spaces at
            // 7 and 9, and the next line cuts out "4 6".
            const size_t second = line.find(' ', line.find(' ', 6) + 1);
            shapes.push_back(line.substr(6, second - 6));
        }
    }
    // Comparing whole lists also checks the order: both tables of the first letter, then both of
    // the second.
    EXPECT_EQ(shapes, expected);
}
