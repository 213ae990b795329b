/*
 * Checks that message boxes and folder picks go to the installed front end, and are answered as
 * cancelled when there is none. ScriptedFront records what it is asked and gives preset answers.
 * The test keeps its own pointer to it, so it can change the next answer and read the records
 * while it is installed.
 */
#include "include/platform/windows/user_interface.h"
#include "platform/windows/user_interface.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class ScriptedFront : public Platform::UserInterface
{
public:
    // Joins caption and text into one string, so a single comparison covers both.
    int ShowMessageBox(HWND, std::string_view text, std::string_view caption, UINT type) override
    {
        shown = std::string(caption) + ": " + std::string(text);
        shownType = type;
        return IDYES;
    }
    std::optional<std::string> BrowseForFolder(HWND, std::string_view title) override
    {
        browseTitle = title;
        return folder;
    }

    std::string shown;
    UINT shownType = 0;
    std::string browseTitle;
    // An empty value stands for a cancelled pick, which SHBrowseForFolderA reports as null.
    std::optional<std::string> folder;
};

TEST(UserInterface, WithoutAFrontEndNothingWaits)
{
    // The answer is IDCANCEL even though these flags ask for a box with an OK button alone.
    EXPECT_EQ(MessageBoxA(nullptr, "The file exists.", "Error: Cannot Duplicate File", MB_ICONINFORMATION), IDCANCEL);
    BROWSEINFOA info{};
    EXPECT_EQ(SHBrowseForFolderA(&info), nullptr);
}

TEST(UserInterface, TheFrontEndAnswers)
{
    auto front = std::make_shared<ScriptedFront>();
    const Platform::ScopedUserInterface installed(front);
    EXPECT_EQ(MessageBoxA(nullptr, "Do you wish to continue?", "Disk Space Low", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(front->shown, "Disk Space Low: Do you wish to continue?");
    EXPECT_EQ(front->shownType, MB_YESNO | MB_ICONQUESTION);

    front->folder = "/home/user/Ledgerhawk Letter Templates/";
    char name[MAX_PATH] = {};
    BROWSEINFOA info{nullptr, nullptr, name, "Select the folder"};
    LPITEMIDLIST folder = SHBrowseForFolderA(&info);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(front->browseTitle, "Select the folder");
    // The display name is the last component without its trailing slash, while the full path below
    // keeps the slash.
    EXPECT_STREQ(name, "Ledgerhawk Letter Templates");
    char path[MAX_PATH];
    EXPECT_TRUE(SHGetPathFromIDListA(folder, path));
    EXPECT_STREQ(path, "/home/user/Ledgerhawk Letter Templates/");
    // The caller owns the returned item list and must free it.
    ILFree(folder);

    front->folder.reset();
    EXPECT_EQ(SHBrowseForFolderA(&info), nullptr);
}

} // namespace
