#pragma once

#include "host/cli/command.h"

#include <filesystem>
#include <string>

namespace Host::Cli
{

// "envelope": the envelope for the name of an invoice or estimate, through the module's entry point. The Envelope
// Options dialog is answered with the user's stored choices, unless a script of answers is given.
class EnvelopeCommand : public Command
{
public:
    const char* Name() const override { return "envelope"; }
    const char* Description() const override { return "Print an envelope for a transaction's name"; }
    void Declare(CLI::App& command) override;
    ExitStatus Run(const GlobalOptions& options) override;

private:
    std::filesystem::path m_company;
    std::string m_number;
};

} // namespace Host::Cli
