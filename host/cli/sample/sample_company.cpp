#include "host/cli/sample/sample_company.h"

#include "host/cli/sample/sample_books.h"
#include "host/cli/sample/sample_lists.h"
#include "host/company/company.h"

namespace Host::Cli
{

void AddSampleBusiness(Company& company)
{
    CompanyInfo info = company.Info();
    info.name = kSampleCompanyName;
    info.legalName = "Fernhill Garden Supply LLC";
    info.taxId = "93-0000000";
    info.address = {"410 Orchard Road", "Brookfield, OR 97401", "", "", ""};
    info.country = "US";
    company.SaveInfo(info);
    AddSampleLists(company);
    std::vector<TransactionRecord> books = SampleBooks(Date::Today());
    company.Post(books);
}

} // namespace Host::Cli
