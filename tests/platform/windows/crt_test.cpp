/*
 * Tests the Microsoft C runtime functions that the platform layer supplies: comparison ignoring
 * case, number formatting, temporary names and low-level file access. The file tests work in a
 * scratch folder.
 */
#include "include/platform/windows/crt.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

TEST(Runtime, CaseIgnoringCompareSortsAsciiLettersTogether)
{
    std::vector<std::string> names = {"b.doc", "Zeta.doc", "alpha.doc", "_x.doc", "B.doc"};
    // "b.doc" and "B.doc" compare equal, so a stable sort is needed to keep them in their original
    // order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& one, const std::string& other) {
        return _stricmp(one.c_str(), other.c_str()) < 0;
    });
    // Letters fold to small ones, so "_" (between the capitals and the small letters) sorts first.
    EXPECT_EQ(names, (std::vector<std::string>{"_x.doc", "alpha.doc", "b.doc", "B.doc", "Zeta.doc"}));
    EXPECT_EQ(_stricmp("Letter", "LETTER"), 0);
    EXPECT_LT(_stricmp("Letter", "Letters"), 0);
    EXPECT_EQ(_strnicmp("Letter1", "LETTER2", 6), 0);
}

// Only radix 10 writes a minus sign. In radix 16 the 32 bits are taken as unsigned, so -1 becomes
// ffffffff.
TEST(Runtime, NumbersInAnyRadix)
{
    struct Case
    {
        LONG value;
        int radix;
        const char* text;
    };
    const Case cases[] = {{16384, 10, "16384"}, {-7, 10, "-7"}, {255, 16, "ff"},
                          {-1, 16, "ffffffff"}, {5, 2, "101"},  {0, 10, "0"}};
    for (const auto& [value, radix, text] : cases)
    {
        // Room for the longest case, 32 binary digits and the NUL.
        char buffer[40];
        EXPECT_STREQ(_ltoa(value, buffer, radix), text) << value << " in " << radix;
    }
}

TEST(Runtime, TemporaryNamesAreFreeAndInTheTemporaryFolder)
{
    Testing::ScratchFolder folder;
    const char* previous = std::getenv("TMP");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous == nullptr ? "" : previous;
    setenv("TMP", folder.Path().c_str(), 1);
    // TMP takes precedence over the folder passed in, which is used only when TMP does not serve.
    char* name = _tempnam("c:\\", "LHImport");
    // TMP is restored before the first ASSERT, since a failing one leaves the test at once and
    // would let the change reach later tests.
    if (previous == nullptr)
        unsetenv("TMP");
    else
        setenv("TMP", saved.c_str(), 1);
    ASSERT_NE(name, nullptr);
    const std::string path(name);
    // _tempnam allocates the name with malloc, and the caller has to free it.
    std::free(name);
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The name lies one level below TMP, in a subfolder, and no file is made for it.
    EXPECT_EQ(parent.parent_path(), folder.Path());
    EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with("LHImport"));
    EXPECT_FALSE(std::filesystem::exists(path));
    // The user's own folder: nobody else may look into it.
    EXPECT_EQ(std::filesystem::status(parent).permissions(), std::filesystem::perms::owner_all);
}

// The file is opened without a text or binary flag, and \r\n must come back byte for byte, with no
// carriage return added.
TEST(Runtime, WritesAreNotTranslatedAndSizesAreRead)
{
    Testing::ScratchFolder folder;
    const std::string path = folder / "log.csv";
    const int file = _open(path.c_str(), _O_CREAT | _O_RDWR, _S_IREAD | _S_IWRITE);
    ASSERT_GE(file, 0);
    const std::string line = "\"Name\",\"Error\"\r\n";
    EXPECT_EQ(_write(file, line.data(), static_cast<unsigned>(line.size())), static_cast<int>(line.size()));
    EXPECT_EQ(_close(file), 0);
    EXPECT_EQ(Testing::FileContent(path), line);

    struct _stat64 status
    {
    };
    // The backslash and capitals must still find log.csv.
    ASSERT_EQ(_stat64((folder.Path().string() + "\\LOG.CSV").c_str(), &status), 0);
    EXPECT_EQ(status.st_size, static_cast<std::int64_t>(line.size()));
    EXPECT_EQ(status.st_mode & _S_IFREG, _S_IFREG);
    EXPECT_EQ(_stat64((folder / "none.csv").c_str(), &status), -1);
}

} // namespace
