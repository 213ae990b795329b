#include "src/letters/letter_paths.h"

#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace
{

// The merge data is named inside the temporary folder however deep that folder is: a cut or overrun path would put
// the recipients' figures somewhere else.
TEST(LetterPaths, TheMergeDataLivesInATemporaryFolderOfAnyLength)
{
    const Testing::ScratchFolder scratch;
    std::filesystem::path deep = scratch.Path();
    while (deep.string().size() <= 300)
        deep /= std::string(40, 'd');
    std::filesystem::create_directories(deep);
    const char* before = std::getenv("TMPDIR");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("TMPDIR", deep.c_str(), 1);

    const std::string withExtension = GetWordDataFileName(true);
    const std::string without = GetWordDataFileName(false);

    if (kept)
        setenv("TMPDIR", kept->c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_THAT(withExtension, testing::StartsWith(deep.string() + "/"));
    EXPECT_THAT(withExtension, testing::EndsWith("/WordData.doc"));
    EXPECT_EQ(without + ".doc", withExtension);
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(without).parent_path()));
}

} // namespace
