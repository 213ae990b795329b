/*
 * Checks that "new" fills the letter template folders beside the company file without replacing a
 * template the user already has there. The user's file is therefore planted before the program
 * runs.
 */
#include "program.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Testing;

namespace
{

std::string Content(const std::filesystem::path& file)
{
    std::ostringstream text;
    // The stream is opened in binary so that the bytes come back unchanged; an empty file gives an
    // empty string.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

} // namespace

TEST(NewCompany, GetsTheStockLetterTemplatesAndKeepsTheUsersOwn)
{
    const ScratchFolder folder;
    const std::filesystem::path templates = folder.Path() / "Ledgerhawk Letter Templates";
    const std::filesystem::path edited = templates / "Collection Letters" / "Friendly collection.doc";
    std::filesystem::create_directories(edited.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(edited) << "the user's own letter";

    ASSERT_EQ(Ledgerhawk({"new", (folder.Path() / "books.lhc").string()}).status, 0);
    EXPECT_EQ(Content(edited), "the user's own letter");
    for (const char* type : {"Collection Letters", "Customer Letters", "Vendor Letters", "Employee Letters",
                             "Other Names Letters", "Invoice Letters", "Estimate Letters"})
        EXPECT_FALSE(std::filesystem::is_empty(templates / type)) << type;
    // A folder that already holds a user's file still receives the other stock templates.
    EXPECT_TRUE(std::filesystem::exists(templates / "Collection Letters" / "Formal collection.doc"));
}
