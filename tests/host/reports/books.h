/*
 * Creates a company file in a scratch folder, posts transactions to it by running the ledgerhawk
 * program, and builds reports from it within the test process. The file is the only link between
 * these steps: the constructor makes it, the program changes it, and Report opens it anew on each
 * call. A test therefore has to post before it reports.
 */
#pragma once

// A small company whose books the tests post through the program, as its user would, and then report on.

#include "host/company/company.h"
#include "host/reports/report_builder.h"
#include "tests/support/files/locations.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

namespace Testing
{

// The text has to be a real date, because the result is dereferenced without a check.
inline Host::Date Day(const char* iso)
{
    return *Host::Date::FromIso(iso);
}

class Books : public ::testing::Test
{
protected:
    Books()
    {
        // The returned company is dropped at once, which closes the file before the program opens
        // it from a process of its own.
        Host::Company::Create(m_file, "Fern & Stone", [](Host::Company& company) {
            using Host::AccountType;
            for (const auto& [name, type] : {std::pair{"Checking", AccountType::Bank},
                                             {"Accounts Receivable", AccountType::AccountsReceivable},
                                             {"Owner's Capital", AccountType::Equity},
                                             {"Plant Sales", AccountType::Income},
                                             {"Design Income", AccountType::Income},
                                             {"Rent", AccountType::Expense},
                                             {"Utilities", AccountType::Expense},
                                             {"Advertising", AccountType::Expense},
                                             {"Interest Income", AccountType::OtherIncome}})
            {
                Host::AccountRecord account{Host::kNewRecord, name, {}, type};
                company.SaveAccount(account);
            }
            for (const char* name : {"Eastgate Cafe", "Birch Lane"})
            {
                Host::NameRecord customer;
                customer.fullName = name;
                company.SaveName(customer);
            }
        });
    }

    /// Posts journal lines (number,date,type,name,account,amount,memo) with the program's own data entry.
    void Post(const std::string& lines)
    {
        const std::string journal =
            m_folder.Write("journal.csv", "number,date,type,name,account,amount,memo\n" + lines);
        const ProgramResult posted =
            RunProgram({(BuildDirectory() / "bin" / "ledgerhawk").string(), "post", m_file, journal});
        // A fatal assertion leaves only this method, not the test that called it.
        ASSERT_EQ(posted.status, 0) << posted.err;
    }

    /// The quarter of the tests: January to March 2026, with a December before it.
    void PostQuarter()
    {
        // Lines with the same number form one transaction and add up to zero, with debits
        // positive. The expected figures rest on these amounts: income of 1,545.67 less expenses
        // of 920.10 plus interest of 2.50 gives a net income of 628.07 for the quarter. The
        // doubled quotes in the memo are CSV quoting and stand for: Ferns, "large".
        Post("D1,2025-12-01,journal,,Checking,5000.00,Capital\n"
             "D1,2025-12-01,journal,,Owner's Capital,-5000.00,\n"
             "D2,2025-12-15,journal,,Rent,800.00,December rent\n"
             "D2,2025-12-15,journal,,Checking,-800.00,\n"
             "1001,2026-01-10,invoice,Eastgate Cafe,Accounts Receivable,1200.00,\n"
             "1001,2026-01-10,invoice,Eastgate Cafe,Design Income,-1200.00,Garden plan\n"
             "J1,2026-01-31,journal,,Rent,800.00,January rent\n"
             "J1,2026-01-31,journal,,Checking,-800.00,\n"
             "1002,2026-02-03,invoice,Birch Lane,Accounts Receivable,345.67,\n"
             "1002,2026-02-03,invoice,Birch Lane,Plant Sales,-345.67,\"Ferns, \"\"large\"\"\"\n"
             "J2,2026-02-28,journal,,Utilities,120.10,\n"
             "J2,2026-02-28,journal,,Checking,-120.10,\n"
             "J3,2026-03-05,journal,,Checking,2.50,\n"
             "J3,2026-03-05,journal,,Interest Income,-2.50,\n");
    }

    Host::Reports::ReportTable Report(Host::Reports::ReportRequest request)
    {
        const std::unique_ptr<Host::Company> company = Host::Company::Open(m_file);
        return Host::Reports::BuildReport(*company, request);
    }

    ScratchFolder m_folder;
    // Built from m_folder, so it has to be declared after it.
    std::string m_file = m_folder / "books.lhc";
};

} // namespace Testing
