#include "host/cli/commands/new_command.h"

#include "host/cli/output.h"
#include "host/cli/sample/sample_company.h"
#include "host/company/company.h"

namespace Host::Cli
{

void NewCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file to make")->required();
    command.add_flag("--sample", m_sample, "Fill it with a small business and a year of its books");
}

ExitStatus NewCommand::Run(const GlobalOptions&)
{
    const std::string name = m_sample ? std::string(kSampleCompanyName) : m_company.stem().string();
    const auto company =
        Company::Create(m_company, name, m_sample ? AddSampleBusiness : std::function<void(Company&)>{});
    Trace("made company " + company->Info().identity);
    Say(m_sample ? "Made the sample company " + m_company.string() + "."
                 : "Made the company " + m_company.string() + ".");
    ReportWritten(m_company);
    return kDone;
}

} // namespace Host::Cli
