/*
 * Tests the Windows file functions on a POSIX file system, in a scratch folder that belongs to the
 * fixture. Paths may use backslashes and the wrong case, and must still reach the existing entry
 * as it is spelt on disk. The checks compare both the last error after a failure and what is left
 * on disk, since a refused call must change nothing. Read-only and private files are expressed
 * through POSIX permission bits, which the tests set with chmod and read through Mode.
 */
#include "include/platform/windows/errors.h"
#include "include/platform/windows/files.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

using Testing::FileContent;

class Files : public testing::Test
{
protected:
    // Joins the text only, so a test can pass a wrong spelling or a missing file and have the
    // function under test resolve it.
    std::string Path(const std::string& name) const { return m_folder / name; }
    // Creates the folders within name as well, on which tests that write "Company/Letter.doc"
    // depend.
    std::string Write(const std::string& name, const std::string& content) const
    {
        return m_folder.Write(name, content);
    }
    // Sorted because directory_iterator gives no fixed order. The order is by bytes, so
    // "Templates" comes before "a.doc".
    std::vector<std::string> Entries(const std::string& folder = "") const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() / folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static mode_t Mode(const std::string& path)
    {
        // Zeroed so that a missing file yields mode 0 rather than leftover memory.
        struct stat status = {};
        stat(path.c_str(), &status);
        return status.st_mode & 0777;
    }

    // GoogleTest builds a new fixture object for each test, so files of one test do not show up in
    // the next.
    Testing::ScratchFolder m_folder;
};

using FileSearch = Files;
using TemporaryFiles = Files;

