/*
 * Makes up a year of bookkeeping for a landscaping business, dated back from the day it is given.
 * SampleBooksBuilder writes the opening journal, then twelve months of 30 days, then three
 * estimates, all appended to one batch and numbered from counters by kind. Amounts are in cents,
 * debits positive and credits negative, and the lines of each record add up to zero; a change to
 * one line has to be balanced in another. The batch is in the order of building, not of dates: a
 * month's wages come before its loan payment.
 */
#include "host/cli/sample/sample_books.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Host::Cli
{
namespace
{

// Fifty-two whole weeks, four days more than the twelve months of 30 days cover. The last month
// starts 34 days before today, and its latest entry, the wages, falls 7 days before today.
constexpr int kDaysOfBooks = 364;
constexpr int kMonths = 12;
constexpr int kDaysPerMonth = 30;
// In hundredths of a percent, so 825 is 8.25%. SaleLines also writes the rate out as text, and the
// two must agree.
constexpr Cents kTaxBasisPoints = 825;

// The days of each month on which things happen, and how long their payments take.
constexpr int kEarlyInvoiceDay = 5;
constexpr int kEarlyInvoicePaidAfter = 20;
constexpr int kLateInvoiceDay = 18;
// In the last month this runs past today (330 + 18 + 28 = 376, against 364 days of books), so that
// invoice is still open.
constexpr int kLateInvoicePaidAfter = 28;
constexpr int kBillDay = 2;
constexpr int kBillPaidAfter = 12;
constexpr int kStockBillDay = 9;
constexpr int kStockBillPaidAfter = 25;
// Counted from month 0, so stock is bought in months 0, 3, 6 and 9.
constexpr int kStockEveryMonths = 3;
constexpr int kInsuranceDay = 1;
constexpr int kInsurancePaidAfter = 3;
constexpr int kLoanDay = 15;
constexpr int kWagesDay = 27;
constexpr Cents kBasisPoints = 10000;

constexpr const char* kChecking = "Checking";
constexpr const char* kReceivable = "Accounts Receivable";
constexpr const char* kPayable = "Accounts Payable";
constexpr const char* kSalesTax = "Sales Tax Payable";
constexpr const char* kEstimates = "Estimates";

// The rate is in cents for one unit. Estimates leave the account empty, since SaleLines puts their
// lines on kEstimates.
struct Sale
{
    const char* item;
    int quantity;
    Cents rate;
    const char* account;
    bool taxable;
};

// The amount is a positive number of cents; BillAndPay gives it its sign on either side.
struct Bill
{
    const char* vendor;
    const char* account;
    Cents amount;
    const char* memo;
};

// Who buys what in each month: two invoices a month, rotating through the customers and jobs.
struct MonthlySales
{
    const char* customer;
    Sale sales[3];
};

constexpr MonthlySales kSales[] = {
    {"Alder Street Dental:Courtyard Planting",
     {{"Design Consultation", 12, 8500, "Design Income", false},
      {"Plants:Boxwood Shrub", 24, 3200, "Plant Sales", true},
      {"Installation Labor", 20, 5500, "Installation Income", false}}},
    {"Clara Mendes",
     {{"Plants:Lavender", 48, 950, "Plant Sales", true},
      {"Installation Labor", 6, 5500, "Installation Income", false},
      {"Delivery", 2, 4500, "Installation Income", false}}},
    {"Birchwood Apartments:Roof Garden",
     {{"Design Consultation", 20, 8500, "Design Income", false},
      {"Hardscape:Flagstone", 360, 675, "Plant Sales", true},
      {"Installation Labor", 32, 5500, "Installation Income", false}}},
    {"Harbourview Hotel:Lobby Plants",
     {{"Plants:Japanese Maple", 4, 18900, "Plant Sales", true},
      {"Monthly Maintenance", 2, 24000, "Maintenance Income", false},
      {"Delivery", 2, 4500, "Installation Income", false}}},
    {"Dunmore Library",
     {{"Monthly Maintenance", 2, 24000, "Maintenance Income", false},
      {"Plants:Boxwood Shrub", 12, 3200, "Plant Sales", true},
      {"Installation Labor", 8, 5500, "Installation Income", false}}},
    {"Eastgate Cafe",
     {{"Plants:Lavender", 80, 950, "Plant Sales", true},
      {"Hardscape:River Rock", 4, 4800, "Plant Sales", true},
      {"Installation Labor", 10, 5500, "Installation Income", false}}},
    {"Harbourview Hotel:Terrace",
     {{"Design Consultation", 16, 8500, "Design Income", false},
      {"Hardscape:Flagstone", 480, 675, "Plant Sales", true},
      {"Plants:Japanese Maple", 6, 18900, "Plant Sales", true}}},
    {"Søren Åberg",
     {{"Design Consultation", 4, 8500, "Design Income", false},
      {"Plants:Boxwood Shrub", 16, 3200, "Plant Sales", true},
      {"Installation Labor", 12, 5500, "Installation Income", false}}},
    {"Alder Street Dental:Window Boxes",
     {{"Plants:Lavender", 60, 950, "Plant Sales", true},
      {"Installation Labor", 4, 5500, "Installation Income", false},
      {"Delivery", 2, 4500, "Installation Income", false}}},
};

// Second invoices of these months stay unpaid, so that they are overdue by 196, 106, 76 and 46 days.
constexpr int kUnpaidMonths[] = {4, 7, 8, 9};
// The second invoice of this month is half paid.
constexpr int kHalfPaidMonth = 10;

constexpr Bill kMonthlyBills[] = {
    {"Oakmont Properties", "Rent", 95000, "Yard and office rent"},
    {"Valley Power & Light", "Utilities:Electricity", 18400, "Electricity"},
    {"City Water Department", "Utilities:Water", 6500, "Water"},
    {"Redline Fuel", "Fuel", 22000, "Fuel for the truck"},
};

constexpr Bill kStockBill{"Greenleaf Nursery Wholesale", "Inventory Asset", 240000, "Plant stock"};
constexpr Bill kInsuranceBill{"Meadow Insurance Group", "Insurance", 240000, "Yearly liability policy"};

// Holds the batch and the counters that the steps share. A number is taken by raising its counter
// as the record is started, so changing the order of the steps renumbers the documents: the
// opening journal is J-0001 because it comes first.
class SampleBooksBuilder
{
public:
    explicit SampleBooksBuilder(Date today) : m_today(today), m_start(today.AddDays(-kDaysOfBooks)) {}

    std::vector<TransactionRecord> Build()
    {
        Opening();
        for (int month = 0; month < kMonths; ++month)
            Month(month);
        // The estimates are dated from today and not from a month. By the 30 days in their memo
        // the first has lapsed, and the other two still stand.
        Estimate(m_today.AddDays(-120), "Eastgate Cafe", {{"Design Consultation", 4, 8500, "", false}});
        Estimate(m_today.AddDays(-20), "Dunmore Library",
                 {{"Plants:Japanese Maple", 4, 18900, "", true}, {"Installation Labor", 12, 5500, "", false}});
        Estimate(m_today.AddDays(-6), "Harbourview Hotel:Terrace",
                 {{"Hardscape:River Rock", 6, 4800, "", true}, {"Installation Labor", 20, 5500, "", false}});
        // A plain return would copy a member, so the batch is moved out; the builder is spent
        // afterwards.
        return std::move(m_batch);
    }

private:
    static std::string Numbered(const char* prefix, int number)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%s%04d", prefix, number);
        return text;
    }

    // The returned reference points into m_batch and is good only until the next Start, whose
    // push_back may move the records. Finish with one record before starting another.
    TransactionRecord& Start(TransactionType type, std::string number, Date date, const std::string& memo)
    {
        TransactionRecord record;
        record.type = type;
        record.number = std::move(number);
        record.date = date;
        record.memo = memo;
        m_batch.push_back(std::move(record));
        return m_batch.back();
    }

    // The three empty texts are the item, quantity and rate, which only SaleLines fills in.
    static void Line(TransactionRecord& record, const char* account, const std::string& name, Cents amount,
                     const std::string& memo = {})
    {
        record.lines.push_back({account, name, "", "", "", amount, memo});
    }

    // Item lines, credited to their accounts or, for an estimate, to the non-posting account. Returns the total.
    static Cents SaleLines(TransactionRecord& record, const std::string& customer, const std::vector<Sale>& sales,
                           bool estimate)
    {
        Cents total = 0;
        Cents taxable = 0;
        for (const Sale& sale : sales)
        {
            const Cents amount = sale.quantity * sale.rate;
            record.lines.push_back({estimate ? kEstimates : sale.account, customer, sale.item,
                                    std::to_string(sale.quantity), FormatPlainMoney(sale.rate), -amount, sale.item});
            total += amount;
            taxable += sale.taxable ? amount : 0;
        }
        // Tax is worked out once on the taxable sum, not line by line, and half a cent is rounded
        // up by adding half the divisor. 360 flagstones at 675 make 243000; times 825 plus 5000 is
        // 200480000, which divided by 10000 gives 20048, where the exact tax is 20047.5.
        const Cents tax = (taxable * kTaxBasisPoints + kBasisPoints / 2) / kBasisPoints;
        if (tax > 0)
            record.lines.push_back(
                {estimate ? kEstimates : kSalesTax, customer, "Sales Tax", "", "8.25%", -tax, "State sales tax"});
        return total + tax;
    }

    void Opening()
    {
        TransactionRecord& record =
            Start(TransactionType::Journal, Numbered("J-", ++m_journals), m_start, "Opening balances");
        Line(record, kChecking, "", 2500000);
        Line(record, "Savings", "", 1000000);
        Line(record, "Equipment:Truck", "", 1800000);
        Line(record, "Equipment:Tools", "", 450000);
        Line(record, "Equipment Loan", "", -1200000);
        // Equity balances the lines above: 2500000 + 1000000 + 1800000 + 450000 - 1200000 =
        // 4550000. Changing one of them means changing this as well.
        Line(record, "Owner's Equity", "Lena Fairweather", -4550000);
    }

    void Month(int month)
    {
        const Date first = m_start.AddDays(month * kDaysPerMonth);
        // A month takes the next two of the nine entries and wraps round: month 4 takes entries 8
        // and 0, month 5 entries 1 and 2. As nine is odd, an entry changes between early and late
        // invoice from one round to the next.
        const MonthlySales& early = kSales[(2 * month) % std::size(kSales)];
        const MonthlySales& late = kSales[(2 * month + 1) % std::size(kSales)];
        const bool unpaid =
            std::find(std::begin(kUnpaidMonths), std::end(kUnpaidMonths), month) != std::end(kUnpaidMonths);
        Invoice(first.AddDays(kEarlyInvoiceDay), early, 1, kEarlyInvoicePaidAfter);
        Invoice(first.AddDays(kLateInvoiceDay), late,
                unpaid                    ? 0
                : month == kHalfPaidMonth ? 2
                                          : 1,
                kLateInvoicePaidAfter);
        for (const Bill& bill : kMonthlyBills)
            BillAndPay(first.AddDays(kBillDay), bill, kBillPaidAfter);
        if (month % kStockEveryMonths == 0)
            BillAndPay(first.AddDays(kStockBillDay), kStockBill, kStockBillPaidAfter);
        if (month == 0)
            BillAndPay(first.AddDays(kInsuranceDay), kInsuranceBill, kInsurancePaidAfter);
        Wages(first.AddDays(kWagesDay));
        LoanPayment(first.AddDays(kLoanDay));
    }

    // Divisor 1 pays in full, 2 pays half, 0 leaves it open.
    void Invoice(Date date, const MonthlySales& sales, int divisor, int payAfter)
    {
        // The counter is raised before the base is added, so the first invoice is 1001.
        const std::string number = std::to_string(++m_invoices + kFirstInvoice);
        TransactionRecord& record = Start(TransactionType::Invoice, number, date, "Thank you for your business.");
        // The receivable line goes in first with a zero amount, since the total is known only once
        // the item lines are made; front() then finds it again.
        Line(record, kReceivable, sales.customer, 0);
        const Cents total = SaleLines(record, sales.customer, {std::begin(sales.sales), std::end(sales.sales)}, false);
        record.lines.front().amount = total;
        const Date paid = date.AddDays(payAfter);
        // A divisor of zero is ruled out before the division. Halving drops an odd cent: the
        // 138837 of month 10 gives a payment of 69418 and leaves 69419 open.
        if (divisor > 0 && paid <= m_today)
            Payment(paid, sales.customer, total / divisor, "Payment for invoice " + number);
    }

    void Payment(Date date, const std::string& customer, Cents amount, const std::string& memo)
    {
        TransactionRecord& record = Start(TransactionType::Payment, Numbered("P-", ++m_payments), date, memo);
        Line(record, kChecking, customer, amount);
        Line(record, kReceivable, customer, -amount);
    }

    void BillAndPay(Date date, const Bill& bill, int payAfter)
    {
        // A bill after today is left out, and one whose payment would fall after today stays open.
        // With the present constants neither happens: the last month's bills are dated 32 days
        // before today and paid 20 days before.
        if (date > m_today)
            return;
        TransactionRecord& record = Start(TransactionType::Bill, Numbered("B-", ++m_bills), date, bill.memo);
        Line(record, kPayable, bill.vendor, -bill.amount);
        Line(record, bill.account, bill.vendor, bill.amount, bill.memo);
        const Date paid = date.AddDays(payAfter);
        if (paid > m_today)
            return;
        // The number is read while the bill is still the last record, before Start adds the
        // payment. After this the bill's own reference may dangle and must not be used. Vendor and
        // customer payments share the P- numbers.
        TransactionRecord& payment =
            Start(TransactionType::Payment, Numbered("P-", ++m_payments), paid, "Paid bill " + m_batch.back().number);
        Line(payment, kPayable, bill.vendor, bill.amount);
        Line(payment, kChecking, bill.vendor, -bill.amount);
    }

    void Wages(Date date)
    {
        if (date > m_today)
            return;
        TransactionRecord& record = Start(TransactionType::Journal, Numbered("J-", ++m_journals), date, "Wages");
        Line(record, "Wages", "Mara Quinn", 160000, "Wages");
        Line(record, "Wages", "Tobias Reyes", 125000, "Wages");
        Line(record, kChecking, "", -285000, "Wages paid");
    }

    void LoanPayment(Date date)
    {
        if (date > m_today)
            return;
        TransactionRecord& record =
            Start(TransactionType::Journal, Numbered("J-", ++m_journals), date, "Truck loan payment");
        // Of the 46000 paid, 40000 lowers the loan and 6000 is interest.
        Line(record, "Equipment Loan", "", 40000);
        Line(record, "Interest Expense", "", 6000);
        Line(record, kChecking, "", -46000);
    }

    void Estimate(Date date, const std::string& customer, const std::vector<Sale>& sales)
    {
        TransactionRecord& record =
            Start(TransactionType::Estimate, Numbered("E-", ++m_estimates), date, "Estimate, valid for 30 days");
        Line(record, kEstimates, customer, 0);
        // The right side of an assignment is evaluated first since C++17, so front() is looked up
        // after SaleLines has added its lines and perhaps moved them.
        record.lines.front().amount = SaleLines(record, customer, sales, true);
    }

    static constexpr int kFirstInvoice = 1000;

    Date m_today;
    Date m_start;
    std::vector<TransactionRecord> m_batch;
    int m_invoices = 0;
    int m_payments = 0;
    int m_bills = 0;
    int m_journals = 0;
    int m_estimates = 0;
};

} // namespace

// A fresh builder for each call, so the numbering starts again each time.
std::vector<TransactionRecord> SampleBooks(Date today)
{
    return SampleBooksBuilder(today).Build();
}

} // namespace Host::Cli
