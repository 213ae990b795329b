// "lhw:lhbrowser": the host's browser window, here the desktop's own browser. It opens web addresses only, so that a
// text handed to it can never start a program or open a file.

#include "host/commands/registry.h"
#include "include/host/util/ops.h"
#include "include/platform/windows/hresult.h"

#include <spawn.h>
#include <string>

extern char** environ;

namespace
{

constexpr const char* kName = "lhw:lhbrowser";

bool IsWebAddress(const std::string& url)
{
    for (const char* scheme : {"http://", "https://"})
    {
        std::string prefix(scheme);
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0)
            return url.find_first_of(" \t\r\n") == std::string::npos;
    }
    return false;
}

class BrowserCommand final : public LHCommand
{
public:
    BrowserCommand() : LHCommand(nullptr, "lhbrowser") {}

    LONG Execute(const CArguments& arguments) override
    {
        std::string url = arguments.GetStringOr("url", "").c_str();
        if (!IsWebAddress(url))
        {
            Util::Ops::Verify(false, "a web address for the browser");
            return E_INVALIDARG;
        }
        // The browser is started without a shell and not waited for; the address is one argument.
        char program[] = "xdg-open";
        std::string address = url;
        char* argv[] = {program, address.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0)
            return E_FAIL;
        return S_OK;
    }
};

const bool kRegistered =
    HostCommands::RegisterHostCommand(kName, [] { return std::unique_ptr<LHCommand>(new BrowserCommand); });

} // namespace
