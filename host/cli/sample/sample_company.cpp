/*
 * Fills a company with the invented business: its own details and preferences first, then the
 * lists, and the transactions last.
 */
#include "host/cli/sample/sample_company.h"

#include "host/cli/sample/sample_books.h"
#include "host/cli/sample/sample_lists.h"
#include "host/company/company.h"

namespace Host::Cli
{
namespace
{

// The company's own preferences are kept under the user id 0.
constexpr std::int64_t kCompanyPreferences = 0;

} // namespace

void AddSampleBusiness(Company& company)
{
    // Starts from the stored details, so a field not set here keeps its value.
    CompanyInfo info = company.Info();
    info.name = kSampleCompanyName;
    info.legalName = "Fernhill Garden Supply LLC";
    info.taxId = "93-0000000";
    info.address = {"410 Orchard Road", "Brookfield, OR 97401", "", "", ""};
    info.country = "US";
    info.phone = "541-555-0190";
    info.fax = "541-555-0191";
    info.email = "office@fernhill.example";
    info.webSite = "www.fernhill.example";
    company.SaveInfo(info);
    company.SetPreference(kCompanyPreferences, "PayrollIntegrated", "1");
    company.SetPreference(kCompanyPreferences, "SampleFile", "1");
    AddSampleLists(company);
    // The dates count back from the day of the run, so the books differ from one day to another.
    std::vector<TransactionRecord> books = SampleBooks(Date::Today());
    company.Post(books);
}

} // namespace Host::Cli
