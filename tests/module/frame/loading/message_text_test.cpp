#include "include/host/commands/instance.h"
#include "include/host/util/message_text.h"
#include "include/platform/windows/modules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

TEST(MessageText, CopiesIntoTheCallersBufferCutToFit)
{
    HMODULE module = LoadLibraryA("lhoxintg.dll");
    ASSERT_NE(module, nullptr);
    char caption[256];
    EXPECT_TRUE(GetIndStringC(caption, module, 1701, 2));
    EXPECT_STREQ(caption, "Starting Microsoft Excel. Please wait...");

    char small[9];
    EXPECT_TRUE(GetIndStringC(small, module, 1701, 2));
    EXPECT_STREQ(small, "Starting");

    char missing[16] = "old";
    EXPECT_FALSE(GetIndStringC(missing, module, 1701, 999));
    EXPECT_STREQ(missing, "");

    char host[256];
    EXPECT_TRUE(GetIndStringC(host, GetLHWinInstance(), 2003, 2832));
    EXPECT_NE(std::strstr(host, "update"), nullptr);
    FreeLibrary(module);
}

} // namespace
