#include "host/company/company.h"
#include "host/settings/session.h"
#include "include/host/settings/db_record.h"
#include "include/host/settings/feature_lock.h"
#include "include/host/settings/file_manager.h"
#include "include/host/settings/ini_files.h"
#include "include/host/settings/kill_switch.h"
#include "include/host/settings/launch_approval.h"
#include "include/host/settings/preferences.h"
#include "include/host/settings/record_lock.h"
#include "include/host/settings/transaction_manager.h"
#include "include/host/settings/users.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Host;
using Testing::FileContent;
using Testing::ScratchFolder;

namespace
{

// A company open in a session, with its settings in a folder of the test's own.
class Settings : public ::testing::Test
{
protected:
    Settings()
    {
        setenv("LEDGERHAWK_SETTINGS", m_folder.Path().c_str(), 1);
        unsetenv("LEDGERHAWK_USER");
        UserRecord clerk{kNewRecord, "Clerk", false};
        m_company->SaveUser(clerk);
        m_clerk = clerk.id;
        m_session = std::make_unique<Session>(*m_company);
    }
    ~Settings() override { unsetenv("LEDGERHAWK_SETTINGS"); }

    void BecomeClerk()
    {
        m_session.reset();
        setenv("LEDGERHAWK_USER", "clerk", 1);
        m_session = std::make_unique<Session>(*m_company);
        unsetenv("LEDGERHAWK_USER");
    }

    static HINSTANCE Owner(std::uintptr_t n) { return reinterpret_cast<HINSTANCE>(n); }

