#pragma once

#include <string_view>

namespace Host
{
class Company;
}

namespace Host::Cli
{

/// An invented business: a garden design and supply company.
inline constexpr std::string_view kSampleCompanyName = "Fernhill Garden Supply";

/// Adds its lists and a year of its books, ending today, so that some invoices are overdue by every range.
void AddSampleBusiness(Company& company);

} // namespace Host::Cli
