#include "tests/support/files/locations.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

namespace
{

// The module reaches the host and the platform only through their header sets, so that it builds as it would for
// the real ones: an include of anything else is a fault.
TEST(ModuleSources, IncludeOnlyTheHeaderSetsTheirOwnAndTheStandardLibrary)
{
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::string faults;
    for (const auto& item : std::filesystem::recursive_directory_iterator(Testing::SourceDirectory() / "src"))
    {
        if (!item.is_regular_file() || (item.path().extension() != ".cpp" && item.path().extension() != ".h"))
            continue;
        std::istringstream lines(Testing::FileContent(item.path()));
        for (std::string line; std::getline(lines, line);)
        {
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            const std::string header = match[2];
            bool allowed = match[1] == "<" ? header.find('.') == std::string::npos
                                           : header.starts_with("include/") || header.starts_with("src/");
            if (!allowed)
                faults += item.path().string() + ": " + line + "\n";
        }
    }
    EXPECT_EQ(faults, "");
}

} // namespace
