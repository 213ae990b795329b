#include "host/company/company.h"

#include "host/company/sqlite/database.h"
#include "host/company/sqlite/sqlite_error.h"
#include "host/company/store/schema.h"
#include "host/company/usual_lists.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <unistd.h>

namespace Host
{
namespace
{

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr int kIdentityBytes = 16;
// An extended result code of the library carries its primary code in the low byte.
constexpr int kPrimaryCodeMask = 0xFF;
// Pages kept in memory, in KiB (a negative cache size counts KiB). Enough for the inner pages of every index and a
// large posting; a larger one makes every commit of a long import slower.
constexpr int kCacheKibibytes = 8192;
// Pages that the log may hold before they are copied into the file. Each copy syncs the log and the file once more,
// and an import adds a few dozen pages with every commit: at the library's usual thousand it copied every forty
// commits, and one sync in ten was a copy's.
constexpr int kCheckpointPages = 8192;

std::string Quoted(const std::filesystem::path& file)
{
    return "\"" + file.string() + "\"";
}

bool HasSqliteMagic(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string head(kSqliteMagic.size(), '\0');
    return stream.read(head.data(), static_cast<std::streamsize>(head.size())) && head == kSqliteMagic;
}

std::int64_t Pragma(Sqlite::Database& database, std::string_view name)
{
    Sqlite::Statement pragma(database, "PRAGMA " + std::string(name));
    return pragma.Step() ? pragma.Integer(0) : 0;
}

// A random identifier in the form of a version 4 UUID: it names the company in the workbooks that it exports.
std::string NewIdentity()
{
    std::random_device random;
    unsigned char bytes[kIdentityBytes];
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random());
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < kIdentityBytes; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

void UseConnection(Sqlite::Database& database)
{
    database.Execute("PRAGMA foreign_keys = ON");
    // Every commit reaches the disk before it is reported: a record once saved survives a power failure.
    database.Execute("PRAGMA synchronous = FULL");
    database.Execute("PRAGMA cache_size = -" + std::to_string(kCacheKibibytes));
    database.Execute("PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages));
}

void CheckOurs(Sqlite::Database& database, const std::filesystem::path& file)
{
    if (Pragma(database, "application_id") != Store::kApplicationId || Pragma(database, "user_version") < 1)
        throw CompanyError(Quoted(file) + " is not a company file.");
    if (Pragma(database, "user_version") > Store::kSchemaVersion)
        throw CompanyError(Quoted(file) + " was made by a newer version of the program; it was left as it was.");
    Sqlite::Statement check(database, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok")
        throw CompanyError("The company file " + Quoted(file) + " is damaged; it was left as it was.");
    Sqlite::Statement identity(database, "SELECT identity FROM company WHERE id = 1");
    if (!identity.Step() || identity.Text(0).empty())
        throw CompanyError("The company file " + Quoted(file) + " is damaged: it has no company identity.");
}

// Removes a half-made file and its journal files.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path& target)
    {
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        const int descriptor = mkstemp(pattern.data());
        if (descriptor < 0)
            throw CompanyError("Cannot make the company file " + Quoted(target) + ": " + std::strerror(errno) + ".");
        close(descriptor);
        m_path = pattern;
    }
    ~TemporaryFile()
    {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(m_path.string() + suffix, ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

PostingError::PostingError(std::vector<PostingProblem> problems)
    : CompanyError(problems.empty() ? "Nothing was posted." : problems.front().text), m_problems(std::move(problems))
{
}

Company::Company(std::filesystem::path file, std::unique_ptr<Sqlite::Database> database)
    : m_file(std::move(file)), m_database(std::move(database))
{
}

Company::~Company() = default;

std::unique_ptr<Company> Company::Open(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        throw CompanyError("There is no company file " + Quoted(file) + ".");
    if (!std::filesystem::is_regular_file(status) || !HasSqliteMagic(file))
        throw CompanyError(Quoted(file) + " is not a company file.");
    try
    {
        auto database = std::make_unique<Sqlite::Database>(file, Sqlite::Database::Mode::OpenExisting);
        CheckOurs(*database, file);
        UseConnection(*database);
        Store::MigrateSchema(*database);
        return std::unique_ptr<Company>(new Company(file, std::move(database)));
    }
    catch (const Sqlite::SqliteError& failure)
    {
        // A file that another program holds, or that may not be written, is sound: saying it is damaged would send
        // the user to a backup for nothing.
        const int kind = failure.Code() & kPrimaryCodeMask;
        if (kind == SQLITE_BUSY || kind == SQLITE_LOCKED)
            throw CompanyError("The company file " + Quoted(file) + " is in use by another program (" + failure.what() +
                               "); it was left as it was.");
        if (kind == SQLITE_READONLY || kind == SQLITE_CANTOPEN || kind == SQLITE_PERM)
            throw CompanyError("The company file " + Quoted(file) + " can't be opened for writing (" + failure.what() +
                               "); it was left as it was.");
        throw CompanyError("The company file " + Quoted(file) + " is damaged (" + failure.what() +
                           "); it was left as it was.");
    }
}

std::unique_ptr<Company> Company::Create(const std::filesystem::path& file, const std::string& companyName,
                                         const std::function<void(Company&)>& fill)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        throw CompanyError(Quoted(file) + " already exists; it was left as it was.");
    const TemporaryFile temporary(std::filesystem::absolute(file));
    {
        auto database = std::make_unique<Sqlite::Database>(temporary.Path(), Sqlite::Database::Mode::CreateNew);
        database->Execute("PRAGMA journal_mode = WAL");
        UseConnection(*database);
        Company company(temporary.Path(), std::move(database));
        Sqlite::Transaction transaction(*company.m_database);
        Store::CreateSchema(*company.m_database);
        Sqlite::Statement info(*company.m_database,
                               "INSERT INTO company (id, identity, name, created) VALUES (1, ?1, ?2, ?3)");
        info.Bind(1, std::string_view(NewIdentity())).Bind(2, std::string_view(companyName));
        info.Bind(3, std::string_view(Date::Today().Iso()));
        info.Run();
        AddUsualLists(company);
        transaction.Commit();
        if (fill)
            fill(company);
        company.m_database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // A hard link puts the finished file in place only if the name is still free.
    if (link(temporary.Path().c_str(), file.c_str()) != 0)
        throw CompanyError("Cannot make the company file " + Quoted(file) + ": " + std::strerror(errno) + ".");
    return Open(file);
}

CompanyInfo Company::Info() const
{
    Sqlite::Statement read(*m_database, "SELECT identity, name, legal_name, tax_id, address_1, address_2, address_3,"
                                        " address_4, address_5, country, created, phone, fax, email, web_site"
                                        " FROM company WHERE id = 1");
    if (!read.Step())
        throw CompanyError("The company file " + Quoted(m_file) + " is damaged: it has no company identity.");
    CompanyInfo info;
    info.identity = read.Text(0);
    info.name = read.Text(1);
    info.legalName = read.Text(2);
    info.taxId = read.Text(3);
    for (std::size_t line = 0; line < kAddressLines; ++line)
        info.address[line] = read.Text(4 + static_cast<int>(line));
    info.country = read.Text(9);
    info.created = Date::FromIso(read.Text(10));
    info.phone = read.Text(11);
    info.fax = read.Text(12);
    info.email = read.Text(13);
    info.webSite = read.Text(14);
    return info;
}

void Company::SaveInfo(const CompanyInfo& info)
{
    Sqlite::Statement write(*m_database, "UPDATE company SET name = ?1, legal_name = ?2, tax_id = ?3, address_1 = ?4,"
                                         " address_2 = ?5, address_3 = ?6, address_4 = ?7, address_5 = ?8,"
                                         " country = ?9, phone = ?10, fax = ?11, email = ?12, web_site = ?13"
                                         " WHERE id = 1");
    write.Bind(1, std::string_view(info.name)).Bind(2, std::string_view(info.legalName));
    write.Bind(3, std::string_view(info.taxId));
    for (std::size_t line = 0; line < kAddressLines; ++line)
        write.Bind(4 + static_cast<int>(line), std::string_view(info.address[line]));
    write.Bind(9, std::string_view(info.country)).Bind(10, std::string_view(info.phone));
    write.Bind(11, std::string_view(info.fax)).Bind(12, std::string_view(info.email));
    write.Bind(13, std::string_view(info.webSite));
    write.Run();
}

} // namespace Host
