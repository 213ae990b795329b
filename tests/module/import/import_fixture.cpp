/*
 * Builds the world an import test runs in and gives it short ways to make a mapping, run an import
 * and look at the outcome. The constructor goes from the module to the company, its session, the
 * front end and last the manager. AddMapping stores a mapping and returns the id that Run takes,
 * and Run leaves its log at LogPath(). StoredFile opens a connection of its own to the company
 * file, so checks see what was stored, not what the host holds in memory.
 */
#include "import_fixture.h"

#include "include/platform/windows/modules.h"

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace Testing
{
namespace
{

/// The module is linked into the tests, so the platform never attaches it: do what a load would do, once.
void AttachModule()
{
    // A static local runs its initializer once per process, so later fixtures reuse the first
    // outcome, a failed one included.
    static const bool attached = [] {
        HMODULE module = LoadLibraryA("lhoxintg.dll");
        return module != nullptr && DllMain(module, DLL_PROCESS_ATTACH, nullptr) != FALSE;
    }();
    // ASSERT_TRUE contains a return that a constructor does not allow, so the check is made in
    // this function. After a fatal failure during construction GoogleTest skips the test body.
    ASSERT_TRUE(attached);
}

} // namespace

StoredFile::StoredFile(const std::filesystem::path& file)
{
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &m_database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
}

StoredFile::~StoredFile()
{
    sqlite3_close(m_database);
}

std::vector<std::string> StoredFile::Column(const std::string& sql) const
{
    sqlite3_stmt* statement = nullptr;
    // If the SQL does not compile, the statement stays null: the failure is recorded with its SQL,
    // the loop is passed over and sqlite3_finalize does nothing.
    EXPECT_EQ(sqlite3_prepare_v2(m_database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    std::vector<std::string> values;
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // SQLite keeps this text valid just until the next step, so it is copied at once. NULL
        // becomes an empty string and can't be told from one.
        values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return values;
}

std::string StoredFile::Value(const std::string& sql) const
{
    const std::vector<std::string> values = Column(sql);
    return values.empty() ? std::string("<none>") : values.front();
}

long long StoredFile::Number(const std::string& sql) const
{
    return std::stoll(Value(sql));
}

ImportTest::ImportTest()
{
    AttachModule();
    m_company = Host::Company::Create(m_folder / "books.lhc", "Import Test");
    m_session = std::make_unique<Host::Session>(*m_company);
    Forms::SetFrontEnd(&m_frontEnd);
    m_manager = std::make_unique<ImportManager>();
}

ImportTest::~ImportTest()
{
    // The manager goes while the front end, session and company still exist. The front end is a
    // member of this fixture, so the host's pointer to it is cleared before it is destroyed.
    m_manager.reset();
    Forms::SetFrontEnd(nullptr);
}

std::int32_t ImportTest::AddMapping(ImportTypeId type, const std::vector<std::uint16_t>& fields, const char* name)
{
    ImportMapping mapping;
    mapping.SetImportType(type);
    mapping.SetName(name);
    std::uint16_t count = 0;
    // For {1, 0, 5} the count is 2. Slot 0 then takes field 1 from column 0, and slot 1 takes
    // field 5 from column 2: a skipped column uses no slot but keeps its place in the numbering.
    for (std::uint16_t field : fields)
        count = static_cast<std::uint16_t>(count + (field != 0 ? 1 : 0));
    mapping.SetFieldCount(count);
    std::uint16_t at = 0;
    for (std::size_t column = 0; column < fields.size(); ++column)
    {
        if (fields[column] == 0)
            continue;
        ImportMappingFld* field = mapping.GetMappingFldAt(at++);
        field->SetFieldId(fields[column]);
        field->SetExternalFieldIndex(static_cast<std::uint16_t>(column));
    }
    std::int32_t id = 0;
    EXPECT_TRUE(m_manager->GetMappingMgr()->AddMapping(mapping, &id).Succeeded());
    return id;
}

Util::Status ImportTest::Run(const std::string& file, std::int32_t mappingId, int duplicates, int errors)
{
    PrefGetPrefHandle()->SetUserNumber(kDuplicateHandlingKey, duplicates);
    PrefGetPrefHandle()->SetUserNumber(kErrorHandlingKey, errors);
    GetImportSettings settings;
    const Util::TString<char> name(file.c_str());
    Util::Status set = m_manager->SetFile(&name);
    // A file that can't be set ends the run before the import, and no log is finished on this
    // path.
    if (set.Failed())
        return set;
    m_manager->SetImportSettings(&settings);
    Util::Status result = m_manager->Import(static_cast<std::uint32_t>(mappingId));
    m_manager->FinishErrorLog(LogPath().c_str());
    return result;
}

} // namespace Testing
