#pragma once

// The module as the host has it: attached, so that its message tables are found, and with a front end that takes
// every message as read, as an unattended run does.

#include "host/forms/model/front_end.h"
#include "include/platform/windows/modules.h"

namespace Fuzz
{

class SilentFrontEnd final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window&) override {}
    SHORT Ask(Forms::MessageRequest&) override { return 1; }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
};

inline void AttachModule()
{
    static SilentFrontEnd frontEnd;
    LoadLibraryA("lhoxintg");
    Forms::SetFrontEnd(&frontEnd);
}

} // namespace Fuzz
