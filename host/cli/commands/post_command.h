#pragma once

#include "host/cli/command.h"

#include <filesystem>

namespace Host::Cli
{

/// post COMPANY JOURNAL.csv: posts every transaction of the journal, or none.
class PostCommand : public Command
{
public:
    const char* Name() const override { return "post"; }
    const char* Description() const override { return "Post the transactions of a journal file"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::filesystem::path m_company;
    std::string m_journal;
};

} // namespace Host::Cli
