// The module functions that reach Excel, the users' export preferences and the Advanced Excel Options dialog, called
// through the loaded module as the host calls them: on the host's thread with COM, a company open, and the Excel
// server registered when the test says so.

#include "host/company/company.h"
#include "host/forms/model/front_end.h"
#include "host/forms/model/window.h"
#include "host/settings/session.h"
#include "include/host/reports/excel_export.h"
#include "include/host/settings/db_record.h"
#include "include/host/settings/users.h"
#include "include/platform/com/automation.h"
#include "include/platform/excel/application.h"
#include "include/platform/excel/interfaces.h"
#include "loaded_module.h"
#include "office/excel/excel_registration.h"
#include "platform/windows/clock.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::int32_t kPrefsFile = 1;
constexpr std::int32_t kPrefsRecordType = 36;
constexpr SHORT kFirstDataVersionWithModes = 397;
constexpr SHORT kAdvancedOptionsForm = 1810;
constexpr SHORT kAutoFilterBox = 1819;
constexpr SHORT kFontsBox = 1811;
constexpr SHORT kOkButton = 51;
constexpr SHORT kCancelButton = 52;

/// Runs each window through what the test says for its form, and answers messages with OK, keeping their texts.
class ScriptedUser final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window& window) override
    {
        const auto step = steps.find(window.FormId());
        if (step != steps.end())
            step->second(window);
        else
            ADD_FAILURE() << "no window " << window.FormId() << " was expected";
        if (!window.IsClosed())
            window.Close();
    }
    SHORT Ask(Forms::MessageRequest& message) override
    {
        messages.push_back(message.text);
        return 1;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }

    std::map<SHORT, std::function<void(Forms::Window&)>> steps;
    std::vector<std::string> messages;
};

void Click(Forms::Window& window, SHORT id)
{
    Forms::Object* object = window.Find(id);
    ASSERT_NE(object, nullptr) << id;
    EXPECT_TRUE(window.Click(*object)) << id;
}

/// The stored layout of the preferences: the path, the sixteen option words, the sheet name and the mode.
const DataListInfo& StoredPrefs()
{
    static const std::vector<DataDictionaryEntry> table = [] {
        std::vector<DataDictionaryEntry> entries{{DataListInfo::kText, kExcelPathChars, 0}};
        for (std::uint16_t word = offsetof(ExcelExportPrefs, legacyExistingWorksheet);
             word <= offsetof(ExcelExportPrefs, keepBackupSheet); word += sizeof(std::int16_t))
            entries.push_back({DataListInfo::kShort, 0, word});
        entries.push_back({DataListInfo::kText, kExcelSheetNameChars, offsetof(ExcelExportPrefs, worksheetName)});
        entries.push_back({DataListInfo::kLong, 0, offsetof(ExcelExportPrefs, mode)});
        entries.push_back({0, 0, 0});
        return entries;
    }();
    static const DataListInfo info(table.data(), sizeof(ExcelExportPrefs), 1);
    return info;
}

class LoadedFunctions : public Testing::LoadedModule
{
protected:
    LoadedFunctions()
    {
        setenv("LEDGERHAWK_SETTINGS", m_folder.Path().c_str(), 1);
        unsetenv("LEDGERHAWK_USER");
        CoInitialize(nullptr);
        Forms::SetFrontEnd(&m_user);
        m_session = std::make_unique<Host::Session>(*m_company);
        Util::ArgumentPacket0P<void> packet;
        m_functions = Testing::CreateFunctions(packet);
    }
    ~LoadedFunctions() override
    {
        m_functions.reset();
        m_excel.reset();
        Forms::SetFrontEnd(nullptr);
        CoUninitialize();
        m_session.reset();
        unsetenv("LEDGERHAWK_SETTINGS");
    }
    void SetUp() override
    {
        ASSERT_NE(m_module, nullptr);
        ASSERT_TRUE(m_functions);
    }

    void RegisterExcel() { m_excel = OfficeServers::RegisterExcel(); }

    /// The Excel that the module left running.
    static Xl::Application RunningExcel()
    {
        IDispatchPtr running;
        EXPECT_EQ(running.GetActiveObject(Excel::kApplicationProgId), S_OK);
        return Xl::Application(running);
    }

    static std::optional<ExcelExportPrefs> StoredPrefsOf(std::int32_t user)
    {
        ExcelExportPrefs prefs{};
        CompressedRecordBuffer buffer(&prefs, StoredPrefs(), 0);
        if (DBRecord(kPrefsFile, kPrefsRecordType, user).Read(buffer) != kDBRecordFound)
            return std::nullopt;
        return prefs;
    }

    Testing::ScratchFolder m_folder;
    std::unique_ptr<Host::Company> m_company = Host::Company::Create(m_folder / "books.lhc", "Books");
    std::unique_ptr<Host::Session> m_session;
    Platform::ScopedVirtualClock m_clock;
    ScriptedUser m_user;
    std::unique_ptr<OfficeServers::ExcelRegistration> m_excel;
    std::unique_ptr<LHOXIntg_FunctionsInterface> m_functions;
};

TEST_F(LoadedFunctions, ExcelIsAvailableOnlyWhenItCanBeStarted)
{
    EXPECT_FALSE(m_functions->IsExcelAvailable());
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_THAT(m_user.messages[0], HasSubstr("Microsoft Excel could not be found."));

    RegisterExcel();
    EXPECT_TRUE(m_functions->IsExcelAvailable());
    EXPECT_EQ(m_user.messages.size(), 1u);
}

