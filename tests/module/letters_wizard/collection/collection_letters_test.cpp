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
        EXPECT_EQ(made.status, 0) << made.err;
        m_company = Host::Company::Open(m_folder.Path() / "sample.lhc");
        m_session = std::make_unique<Host::Session>(*m_company);
    }

    fs::path Template(const char* name) const
    {
        return m_folder.Path() / "Ledgerhawk Letter Templates" / "Collection Letters" / name;
    }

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
        request.m_recipients.push_back(recipient.record);
        request.m_collection.push_back(gathering.Record(recipient.record));
    }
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
    const CWLCustCollectInfo& first = *gathering.Record(recipients[0].record);
    const auto firstName = source.Name(recipients[0].record);
    EXPECT_THAT(lines,
                testing::Contains(testing::StartsWith("table " + std::to_string(first.m_invoiceCount + 1) + " " +
                                                      std::to_string(first.m_jobLists.size() > 1 ? 6 : 5) + " ")));
    EXPECT_THAT(lines, testing::Contains("text " + firstName->fullName));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("are overdue by 1 day or more")));
    EXPECT_THAT(lines, testing::Contains("text Ann Boss"));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("\xC6\xC6\xC6"))));
    // The template is never changed by a merge.
    EXPECT_EQ(Testing::RunPython("import sys; print(open(sys.argv[1],'rb').read().hex())",
                                 {Template("Friendly collection.doc").string()}),
              before);
}

TEST_F(CollectionLetters, TheNoticeAboutMissingValuesComesOncePerUser)
{
    // No sample customer has a resale number, so every letter lacks it.
    const fs::path templateFile = m_folder.Path() / "resale.docx";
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
    const auto makeLetters = [&] {
        LHWordMailMergeDataType request("Ann Boss", "Office Manager");
        request.m_letterType = kCustomerLetter;
        request.m_templatePath = templateFile.c_str();
        request.m_recipients.push_back(customers.front().record);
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
