// What the run decides for rows it can't save as they are: template counts, a missing right, a cancelled run, a log
// that can't be made.

#include "import_fixture.h"

#include <cstdlib>

namespace Testing
{
namespace
{

class RunDecisions : public ImportTest
{
};

/// Remembers what a template import reports of each row.
class RecordingNotify final : public ITemplateImportNotify
{
public:
    bool OnTemplateImportStart(const Util::TString<char>*, int) override { return true; }
    bool OnTemplateImportProgress(std::int32_t, std::int32_t, const Util::Status& status) override
    {
        failed.push_back(status.Failed());
        return true;
    }
    void OnTemplateImportEnd(Util::Status) override {}
    std::vector<bool> failed;
};

TEST_F(RunDecisions, ATemplateRunCountsNeitherBlankRowsNorFailedSavesAsImported)
{
    const std::string csv = m_folder.Write("template.csv", "Acme,Net 30\n,\nBolt,Net 999\nCole,Net 15\n");
    ImportMapping mapping;
    mapping.SetImportType(ImportTypes::kCustomer);
    mapping.SetFieldCount(2);
    mapping.GetMappingFldAt(0)->SetFieldId(1);
    mapping.GetMappingFldAt(1)->SetFieldId(26);
    mapping.GetMappingFldAt(1)->SetExternalFieldIndex(1);
    auto errors = std::make_unique<ImportErrorMgr>(ImportErrorMgr::kImportErrorTable);
    Util::TString<char> name(csv.c_str());
    std::unique_ptr<ImportDataReader> reader;
    ASSERT_TRUE(ImportDataReader::CreateImportDataReader(reader, &name, errors.get()).Succeeded());
    reader->SetHasHeaderRow(false);
    ImportErrorLog log;
    ImportManager run(&mapping, std::move(reader), &log, std::move(errors));
    RecordingNotify notify;

    ASSERT_TRUE(run.ImportWithCallback(&notify).Succeeded());
    // "Net 999" is no terms of the company: the company file refuses that row.
    EXPECT_EQ(notify.failed, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(run.GetTemplateImportedCount(), 2);
    EXPECT_EQ(run.GetTemplateErrorCount(), 1);
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 2);
}

TEST_F(RunDecisions, AUserWhoDeclinesAfterAMissingRightStopsTheRun)
{
    Host::UserRecord clerk;
    clerk.fullName = "Clerk";
    m_company->SaveUser(clerk);
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1});
    struct Case
    {
        std::vector<SHORT> answers; ///< 1 goes on without the record, 2 stops
        std::size_t asked;
    };
    // A stop ends the run even after the user went on at an earlier refusal.
    for (const Case& run : {Case{{2}, 1}, Case{{1, 2}, 2}})
    {
        m_manager.reset();
        m_session.reset();
        ::setenv("LEDGERHAWK_USER", "Clerk", 1);
        m_session = std::make_unique<Host::Session>(*m_company);
        ::unsetenv("LEDGERHAWK_USER");
        m_manager = std::make_unique<ImportManager>();
        m_frontEnd.asked.clear();
        m_frontEnd.answers.assign(run.answers.begin(), run.answers.end());

        const Util::Status result = Run(m_folder.Write("rights.csv", "Name\nAcme\nBolt\nCole\nDale\n"), mapping);
        EXPECT_EQ(m_manager->ErrorIDFromUtilStatus(result), ImportError::kAborted);
        EXPECT_EQ(m_frontEnd.asked.size(), run.asked);
        EXPECT_EQ(m_manager->GetErrorCount(), static_cast<int>(run.asked));
        EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 0);
    }
}

TEST_F(RunDecisions, ACancelledRunKeepsTheRecordsSavedSoFar)
{
    std::string csv = "Name\n";
    for (int n = 0; n < 60; ++n)
        csv += "Customer " + std::to_string(n) + "\n";
    m_frontEnd.cancelAfter = 30;
    m_frontEnd.answers = {1};
    const Util::Status result = Run(m_folder.Write("cancel.csv", csv), AddMapping(ImportTypes::kCustomer, {1}));
    EXPECT_EQ(m_manager->ErrorIDFromUtilStatus(result), ImportError::kAborted);
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 31);
    EXPECT_EQ(m_manager->GetImportedCount(), 31);
}

TEST_F(RunDecisions, RowsThatNoLogCouldTakeStillCountAsErrors)
{
    const std::string file = m_folder.Write("balances.csv", "Name,Balance\nAcme,1.00\nBolt,x\nCole,y\n");
    const Util::TString<char> name(file.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    const auto mapping = static_cast<std::uint32_t>(AddMapping(ImportTypes::kCustomer, {1, 2}));
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, kErrorsSkip);
    // The preview has its copy of the file; then the temporary folder becomes one where not even root can make a file.
    ASSERT_TRUE(m_manager->GeneratePreview(mapping).Succeeded());
    const char* given = std::getenv("TMP");
    const std::string before = given != nullptr ? given : "";
    ::setenv("TMP", "/proc/self", 1);
    m_frontEnd.answers = {1}; // go on without a log
    GetImportSettings settings;
    m_manager->SetImportSettings(&settings);
    const Util::Status result = m_manager->Import(mapping);
    if (given != nullptr)
        ::setenv("TMP", before.c_str(), 1);
    else
        ::unsetenv("TMP");

    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(m_frontEnd.asked.size(), 1U);
    EXPECT_EQ(m_manager->GetImportedCount(), 1);
    EXPECT_EQ(m_manager->GetErrorCount(), 2);
    EXPECT_FALSE(m_manager->FinishErrorLog());
}

} // namespace
} // namespace Testing