TEST_F(LoadedFunctions, AWorkbookMadeForTheHostIsShownToTheUserAndReleased)
{
    RegisterExcel();
    ExcelWorkbookHolder* holder = m_functions->CreateNewExcelWorkbook();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->Workbook(), nullptr);
    const IDispatchPtr workbook(holder->Workbook());
    const Xl::Application excel(Xl::Workbook(workbook).Application());
    EXPECT_FALSE(excel.Visible());
    EXPECT_FALSE(excel.UserControl());

    m_functions->ShowExcelToUser(holder);
    EXPECT_TRUE(excel.Visible());
    EXPECT_TRUE(excel.UserControl());

    const ULONG held = workbook->AddRef() - 1;
    workbook->Release();
    m_functions->ReleaseExcelWorkbook(holder);
    const ULONG left = workbook->AddRef() - 1;
    workbook->Release();
    EXPECT_EQ(left, held - 1) << "the holder's reference is given back";
    EXPECT_THAT(m_user.messages, IsEmpty());
}

TEST_F(LoadedFunctions, TheSelfTestTotalsItsSampleCellsInAVisibleExcel)
{
    m_functions->DoExcel();
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_THAT(m_user.messages[0], HasSubstr("Microsoft Excel could not be opened."));

    RegisterExcel();
    m_functions->DoExcel();
    EXPECT_EQ(m_user.messages.size(), 1u) << "the whole sample is drawn";
    const Xl::Application excel = RunningExcel();
    EXPECT_TRUE(excel.Visible());
    const Xl::Workbook sample = excel.ActiveWorkbook();
    EXPECT_EQ(sample.Name(), "AlertTemplate.xls");
    const Xl::Worksheet sheet = sample.Worksheets().Item("test1");
    EXPECT_EQ(Com::ValueAs<std::string>(sheet.Range("A3").Formula()), "3");
    EXPECT_EQ(Com::ValueAs<std::string>(sheet.Range("A4").Formula()), "=SUM(A1:A3)");
}

TEST_F(LoadedFunctions, TheGuideSheetFollowsItsFlagAndIsIncludedWithoutOptions)
{
    EXPECT_EQ(m_functions->IsExportGuideSheetIncluded(nullptr), 1);
    for (const std::uint32_t flags : {0u, 0xFFFFFFFFu & ~kExcelIncludeGuideSheet, 0u | kExcelIncludeGuideSheet})
    {
        ExcelExportOptions options{};
        options.flags = flags;
        EXPECT_EQ(m_functions->IsExportGuideSheetIncluded(&options), (flags & kExcelIncludeGuideSheet) != 0 ? 1 : 0)
            << std::hex << flags;
    }
}

TEST_F(LoadedFunctions, TheUpgradeGivesEveryUsersOldRecordAModeAndTheGuideSheet)
{
    EXPECT_FALSE(m_functions->UpgradeExcelExportPrefs(kFirstDataVersionWithModes - 1)) << "no records to upgrade";

    Host::UserRecord clerk{Host::kNewRecord, "Clerk", false};
    m_company->SaveUser(clerk);
    const std::int32_t administrator = GetCurrentUserID();
    ExcelExportPrefs old{};
    old.legacyExistingWorksheet = 1;
    old.keepFonts = 0;
    CompressedRecordBuffer buffer(&old, StoredPrefs(), 0);
    ASSERT_EQ(DBRecord(kPrefsFile, kPrefsRecordType, administrator).Write(buffer), kDBRecordFound);
    // The clerk's record is older still: it ends after the legacy switch, which is off.
    old.legacyExistingWorksheet = 0;
    const std::size_t throughLegacySwitch = kExcelPathChars + sizeof(std::int16_t);
    m_company->WriteRecord(kPrefsFile, kPrefsRecordType, static_cast<std::int32_t>(clerk.id),
                           buffer.Pack().substr(0, throughLegacySwitch));

    EXPECT_FALSE(m_functions->UpgradeExcelExportPrefs(kFirstDataVersionWithModes));
    EXPECT_EQ(StoredPrefsOf(administrator).value().includeGuideSheet, 0) << "a current record is left alone";

    EXPECT_TRUE(m_functions->UpgradeExcelExportPrefs(kFirstDataVersionWithModes - 1));
    const ExcelExportPrefs replacing = StoredPrefsOf(administrator).value();
    EXPECT_EQ(replacing.mode, kExcelExportReplaceWorksheet);
    EXPECT_EQ(replacing.includeGuideSheet, 1);
    EXPECT_EQ(replacing.keepFonts, 0);
    const ExcelExportPrefs newSheet = StoredPrefsOf(static_cast<std::int32_t>(clerk.id)).value();
    EXPECT_EQ(newSheet.mode, kExcelExportNewWorksheet);
    EXPECT_EQ(newSheet.includeGuideSheet, 1);
    EXPECT_EQ(newSheet.keepFonts, 1) << "what an old record lacks takes its default, not the previous user's value";
}

TEST_F(LoadedFunctions, TheAdvancedOptionsAreStoredOnOkAndNotOnCancel)
{
    m_user.steps[kAdvancedOptionsForm] = [](Forms::Window& window) {
        Click(window, kFontsBox);
        Click(window, kCancelButton);
    };
    EXPECT_FALSE(m_functions->EditAdvancedExcelOptions());
    EXPECT_FALSE(StoredPrefsOf(GetCurrentUserID()).has_value());

    m_user.steps[kAdvancedOptionsForm] = [](Forms::Window& window) {
        Click(window, kAutoFilterBox);
        Click(window, kOkButton);
    };
    EXPECT_TRUE(m_functions->EditAdvancedExcelOptions());
    const std::optional<ExcelExportPrefs> stored = StoredPrefsOf(GetCurrentUserID());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->autoFilter, 1);
    EXPECT_EQ(stored->keepFonts, 1);
    EXPECT_THAT(m_user.messages, IsEmpty());
}

} // namespace
