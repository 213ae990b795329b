#include "src/letters/launch/installation_checks.h"

#include "include/host/core/directories.h"
#include "include/host/forms/messages.h"
#include "include/platform/windows/files.h"
#include "src/frame/module_instance.h"
#include "src/letters/word_session.h"

#include <array>

namespace
{

constexpr SHORT kLettersTable = 1999;
constexpr SHORT kNoAddInTemplate = 26;
constexpr SHORT kWarning = 0;
constexpr DWORD kPathSize = 260;

} // namespace

bool CheckInstalledLHWordTemplate()
{
    std::array<char, kPathSize> found{};
    if (SearchPathA(GetStartupDir(), GetWordTemplatePath(), nullptr, kPathSize, found.data(), nullptr) != 0)
        return true;
    WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), kLettersTable, kNoAddInTemplate, false);
    return false;
}
