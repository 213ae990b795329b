#include "src/letters/folders/letter_folders.h"

#include "include/host/core/directories.h"
#include "include/host/settings/file_manager.h"
#include "include/host/util/ops.h"
#include "src/letters/letter_paths.h"

#include <array>
#include <charconv>
#include <system_error>

namespace fs = std::filesystem;

namespace
{

struct TypeFolder
{
    const char* folder;
    const char* group;
    bool required;
};

// Indexed by the letter type. The misspelt group word is the one that saved letters have always carried.
constexpr std::array<TypeFolder, 8> kTypeFolders{{
    {"Collection Letters", "Collections", true},
    {"Customer Letters", "Customers", true},
    {"Vendor Letters", "Vendors", true},
    {"Employee Letters", "Employees", true},
    {"Other Names Letters", "Others", true},
    {"All Names Letters", "", false},
    {"Invoice Letters", "Invoice", true},
    {"Estimate Letters", "Esimate", true},
}};

constexpr const char* kTemplatesRoot = "Ledgerhawk Letter Templates";
constexpr const char* kCompanyLetters = "Company Letters";
constexpr const char* kLetterExtension = ".doc";

const TypeFolder* FolderOf(std::int32_t type)
{
    return type >= 0 && static_cast<std::size_t>(type) < kTypeFolders.size()
               ? &kTypeFolders[static_cast<std::size_t>(type)]
               : nullptr;
}

std::optional<fs::path> CompanyFolder()
{
    const DBMgr::DBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file || !file->GetFileName() || !*file->GetFileName())
        return std::nullopt;
    return fs::path(file->GetFileName()).parent_path();
}

std::optional<fs::path> BaseFolder(LetterFolderBase base)
{
    switch (base)
    {
    case LetterFolderBase::Startup:
        return fs::path(GetStartupDir());
    case LetterFolderBase::Company:
        return CompanyFolder();
    case LetterFolderBase::Redirected:
        // This host redirects no folders: the program's own templates are the only other source.
        break;
    }
    return std::nullopt;
}

void Trace(const char* format, const std::string& text)
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Warning, Util::TraceEvent::Failure)(format, text.c_str());
}

// The number after the last "_" of a saved letter's name: "Collections_12-29-26_7.doc" gives 7.
std::int32_t LetterNumber(const std::string& fileName)
{
    const auto underscore = fileName.rfind('_');
    if (underscore == std::string::npos)
        return 0;
    std::int32_t number = 0;
    const char* first = fileName.data() + underscore + 1;
    std::from_chars(first, fileName.data() + fileName.size(), number);
    return number;
}

} // namespace

fs::path FormatLetterTemplatesRoot(const fs::path& base)
{
    return base / kTemplatesRoot;
}

std::optional<fs::path> FormatLetterTypeFolder(const fs::path& base, std::int32_t type)
{
    const TypeFolder* folder = FolderOf(type);
    return folder ? std::optional<fs::path>(FormatLetterTemplatesRoot(base) / folder->folder) : std::nullopt;
}

std::optional<fs::path> GetLetterTemplateFolder(std::int32_t type, LetterFolderBase base)
{
    const auto folder = BaseFolder(base);
    return folder ? FormatLetterTypeFolder(*folder, type) : std::nullopt;
}

const char* LetterGroupWord(std::int32_t type)
{
    const TypeFolder* folder = FolderOf(type);
    return folder ? folder->group : "";
}

bool HasCompleteLetterTree(const fs::path& base)
{
    std::error_code error;
    for (std::int32_t type = 0; type < static_cast<std::int32_t>(kTypeFolders.size()); ++type)
        if (kTypeFolders[static_cast<std::size_t>(type)].required &&
            !fs::is_directory(*FormatLetterTypeFolder(base, type), error))
            return false;
    return true;
}

bool CopyLetterFolderTree(const fs::path& target, const fs::path& source)
{
    std::error_code error;
    fs::create_directories(target, error);
    if (error || !fs::is_directory(target))
        return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, error))
    {
        const fs::path to = target / entry.path().filename();
        if (entry.is_directory(error))
        {
            if (!CopyLetterFolderTree(to, entry.path()))
                return false;
        }
        else if (!fs::exists(to, error) && !fs::copy_file(entry.path(), to, fs::copy_options::skip_existing, error))
            return false;
        if (error)
            return false;
    }
    return !error;
}

bool CopyLHLetters(const fs::path& targetBase, const fs::path& sourceBase)
{
    if (!HasCompleteLetterTree(sourceBase))
        return false;
    if (!CopyLetterFolderTree(FormatLetterTemplatesRoot(targetBase), FormatLetterTemplatesRoot(sourceBase)))
        return false;
    if (HasCompleteLetterTree(targetBase))
        return true;
    Trace("Invalid Ledgerhawk Letter Templates directory structure in %s\n", targetBase.string());
    return false;
}

bool NextCompanyLetterFileName(std::string& path, LHLetterTypes type, const char* dateText)
{
    const auto company = CompanyFolder();
    if (!company || !dateText)
        return false;
    const fs::path folder = *company / kCompanyLetters;
    std::error_code error;
    if (fs::exists(folder, error))
    {
        const auto permissions = fs::status(folder, error).permissions();
        if (!fs::is_directory(folder, error) || (permissions & fs::perms::owner_write) == fs::perms::none)
            return false;
    }
    else if (!fs::create_directory(folder, error))
        return false;
    const std::string prefix = std::string(LetterGroupWord(type)) + "_" + dateText + "_";
    std::int32_t highest = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0)
            highest = std::max(highest, LetterNumber(name));
    }
    if (error)
        return false;
    path = (folder / (prefix + std::to_string(highest + 1) + kLetterExtension)).string();
    return true;
}
