#pragma once

namespace Host
{
class Company;
}

namespace Host::Cli
{

/// The sample's chart of accounts, names, items and vendor items.
void AddSampleLists(Company& company);

} // namespace Host::Cli
