// The browser command opens web addresses only: any other text handed to it must never reach the desktop's opener,
// which would start a program or open a file for it.

#include "include/host/commands/execute.h"
#include "include/platform/windows/hresult.h"

#include <gtest/gtest.h>

namespace
{

TEST(BrowserCommand, RefusesEverythingButAWebAddress)
{
    for (const char* url : {"", "http://", "https://", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
                            "ftp://example.com/", "mailto:someone@example.com", "https://example.com/a b",
                            "https://example.com/\n--help", " https://example.com/"})
    {
        CArguments arguments;
        arguments.PutString("url", url);
        arguments.PutString("showToolbar", "yes");
        CommandResult result = ExecuteCommand(CCommandAndArgs("lhw:lhbrowser", arguments));
        EXPECT_EQ(result.outcome, CommandOutcome::Ran) << url;
        EXPECT_EQ(result.value, E_INVALIDARG) << url;
    }
    CommandResult none = ExecuteCommand(CCommandAndArgs("lhw:lhbrowser", CArguments{}));
    EXPECT_EQ(none.value, E_INVALIDARG);
}

} // namespace
