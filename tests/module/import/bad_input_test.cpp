// Files that can't be imported give their error id and change nothing; a killed run leaves whole records.

#include "import_fixture.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing
{
namespace
{

// ErrorOf translates a status through the fixture's m_manager. The test that imports with a
// manager of its own asks that one instead.
class BadInput : public ImportTest
{
protected:
    std::int32_t ErrorOf(const Util::Status& status) const { return m_manager->ErrorIDFromUtilStatus(status); }
};

// One file to import and the error id expected from it. For kNotFound the content isn't used, as
// the file is never written.
struct BadFile
{
    const char* name;
    std::string content;
    std::int32_t error;
};

TEST_F(BadInput, GivesTheStatedErrorAndStoresNothing)
{
    // The length 12 is given because a plain literal would end at its embedded zero byte. The long
    // line is one byte over kMaxLineBytes. Both "list" files hold good rows and are refused for
    // their names, one ending in .txt and one without an extension.
    const BadFile files[] = {
        {"binary.csv", std::string("Name\nAc\0me\x01\x02", 12), ImportError::kReadError},
        {"huge.csv", "Name\n" + std::string(ImportDelimitedDataReader::kMaxLineBytes + 1, 'x') + "\n",
         ImportError::kReadError},
        {"list.txt", "Name\nAcme\n", ImportError::kUnsupported},
        {"list", "Name\nAcme\n", ImportError::kUnsupported},
        {"missing.csv", "", ImportError::kNotFound},
    };
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1});
    for (const BadFile& file : files)
    {
        const std::string path =
            file.error == ImportError::kNotFound ? m_folder / file.name : m_folder.Write(file.name, file.content);
        EXPECT_EQ(ErrorOf(Run(path, mapping)), file.error) << file.name;
    }
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 0);
}

TEST_F(BadInput, AnEmptyFileHasNoHeaderAndImportsNothing)
{
    const std::string path = m_folder.Write("empty.csv", "");
    const Util::TString<char> name(path.c_str());
    ASSERT_TRUE(m_manager->SetFile(&name).Succeeded());
    ImportExternalFieldMgr* columns = nullptr;
    // The missing header is reported, yet a field manager is handed out all the same, with a
    // made-up column name.
    EXPECT_EQ(ErrorOf(m_manager->GetExternalFieldMgr(&columns)), ImportError::kEmptyHeader);
    ASSERT_NE(columns, nullptr);
    EXPECT_STREQ(columns->GetFirstField()->GetName().c_str(), "Column A");
    // For the import itself an empty file is no error: it succeeds with a count of 0.
    EXPECT_TRUE(Run(path, AddMapping(ImportTypes::kCustomer, {1})).Succeeded());
    EXPECT_EQ(m_manager->GetImportedCount(), 0);
}

TEST_F(BadInput, AFileLockedByAnotherProgramIsRefusedWithoutACopyLeftBehind)
{
    const std::string path = m_folder.Write("locked.csv", "Name\nAcme\n");
    const int holder = ::open(path.c_str(), O_RDWR);
    // F_OFD_SETLK ties the lock to this open file and not to the process, so it also conflicts
    // with the importer in the same process, which a classic F_SETLK lock wouldn't. The zeroed
    // fields matter: l_pid must be 0 for this kind of lock, and an l_len of 0 reaches to the end
    // of the file.
    struct flock exclusive = {};
    exclusive.l_type = F_WRLCK;
    exclusive.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &exclusive), 0);
    EXPECT_EQ(ErrorOf(Run(path, AddMapping(ImportTypes::kCustomer, {1}))), ImportError::kFileOpen);
    ::close(holder);
    // The first lock went with the close above, so this refusal comes from the lock file alone.
    m_folder.Write(".~lock.locked.csv#", "someone,host,1234");
    EXPECT_EQ(ErrorOf(Run(path, AddMapping(ImportTypes::kCustomer, {1}, "Again"))), ImportError::kFileOpen);
    EXPECT_EQ(Stored().Number("SELECT COUNT(*) FROM names"), 0);
}

TEST_F(BadInput, AMappingWhoseFieldsAreGoneIsRefused)
{
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1, 2});
    m_company->WriteRecord(1, 53, mapping, "");
    // Made after the record was emptied, so nothing that m_manager took in while adding the
    // mapping can help the import.
    ImportManager fresh;
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, 0);
    GetImportSettings settings;
    const Util::TString<char> name(m_folder.Write("ok.csv", "Name,Balance\nAcme,1\n").c_str());
    ASSERT_TRUE(fresh.SetFile(&name).Succeeded());
    fresh.SetImportSettings(&settings);
    EXPECT_EQ(fresh.ErrorIDFromUtilStatus(fresh.Import(static_cast<std::uint32_t>(mapping))), ImportError::kNoMapping);
}

TEST_F(BadInput, AKilledRunLeavesASoundFileWithWholeRecords)
{
    constexpr int kRows = 20000;
    std::string csv = "Name,Company,Phone,Email,Note\n";
    for (int n = 0; n < kRows; ++n)
        csv += "Customer " + std::to_string(n) + ",Company " + std::to_string(n) + ",555-" + std::to_string(n) + ",c" +
               std::to_string(n) + "@example.test,Note " + std::to_string(n) + "\n";
    const std::string path = m_folder.Write("many.csv", csv);
    const std::int32_t mapping = AddMapping(ImportTypes::kCustomer, {1, 4, 10, 14, 49});
    // The path is copied while m_company still exists. Manager, session and company are then
    // closed before the fork, because an open SQLite connection must not be carried into a child
    // process.
    const std::filesystem::path file = m_company->File();
    m_manager.reset();
    m_session.reset();
    m_company.reset();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens the company anew and leaves through _exit, so it never returns into the test
    // runner or runs its exit handlers.
    if (child == 0)
    {
        auto company = Host::Company::Open(file);
        Host::Session session(*company);
        ImportManager manager;
        GetImportSettings settings;
        const Util::TString<char> name(path.c_str());
        manager.SetFile(&name);
        manager.SetImportSettings(&settings);
        manager.Import(static_cast<std::uint32_t>(mapping));
        ::_exit(0);
    }
    long long stored = 0;
    // Waits at most 2000 times 5 ms, about ten seconds, for 1000 names. The count is read over
    // another connection, which sees only committed rows.
    for (int wait = 0; wait < 2000 && stored < 1000; ++wait)
    {
        ::usleep(5000);
        stored = StoredFile(file).Number("SELECT COUNT(*) FROM names");
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that reached its _exit would prove nothing about an interrupted run, so the test
    // stops here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the import ended before it could be killed";

    const StoredFile after(file);
    EXPECT_EQ(after.Value("PRAGMA quick_check"), "ok");
    const long long count = after.Number("SELECT COUNT(*) FROM names");
    EXPECT_GE(count, 1000);
    EXPECT_LT(count, kRows);
    // Rows are committed in blocks of kRowsPerTransaction, so a remainder would mean that part of
    // a block was kept.
    EXPECT_EQ(count % ImportManager::kRowsPerTransaction, 0);
    // "Customer " has nine characters, so substr from 10 gives the row number: "Customer 42" must
    // go with "Company 42" and "Note 42". Equal counts mean that no record is half written.
    EXPECT_EQ(after.Number("SELECT COUNT(*) FROM names WHERE company_name = 'Company ' || substr(full_name, 10) AND "
                           "note = 'Note ' || substr(full_name, 10) AND email <> ''"),
              count);
}

} // namespace
} // namespace Testing