// The source is misspelt in both calls and must still be found. With the last argument TRUE an
// existing target wins; with FALSE it is overwritten and takes the permissions of the source.
TEST_F(Files, CopyKeepsAnExistingTargetWhenAskedTo)
{
    Write("Templates/Letter.doc", "new");
    const std::string target = Write("Company/Letter.doc", "user's own");
    EXPECT_FALSE(CopyFileA(Path("templates\\LETTER.DOC").c_str(), target.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(FileContent(target), "user's own");

    chmod(Path("Templates/Letter.doc").c_str(), 0640);
    EXPECT_TRUE(CopyFileA(Path("Templates\\Letter.doc").c_str(),
                          (m_folder.Path().string() + "\\company\\letter.doc").c_str(), FALSE));
    EXPECT_EQ(FileContent(target), "new");
    EXPECT_EQ(Mode(target), 0640U);
    // A single entry shows that "letter.doc" reached the existing "Letter.doc" and made no second
    // file beside it.
    EXPECT_EQ(Entries("Company"), (std::vector<std::string>{"Letter.doc"}));
}

// A missing file and a missing folder have different codes, on the source side and the target side
// alike. Copying a file onto itself must be refused before the target is opened for writing, which
// would empty it.
TEST_F(Files, CopyRefusesWhatItMustNotTouch)
{
    const std::string source = Write("a.csv", "data");
    const std::string readOnly = Write("locked.csv", "keep");
    chmod(readOnly.c_str(), 0444);
    struct Refusal
    {
        std::string from;
        std::string to;
        DWORD error;
    };
    const Refusal refusals[] = {
        {Path("missing.csv"), Path("b.csv"), ERROR_FILE_NOT_FOUND},
        {Path("nowhere/missing.csv"), Path("b.csv"), ERROR_PATH_NOT_FOUND},
        {source, Path("nowhere/b.csv"), ERROR_PATH_NOT_FOUND},
        {source, readOnly, ERROR_ACCESS_DENIED},
        {source, source, ERROR_SHARING_VIOLATION},
        {m_folder.Path().string(), Path("b.csv"), ERROR_ACCESS_DENIED},
    };
    for (const auto& [from, to, error] : refusals)
    {
        EXPECT_FALSE(CopyFileA(from.c_str(), to.c_str(), FALSE)) << from << " to " << to;
        EXPECT_EQ(GetLastError(), error) << from << " to " << to;
    }
    EXPECT_EQ(FileContent(readOnly), "keep");
    // No b.csv may remain from a copy that failed.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.csv", "locked.csv"}));
}

TEST_F(Files, MoveNeverReplacesUnlessAsked)
{
    const std::string log = Write("LHI1.tmp", "log");
    const std::string target = Write("errors.csv", "old");
    // A move reports ERROR_ALREADY_EXISTS for an existing target, where a copy that must not
    // overwrite reports ERROR_FILE_EXISTS.
    EXPECT_FALSE(MoveFileA(log.c_str(), target.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(FileContent(target), "old");
    EXPECT_TRUE(MoveFileExA(log.c_str(), Path("ERRORS.CSV").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(FileContent(target), "log");
    // The replaced file keeps its spelling on disk, although the move asked for ERRORS.CSV.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"errors.csv"}));
}

TEST_F(Files, AReadOnlyOrHeldFileIsNeitherReplacedNorCopiedOver)
{
    // Read-only is the lack of any right to write, so that it holds for an administrator too; a lock file beside a
    // file says that another program has it open.
    const std::string readOnly = Write("read-only.csv", "keep");
    chmod(readOnly.c_str(), 0444);
    const std::string held = Write("held.xlsx", "keep");
    // Office programs mark an open document in two ways, ".~lock.<name>#" and "~$<name>"; both
    // have to count as held.
    Write(".~lock.held.xlsx#", "someone,host,2024");
    const std::string alsoHeld = Write("also held.csv", "keep");
    Write("~$also held.csv", "someone");
    const std::string source = Write("new.tmp", "new");
    // The same source serves all the attempts, so a refused move must leave it in place.
    for (const auto& [target, error] :
         {std::pair{readOnly, ERROR_ACCESS_DENIED}, std::pair{held, ERROR_SHARING_VIOLATION},
          std::pair{alsoHeld, ERROR_SHARING_VIOLATION}})
    {
        EXPECT_FALSE(MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) << target;
        EXPECT_EQ(GetLastError(), error) << target;
        EXPECT_FALSE(CopyFileA(source.c_str(), target.c_str(), FALSE)) << target;
        EXPECT_EQ(GetLastError(), error) << target;
        EXPECT_EQ(FileContent(target), "keep");
    }
    EXPECT_EQ(GetFileAttributesA(readOnly.c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(FileContent(source), "new");
}

// Ignoring case, the target is the source itself. It must count neither as an existing file in the
// way nor as nothing to do, but end as one entry with the new spelling.
TEST_F(Files, MoveToANewSpellingRenames)
{
    Write("Letters/overdue notice.doc", "x");
    EXPECT_TRUE(MoveFileA(Path("letters\\overdue notice.doc").c_str(), Path("Letters\\Overdue Notice.doc").c_str()));
    EXPECT_EQ(Entries("Letters"), (std::vector<std::string>{"Overdue Notice.doc"}));
}

// On POSIX the right to delete comes from the folder and not the file, so the refusal for mode
// 0444 has to be made explicitly. A folder is refused with the same code.
TEST_F(Files, DeleteRefusesFoldersAndReadOnlyFiles)
{
    const std::string readOnly = Write("Letters/keep.doc", "x");
    chmod(readOnly.c_str(), 0444);
    EXPECT_FALSE(DeleteFileA(readOnly.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFileA(Path("Letters").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFileA(Path("Letters\\gone.doc").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    // FILE_ATTRIBUTE_NORMAL clears the read-only state, after which the deletion is allowed.
    EXPECT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileA(Path("LETTERS\\KEEP.DOC").c_str()));
    EXPECT_TRUE(Entries("Letters").empty());
}

TEST_F(Files, AttributesAndFolders)
{
    const std::string file = Write("Company Letters/a.doc", "x");
    EXPECT_EQ(GetFileAttributesA(Path("company letters").c_str()), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA(file.c_str()), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    // The archive bit is reported for a file even though only read-only was set.
    EXPECT_EQ(GetFileAttributesA(file.c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(GetFileAttributesA(Path("none").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    // Neither the trailing backslash nor the capitals may hide that the folder exists.
    EXPECT_FALSE(CreateDirectoryA(Path("COMPANY LETTERS\\").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // One level is created per call: with "a" missing, "a\b" fails.
    EXPECT_FALSE(CreateDirectoryA(Path("a\\b").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(CreateDirectoryA(Path("company letters\\Templates").c_str(), nullptr));
    EXPECT_EQ(Entries("Company Letters"), (std::vector<std::string>{"Templates", "a.doc"}));
}

// Returns the names in the order the search gives them, unsorted, so that tests can check that
// order. The list is empty if the search finds nothing.
std::vector<std::string> FindAll(const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileA has already filled in the first entry, so it is recorded before the next is
    // asked for.
    do
        names.emplace_back(found.cFileName);
    while (FindNextFileA(search, &found));
    // Tells the normal end from a failure partway. It is read before FindClose, which could change
    // the last error.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(search));
    return names;
}

// Names come in text order ignoring case, not by number: "_1.doc" precedes "_10.doc" because "."
// sorts before "0", and "_10" precedes "_2".
TEST_F(FileSearch, PatternsMatchIgnoringCaseInNameOrder)
{
    for (const char* name : {"Collection_01152025_2.doc", "collection_01152025_10.doc", "Collection_01152025_1.doc",
                             "Customer_01152025_1.doc", "notes.txt", "README", "Thanks.docx"})
        Write(std::string("Company Letters/") + name, "x");
    const std::string folder = m_folder.Path().string() + "\\company letters\\";
    EXPECT_EQ(FindAll(folder + "COLLECTION_01152025_*"),
              (std::vector<std::string>{"Collection_01152025_1.doc", "collection_01152025_10.doc",
                                        "Collection_01152025_2.doc"}));
    EXPECT_EQ(FindAll(folder + "*.doc*"),
              (std::vector<std::string>{"Collection_01152025_1.doc", "collection_01152025_10.doc",
                                        "Collection_01152025_2.doc", "Customer_01152025_1.doc", "Thanks.docx"}));
    // Exactly five characters before the dot, which leaves only notes.txt.
    EXPECT_EQ(FindAll(folder + "?????.*"), (std::vector<std::string>{"notes.txt"}));
    const auto everything = FindAll(folder + "*.*");
    // The seven files plus "." and "..". The pattern "*.*" also takes README, which has no dot.
    EXPECT_EQ(everything.size(), 9U);
    EXPECT_EQ(everything[0], ".");
    EXPECT_NE(std::find(everything.begin(), everything.end(), "README"), everything.end());
}

TEST_F(FileSearch, ANameFindsItsEntryAsSpeltOnDisk)
{
    Write("Company Letters/a.doc", "12345");
    WIN32_FIND_DATAA found{};
    // Without a wildcard the path names the folder itself and not its contents, so there is one
    // result.
    HANDLE search = FindFirstFileA((m_folder.Path().string() + "\\COMPANY LETTERS").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, "Company Letters");
    EXPECT_EQ(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(FindNextFileA(search, &found));
    FindClose(search);

    search = FindFirstFileA(Path("Company Letters/A.DOC").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, "a.doc");
    EXPECT_EQ(found.nFileSizeLow, 5U);
    FindClose(search);
}

// A missing folder and a pattern without a match both return INVALID_HANDLE_VALUE; the last error
// tells them apart.
TEST_F(FileSearch, MissingFolderOrNoMatchFails)
{
    Write("Letters/a.doc", "x");
    WIN32_FIND_DATAA found{};
    EXPECT_EQ(FindFirstFileA(Path("Nowhere\\*.*").c_str(), &found), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(FindFirstFileA(Path("Letters\\*.xls").c_str(), &found), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST_F(TemporaryFiles, NewNamesAreMadePrivateAndOnce)
{
    char first[MAX_PATH];
    char second[MAX_PATH];
    const std::string folder = m_folder.Path().string() + "/";
    // With 0 as the number the function chooses one and creates the file, empty and readable by
    // its owner alone. This is why the second call cannot get the same name. Three letters of the
    // prefix are used: "LHImportLog" becomes "LHI".
    const UINT one = GetTempFileNameA(folder.c_str(), "LHImportLog", 0, first);
    const UINT two = GetTempFileNameA(folder.c_str(), "LHImportLog", 0, second);
    ASSERT_NE(one, 0U);
    ASSERT_NE(two, 0U);
    EXPECT_NE(std::string(first), std::string(second));
    EXPECT_EQ(std::filesystem::path(first).parent_path(), m_folder.Path());
    EXPECT_TRUE(std::filesystem::path(first).filename().string().starts_with("LHI"));
    EXPECT_TRUE(std::string(first).ends_with(".tmp"));
    EXPECT_EQ(Mode(first), 0600U);
    EXPECT_EQ(FileContent(first), "");

    char named[MAX_PATH];
    // A given number is returned and written in hexadecimal, 0x1AB as "1AB", and no file is made;
    // the count of two entries below confirms it.
    EXPECT_EQ(GetTempFileNameA(folder.c_str(), "LH", 0x1AB, named), 0x1ABU);
    EXPECT_EQ(std::string(named), folder + "LH1AB.tmp");
    EXPECT_EQ(Entries().size(), 2U);
    EXPECT_EQ(GetTempFileNameA(Path("missing").c_str(), "LH", 0, named), 0U);
}

TEST_F(TemporaryFiles, TempPathIsTheUsersOwnFolder)
{
    char path[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, path);
    ASSERT_GT(length, 0U);
    EXPECT_EQ(path[length - 1], '/');
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
    // On success the result leaves out the NUL. A buffer of exactly that length lacks room for it,
    // so the answer is the size needed, one more.
    EXPECT_EQ(GetTempPathA(length, path), length + 1);

    // A folder of that name that belongs to someone else, or that others may enter, is not taken.
    const char* previous = std::getenv("TMPDIR");
    // A copy, since setenv may invalidate what getenv returned.
    const std::string saved = previous == nullptr ? "" : previous;
    setenv("TMPDIR", m_folder.Path().c_str(), 1);
    const std::string planted = Path("ledgerhawk-" + std::to_string(geteuid()));
    std::filesystem::create_directory(planted);
    // Set separately because the process's umask may remove bits from a newly created folder.
    chmod(planted.c_str(), 0777);
    GetTempPathA(MAX_PATH, path);
    if (previous == nullptr)
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", saved.c_str(), 1);
    EXPECT_NE(std::string(path), planted + "/");
    // The planted folder is passed over for one whose name continues after a hyphen and which its
    // owner alone may enter.
    EXPECT_TRUE(std::string(path).starts_with(planted + "-"));
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Files, SearchPathFindsAFileInTheGivenFolders)
{
    Write("Program/LHWord.dot", "x");
    // The list is separated by semicolons; a missing folder is skipped and the search goes on to
    // the next.
    const std::string folders = Path("Missing") + ";" + Path("program");
    char found[MAX_PATH];
    LPSTR name = nullptr;
    const DWORD length = SearchPathA(folders.c_str(), "lhword.DOT", nullptr, MAX_PATH, found, &name);
    EXPECT_EQ(std::string(found), Path("Program/LHWord.dot"));
    EXPECT_EQ(length, std::string(found).size());
    // name points into found, at its last component, so it is valid only as long as that buffer is
    // unchanged.
    EXPECT_STREQ(name, "LHWord.dot");
    // A buffer that is too small yields the size needed including the NUL, whereas success yields
    // the length without it.
    EXPECT_EQ(SearchPathA(folders.c_str(), "LHWord.dot", nullptr, 4, found, nullptr), length + 1);
    EXPECT_EQ(SearchPathA(folders.c_str(), "AlertTemplate.xls", nullptr, MAX_PATH, found, nullptr), 0U);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(SystemTexts, FormatMessageGivesTheTextOfAnError)
{
    char* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really the address of a pointer,
    // hence the cast. The function stores newly allocated memory there, which the caller returns
    // with LocalFree.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        ERROR_FILE_EXISTS, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&text), 0, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, length), "The file exists.\r\n");
    // LocalFree answers null when it succeeds.
    EXPECT_EQ(LocalFree(text), nullptr);

    char buffer[8];
    // Here the caller's buffer is used, and eight bytes are too few for the message; the call
    // fails rather than cutting the text.
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, buffer, 8, nullptr), 0U);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 99999, 0, buffer, 8, nullptr), 0U);
}

} // namespace
