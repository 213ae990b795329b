/*
 * Checks how the tree of letter templates is tested and repaired, and how saved letters get their
 * file names. The tree tests build folders with MakeTree and compare contents through Read. The
 * naming tests need an open session instead, since the function gets no company and its folder is
 * expected beside the company file.
 */
#include "host/company/company.h"
#include "host/settings/session.h"
#include "src/letters/folders/letter_folders.h"
#include "src/letters/letter_paths.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed and complete when this line ends.
    std::ofstream(file, std::ios::binary) << text;
}

// A file that can't be opened reads as an empty text, so a missing copy fails the comparison with
// "stock".
std::string Read(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// A tree counts as complete with these folders; the tests take one away to make it incomplete.
const char* const kRequired[] = {"Collection Letters",  "Customer Letters", "Vendor Letters",  "Employee Letters",
                                 "Other Names Letters", "Invoice Letters",  "Estimate Letters"};

void MakeTree(const fs::path& base, const std::string& text)
{
    for (const char* folder : kRequired)
        Write(base / "Ledgerhawk Letter Templates" / folder / "Stock.doc", text);
}

} // namespace

TEST(LetterFolders, RepairingATreeCopiesOnlyWhatIsMissing)
{
    const Testing::ScratchFolder scratch;
    const fs::path program = scratch.Path() / "program";
    const fs::path company = scratch.Path() / "company";
    // The two trees hold different texts, so the contents of a file tell which tree it came from.
    MakeTree(program, "stock");
    MakeTree(company, "edited by the user");
    fs::remove_all(company / "Ledgerhawk Letter Templates" / "Vendor Letters");
    EXPECT_FALSE(HasCompleteLetterTree(company));

    ASSERT_TRUE(CopyLHLetters(company, program));
    const fs::path root = company / "Ledgerhawk Letter Templates";
    EXPECT_TRUE(HasCompleteLetterTree(company));
    EXPECT_EQ(Read(root / "Vendor Letters" / "Stock.doc"), "stock");
    EXPECT_EQ(Read(root / "Collection Letters" / "Stock.doc"), "edited by the user");
}

TEST(LetterFolders, AnIncompleteSourceCopiesNothing)
{
    const Testing::ScratchFolder scratch;
    MakeTree(scratch.Path() / "program", "stock");
    fs::remove_all(scratch.Path() / "program" / "Ledgerhawk Letter Templates" / "Estimate Letters");
    EXPECT_FALSE(CopyLHLetters(scratch.Path() / "company", scratch.Path() / "program"));
    // Not even the target's folder is made, so the source has to be checked before the first copy.
    EXPECT_FALSE(fs::exists(scratch.Path() / "company"));
}

TEST(LetterFolders, SavedLettersAreNumberedPastTheHighestOfTheirGroupAndDate)
{
    const Testing::ScratchFolder scratch;
    const auto company = Host::Company::Create(scratch.Path() / "books.lhc", "Books");
    const Host::Session session(*company);
    const fs::path letters = scratch.Path() / "Company Letters";

    std::string path;
    ASSERT_TRUE(NextCompanyLetterFileName(path, kCollectionLetter, "12-29-26"));
    EXPECT_EQ(fs::path(path), letters / "Collections_12-29-26_1.doc");

    // The next number is the highest plus one, not the count plus one: 2 and 10 lead to 11.
    // Numbers are compared as numbers, since as text "2" would come after "10". The 40 belongs to
    // another date and the 30 to another group, so neither counts.
    Write(letters / "Collections_12-29-26_2.doc", "");
    Write(letters / "Collections_12-29-26_10.doc", "");
    Write(letters / "Collections_12-28-26_40.doc", "");
    Write(letters / "Customers_12-29-26_30.doc", "");
    ASSERT_TRUE(NextCompanyLetterFileName(path, kCollectionLetter, "12-29-26"));
    EXPECT_EQ(fs::path(path), letters / "Collections_12-29-26_11.doc");
    // This type has no group name, so its file name starts with the underscore and its numbers
    // start at 1.
    ASSERT_TRUE(NextCompanyLetterFileName(path, kAllNamesLetter, "12-29-26"));
    EXPECT_EQ(fs::path(path), letters / "_12-29-26_1.doc");
}

TEST(LetterFolders, ACompanyLettersFileOrReadOnlyFolderIsRefused)
{
    const Testing::ScratchFolder scratch;
    const auto company = Host::Company::Create(scratch.Path() / "books.lhc", "Books");
    const Host::Session session(*company);
    std::string path;
    // A plain file stands where the folder should be, so the folder can't be created.
    Write(scratch.Path() / "Company Letters", "not a folder");
    EXPECT_FALSE(NextCompanyLetterFileName(path, kCollectionLetter, "12-29-26"));
    fs::remove(scratch.Path() / "Company Letters");
    fs::create_directory(scratch.Path() / "Company Letters");
    // Without the owner's write permission no letter could be saved here, so the name is refused
    // beforehand. The permission is put back at the end.
    fs::permissions(scratch.Path() / "Company Letters", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(NextCompanyLetterFileName(path, kCollectionLetter, "12-29-26"));
    fs::permissions(scratch.Path() / "Company Letters", fs::perms::owner_all, fs::perm_options::add);
}
