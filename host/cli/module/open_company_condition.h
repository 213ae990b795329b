#pragma once

#include "host/commands/registry.h"

namespace Host::Cli
{

// While a module command runs, a company file is open: commands that need one may run.
class OpenCompanyCondition
{
public:
    OpenCompanyCondition()
    {
        HostCommands::SetConditionTest(
            [](AConstrictor constrictor, AConstrictorDomain) { return constrictor == AConstrictor::CompanyFileOpen; });
    }
    ~OpenCompanyCondition() { HostCommands::SetConditionTest({}); }
    OpenCompanyCondition(const OpenCompanyCondition&) = delete;
    OpenCompanyCondition& operator=(const OpenCompanyCondition&) = delete;
};

} // namespace Host::Cli
