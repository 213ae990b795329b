#include "host/company/usual_lists.h"

#include "host/company/company.h"

namespace Host
{
namespace
{

constexpr int kBasisPointsPerPercent = 100;

struct UsualTerms
{
    const char* name;
    int dueDays;
    int discountDays;
    int discountPercent;
};

constexpr UsualTerms kUsualTerms[] = {
    {"Due on receipt", 0, 0, 0}, {"Net 15", 15, 0, 0},        {"Net 30", 30, 0, 0},
    {"Net 60", 60, 0, 0},        {"1% 10 Net 30", 30, 10, 1}, {"2% 10 Net 30", 30, 10, 2},
};

struct UsualTaxCode
{
    const char* name;
    const char* description;
    bool taxable;
};

constexpr UsualTaxCode kUsualTaxCodes[] = {
    {"Tax", "Taxable sales", true},
    {"Non", "Non-taxable sales", false},
};

constexpr const char* kAdministrator = "Admin";

} // namespace

void AddUsualLists(Company& company)
{
    for (const UsualTerms& usual : kUsualTerms)
    {
        TermsRecord terms{kNewRecord, usual.name, usual.dueDays, usual.discountDays,
                          usual.discountPercent * kBasisPointsPerPercent};
        company.SaveTerms(terms);
    }
    for (const UsualTaxCode& usual : kUsualTaxCodes)
    {
        TaxCodeRecord code{kNewRecord, usual.name, usual.description, usual.taxable};
        company.SaveTaxCode(code);
    }
    UserRecord administrator{kNewRecord, kAdministrator, true};
    company.SaveUser(administrator);
}

} // namespace Host
