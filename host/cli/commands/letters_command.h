#pragma once

#include "host/cli/command.h"

#include <filesystem>
#include <string>

namespace Host::Cli
{

// "letters": with only a company, the module's letters open as a person would use them; with a kind and a
// template, the same wizard is filled in here and writes to every recipient of the kind.
class LettersCommand : public Command
{
public:
    const char* Name() const override { return "letters"; }
    const char* Description() const override { return "Write letters"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::filesystem::path m_company;
    std::string m_kind;
    std::string m_template;
    std::string m_number;
};

} // namespace Host::Cli