    ScratchFolder m_folder;
    std::unique_ptr<Company> m_company = Company::Create(m_folder / "books.lhc", "Books");
    std::int64_t m_clerk = 0;
    std::unique_ptr<Session> m_session;
};

TEST_F(Settings, IniFilesKeepWhatTheyDontChange)
{
    const std::string file = m_folder.Write("user.ini", "; the user's note\n[MISC]\nREPORT_XL_LHDATAFORMAT_SAVE=N\n"
                                                        "[REP_XL_abc]\n12=/books/old.xlsx\n");
    char value[8];
    EXPECT_EQ(
        _UtilGetPrivateProfileString("misc", "report_xl_lhdataformat_save", "Y", value, sizeof value, file.c_str()),
        1u);
    EXPECT_STREQ(value, "N");
    EXPECT_EQ(_UtilGetPrivateProfileString("MISC", "ABSENT", "Y", value, sizeof value, file.c_str()), 1u);
    EXPECT_STREQ(value, "Y");

    ASSERT_TRUE(_UtilWritePrivateProfileString("REP_XL_abc", "12", "/books/new.xlsx", file.c_str()));
    ASSERT_TRUE(_UtilWritePrivateProfileString("REP_XL_abc", "13", "line\nbreak", file.c_str()));
    ASSERT_TRUE(_UtilWritePrivateProfileString("EXCELREPORT", "COLUMNTITLE", "1", file.c_str()));
    EXPECT_EQ(FileContent(file), "; the user's note\n[MISC]\nREPORT_XL_LHDATAFORMAT_SAVE=N\n"
                                 "[REP_XL_abc]\n12=/books/new.xlsx\n13=line break\n[EXCELREPORT]\nCOLUMNTITLE=1\n");
    EXPECT_EQ(_UtilGetPrivateProfileInt("EXCELREPORT", "COLUMNTITLE", -1, file.c_str()), 1);
    EXPECT_EQ(_UtilGetPrivateProfileInt("EXCELREPORT", "MISSING", -1, file.c_str()), -1);

    ASSERT_TRUE(_UtilWritePrivateProfileString("REP_XL_abc", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(FileContent(file),
              "; the user's note\n[MISC]\nREPORT_XL_LHDATAFORMAT_SAVE=N\n[EXCELREPORT]\nCOLUMNTITLE=1\n");
}

TEST_F(Settings, AValueIsCutToWholeCharactersThatFit)
{
    const std::string file = m_folder.Write("user.ini", "[A]\nkey=ab\xC3\xA6\xC3\xB8\n");
    char value[5];
    EXPECT_EQ(_UtilGetPrivateProfileString("A", "key", "", value, sizeof value, file.c_str()), 4u);
    EXPECT_STREQ(value, "ab\xC3\xA6");
}

TEST_F(Settings, TheFilesLieInTheSettingsFolderAndTheUserIniIsTheUsers)
{
    EXPECT_EQ(std::filesystem::path(GetLHDataIniFileName()).parent_path(), m_folder.Path());
    EXPECT_EQ(std::filesystem::path(GetLHUserIniFileName()).filename(), "ledgerhawk-user-Admin.ini");
    BecomeClerk();
    EXPECT_EQ(std::filesystem::path(GetLHUserIniFileName()).filename(), "ledgerhawk-user-Clerk.ini");
    EXPECT_EQ(GetCurrentUserID(), m_clerk);
    EXPECT_STREQ(GetCurrentUserName(), "Clerk");
}

TEST_F(Settings, KillSwitchesTurnOffOnlyWhatTheyName)
{
    const KillSwitchHelper& switches = KillSwitchHelper::getInstance();
    EXPECT_TRUE(switches.IsFeatureEnabled("ExcelExportExtendedColumnSupport", "IsEnabled"));
    m_folder.Write("ledgerhawk-features.ini", "[ExcelExportExtendedColumnSupport]\nIsEnabled=False\n"
                                              "[HorizontalCollapse]\nFeatureEnabled=true\n");
    EXPECT_FALSE(switches.IsFeatureEnabled("excelexportextendedcolumnsupport", "IsEnabled"));
    EXPECT_TRUE(switches.IsFeatureEnabled("HorizontalCollapse", "FeatureEnabled"));
    EXPECT_TRUE(switches.IsFeatureEnabled("HorizontalCollapse", "OtherFlag"));
}

TEST_F(Settings, ALaunchIsApprovedWhileACompanyIsOpenUnlessItIsTurnedOff)
{
    EXPECT_TRUE(ApproveLaunchFeature(53, 0, true).ApproveAll().Succeeded());
    m_folder.Write("ledgerhawk-features.ini", "[LaunchApproval]\n53=off\n");
    EXPECT_TRUE(ApproveLaunchFeature(53, 0, true).ApproveAll().Failed());
    EXPECT_TRUE(ApproveLaunchFeature(1026, 0, true).ApproveAll().Succeeded());
    m_session.reset();
    EXPECT_TRUE(ApproveLaunchFeature(1026, 0, true).ApproveAll().Failed());
}

TEST_F(Settings, WhatAnEndedTransactionHoldsStaysAndAnOpenOneIsUndone)
{
    const auto save = [&](const char* fullName) {
        NameRecord name;
        name.fullName = fullName;
        m_company->SaveName(name);
    };
    ASSERT_EQ(TransactionManager::BeginTransaction(), TransactionManager::kDone);
    EXPECT_EQ(TransactionManager::BeginTransaction(), TransactionManager::kRefused);
    save("First");
    ASSERT_EQ(TransactionManager::EndTransaction(), TransactionManager::kDone);
    EXPECT_EQ(TransactionManager::EndTransaction(), TransactionManager::kRefused);
    ASSERT_EQ(TransactionManager::BeginTransaction(), TransactionManager::kDone);
    save("Second");
    m_session.reset();
    EXPECT_EQ(TransactionManager::BeginTransaction(), TransactionManager::kNoCompanyFile);
    EXPECT_TRUE(m_company->FindName("First"));
    EXPECT_FALSE(m_company->FindName("Second"));
}

TEST_F(Settings, PermissionsAreTheCurrentUsers)
{
    EXPECT_TRUE(FeaturePermissionAvailable(53, 0, true)) << "the administrator may do everything";
    BecomeClerk();
    EXPECT_FALSE(FeaturePermissionAvailable(53, 0, true));
    m_company->Grant(m_clerk, PermissionArea::Feature, 53, 0);
    EXPECT_TRUE(FeaturePermissionAvailable(53, 0, true));
    EXPECT_FALSE(ReportsPermissionAvailable(53, 0, 0, 0));
    EXPECT_FALSE(ListPermissionAvailable(2, 3));
}

TEST_F(Settings, MultiUserModeIsAHostSetting)
{
    EXPECT_FALSE(MultiUserMode());
    m_folder.Write("ledgerhawk-data.ini", "[HOST]\nMULTIUSER=1\n");
    EXPECT_TRUE(MultiUserMode());
}

TEST_F(Settings, PreferencesBelongToTheUserOrToTheCompany)
{
    PrefsTag* preferences = PrefGetPrefHandle();
    ASSERT_NE(preferences, nullptr);
    preferences->SetUserNumber("Mapping", 7);
    preferences->SetCompanyText("ReturnAddress", "Books\n1 Main St");
    BecomeClerk();
    EXPECT_EQ(PrefGetPrefHandle()->GetUserNumber("Mapping", -1), -1);
    EXPECT_STREQ(PrefGetPrefHandle()->GetCompanyText("ReturnAddress"), "Books\n1 Main St");
    EXPECT_STREQ(PrefGetPrefHandle()->GetCompanyName(), "Books");
    EXPECT_EQ(PrefGetPrefHandle()->GetUoMFeature(), 0);
    EXPECT_TRUE(PrefGetPrefHandle()->CanShowAlternateVendorsUI());
    EXPECT_FALSE(PayrollIsIntegrated());
    m_company->SetPreference(0, "PayrollIntegrated", "1");
    EXPECT_TRUE(PayrollIsIntegrated());
    CompanyInfo info = m_company->Info();
    info.email = "office@books.example";
    m_company->SaveInfo(info);
    EXPECT_STREQ(GetPDynPrefs()->GetEmailAddress(), "office@books.example");
    m_session.reset();
    EXPECT_EQ(PrefGetPrefHandle(), nullptr);
    EXPECT_EQ(GetPDynPrefs(), nullptr);
}

TEST_F(Settings, TheFileManagerTellsTheCompanysIdentity)
{
    DBMgr::DBFileMgr* fileMgr = DBMgr::DBManager::GetActiveFileMgr();
    ASSERT_NE(fileMgr, nullptr);
    char identity[8192] = {};
    EXPECT_EQ(fileMgr->GetInfo(DBMgr::DBFileMgr::kCompanyIdentity, identity, sizeof identity), 36u);
    EXPECT_EQ(identity, m_company->Info().identity);
    EXPECT_EQ(fileMgr->GetInfo(21, identity, sizeof identity), 0u);
    EXPECT_EQ(std::filesystem::path(fileMgr->GetFileName()).filename(), "books.lhc");
    m_session.reset();
    EXPECT_EQ(DBMgr::DBManager::GetActiveFileMgr(), nullptr);
}

TEST_F(Settings, AFeatureLockIsReentrantForItsOwner)
{
    LockReturnInfoType holder;
    CFeatureLock command;
    ASSERT_TRUE(command.AcquireLock(holder, Owner(1), 25, 0));
    {
        CFeatureLock dialog;
        EXPECT_TRUE(dialog.AcquireLock(holder, Owner(1), 25, 0)) << "the same owner takes it again";
    }
    CFeatureLock other;
    EXPECT_FALSE(other.AcquireLock(holder, Owner(2), 25, 0)) << "the dialog's release left the command's grant";
    EXPECT_EQ(holder.lock, 25);
    EXPECT_EQ(holder.processId, getpid());
    other.Unlock();
    EXPECT_FALSE(other.AcquireLock(holder, Owner(2), 25, 0)) << "a refused caller's release frees nothing";
    command.Unlock();
    EXPECT_TRUE(other.AcquireLock(holder, Owner(2), 25, 0));
    CFeatureLock letters;
    EXPECT_TRUE(letters.AcquireLock(holder, Owner(1), 18, 0)) << "locks of other numbers are apart";
}

// Another program: this test program again, running only one of the tests below, which pass when they get a lock.
bool AnotherProgramRuns(const char* test, const std::filesystem::path& company)
{
    const pid_t child = fork();
    if (child == 0)
    {
        setenv("LH_LOCKING_COMPANY", company.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string filter = std::string("--gtest_filter=*") + test;
        execl("/proc/self/exe", "settings_tests", filter.c_str(), "--gtest_also_run_disabled_tests",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(OtherProgram, DISABLED_LockName7)
{
    auto company = Company::Open(std::getenv("LH_LOCKING_COMPANY"));
    Session session(*company);
    LockReturnInfoType holder;
    EXPECT_TRUE(AcquireRecordWriteLock(LockedList::Names, 7, holder));
    std::quick_exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST(OtherProgram, DISABLED_TakeLock18)
{
    auto company = Company::Open(std::getenv("LH_LOCKING_COMPANY"));
    Session session(*company);
    CFeatureLock lock;
    LockReturnInfoType holder;
    EXPECT_TRUE(lock.AcquireLock(holder, reinterpret_cast<HINSTANCE>(1), 18, 0));
    // Ends without giving the lock back, as a program that is killed would.
    std::quick_exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST_F(Settings, AnotherProgramIsKeptOutUntilTheLockIsFreeOrItsHolderIsGone)
{
    CFeatureLock lock;
    LockReturnInfoType holder;
    ASSERT_TRUE(lock.AcquireLock(holder, Owner(1), 18, 0));
    EXPECT_FALSE(AnotherProgramRuns("DISABLED_TakeLock18", m_company->File()));
    lock.Unlock();
    EXPECT_TRUE(AnotherProgramRuns("DISABLED_TakeLock18", m_company->File()));
    EXPECT_TRUE(lock.AcquireLock(holder, Owner(1), 18, 0)) << "a lock of a program that has ended is free";
}

TEST_F(Settings, ANameBeingChangedByOneProgramIsLockedForTheOthers)
{
    LockReturnInfoType holder;
    ASSERT_TRUE(AcquireRecordWriteLock(LockedList::Names, 7, holder));
    ASSERT_TRUE(AcquireRecordWriteLock(LockedList::Names, 7, holder)) << "this program may lock it again";
    EXPECT_FALSE(AnotherProgramRuns("DISABLED_LockName7", m_company->File()));
    ReleaseRecordWriteLock(LockedList::Names, 7);
    EXPECT_FALSE(AnotherProgramRuns("DISABLED_LockName7", m_company->File())) << "one grant is still held";
    ReleaseRecordWriteLock(LockedList::Names, 7);
    EXPECT_TRUE(AnotherProgramRuns("DISABLED_LockName7", m_company->File()));
    EXPECT_TRUE(AcquireRecordWriteLock(LockedList::Items, 7, holder)) << "an item is not a name";
}

} // namespace

namespace
{

// A record laid out as the export keeps its preferences: a path, a few switches, a mode, and a field not stored.
struct ExportPreferences
{
    char path[261];
    std::int16_t switches[3];
    char sheet[42];
    std::int32_t mode;
    std::int32_t working;
};

constexpr DataDictionaryEntry kDictionary[] = {
    {DataListInfo::kText, 261, offsetof(ExportPreferences, path)},
    {DataListInfo::kShort, 0, offsetof(ExportPreferences, switches)},
    {DataListInfo::kShort, 0, offsetof(ExportPreferences, switches) + 2},
    {DataListInfo::kShort, 0, offsetof(ExportPreferences, switches) + 4},
    {DataListInfo::kText, 42, offsetof(ExportPreferences, sheet)},
    {DataListInfo::kLong, 0, offsetof(ExportPreferences, mode)},
    {0, 0, 0},
};

TEST_F(Settings, RecordsKeepTheirListedFieldsPerUser)
{
    const DataListInfo info(kDictionary, sizeof(ExportPreferences), 1);
    ExportPreferences written{"/books/report.xlsx", {1, 0, -1}, "Profit", 2, 77};
    CompressedRecordBuffer out(&written, info, 0);
    EXPECT_EQ(DBRecord(1, 36, GetCurrentUserID()).Write(out), kDBRecordFound);

    ExportPreferences read{};
    read.working = 5;
    CompressedRecordBuffer in(&read, info, 0);
    ASSERT_EQ(DBRecord(1, 36, GetCurrentUserID()).Read(in), kDBRecordFound);
    EXPECT_STREQ(read.path, "/books/report.xlsx");
    EXPECT_EQ(read.switches[2], -1);
    EXPECT_STREQ(read.sheet, "Profit");
    EXPECT_EQ(read.mode, 2);
    EXPECT_EQ(read.working, 5) << "a field that the dictionary doesn't list is not stored";
    EXPECT_EQ(DBRecord(1, 36, static_cast<std::int32_t>(m_clerk)).Read(in), kDBRecordNotFound);

    // A record stored before the last two fields existed leaves them as the reader set them.
    m_company->WriteRecord(1, 36, static_cast<std::int32_t>(m_clerk), out.Pack().substr(0, 261 + 6));
    ExportPreferences old{};
    old.mode = 9;
    CompressedRecordBuffer oldBuffer(&old, info, 0);
    ASSERT_EQ(DBRecord(1, 36, static_cast<std::int32_t>(m_clerk)).Read(oldBuffer), kDBRecordFound);
    EXPECT_EQ(old.switches[0], 1);
    EXPECT_EQ(old.mode, 9);

    DBKey key(1, 36);
    std::vector<std::int32_t> numbers;
    for (std::int32_t found = key.First(oldBuffer); found == kDBRecordFound; found = key.Next(oldBuffer))
        numbers.push_back(key.GetRecNum());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{GetCurrentUserID(), static_cast<std::int32_t>(m_clerk)}));
}

} // namespace
