/*
 * Turns constant tables into records and saves them through the Company: accounts, then names with
 * their payroll data, then items and what vendors ask for them. The rows refer to one another by
 * the text of a name, not by an id, so a name has to be spelt the same in every table that uses
 * it. Values that are the same for a whole kind of row, such as a customer's tax code or the stock
 * on hand, are not in the tables but set in the loops.
 */
#include "host/cli/sample/sample_lists.h"

#include "host/company/company.h"

namespace Host::Cli
{
namespace
{

// One row of the chart of accounts. Rows are filled by position, and number, name and description
// have the same type, so swapping two of these fields would still compile and put the texts in the
// wrong places.
struct SampleAccount
{
    const char* number;
    // The full name, in which a colon sets a child under its parent, as in "Equipment:Truck".
    const char* name;
    AccountType type;
    const char* description;
};

// A parent stands above its children, and AddAccounts saves in this order, so "Utilities" is there
// before "Utilities:Electricity". The income accounts are named again in kItems, and "Inventory
// Asset" and "Cost of Goods Sold" in AddItems; rename them in both places.
constexpr SampleAccount kAccounts[] = {
    {"1000", "Checking", AccountType::Bank, "Main operating account"},
    {"1010", "Savings", AccountType::Bank, "Reserve account"},
    {"1200", "Accounts Receivable", AccountType::AccountsReceivable, "Unpaid customer invoices"},
    {"1300", "Inventory Asset", AccountType::OtherCurrentAsset, "Plants and stock on hand"},
    {"1500", "Equipment", AccountType::FixedAsset, "Tools and vehicles"},
    {"1510", "Equipment:Truck", AccountType::FixedAsset, "Delivery truck"},
    {"1520", "Equipment:Tools", AccountType::FixedAsset, "Garden tools and machinery"},
    {"2000", "Accounts Payable", AccountType::AccountsPayable, "Unpaid vendor bills"},
    {"2100", "Sales Tax Payable", AccountType::OtherCurrentLiability, "Sales tax collected"},
    {"2500", "Equipment Loan", AccountType::LongTermLiability, "Loan for the truck"},
    {"3000", "Owner's Equity", AccountType::Equity, "Capital put in by the owner"},
    {"3900", "Retained Earnings", AccountType::Equity, ""},
    {"4000", "Design Income", AccountType::Income, "Garden design and consultation"},
    {"4100", "Installation Income", AccountType::Income, "Planting and hardscape work"},
    {"4200", "Plant Sales", AccountType::Income, "Plants and materials sold"},
    {"4300", "Maintenance Income", AccountType::Income, "Maintenance contracts"},
    {"5000", "Cost of Goods Sold", AccountType::CostOfGoodsSold, "Cost of plants and materials sold"},
    {"6000", "Rent", AccountType::Expense, "Yard and office"},
    {"6100", "Utilities", AccountType::Expense, ""},
    {"6110", "Utilities:Electricity", AccountType::Expense, ""},
    {"6120", "Utilities:Water", AccountType::Expense, ""},
    {"6200", "Fuel", AccountType::Expense, "Truck and machinery"},
    {"6300", "Advertising", AccountType::Expense, ""},
    {"6400", "Insurance", AccountType::Expense, ""},
    {"6500", "Wages", AccountType::Expense, ""},
    {"6600", "Office Supplies", AccountType::Expense, ""},
    {"7000", "Interest Income", AccountType::OtherIncome, ""},
    {"8000", "Interest Expense", AccountType::OtherExpense, ""},
    {"9000", "Estimates", AccountType::NonPosting, "Amounts of estimates, which never reach the books"},
};

// One row for a name of whatever kind. A text that does not apply is empty and must not be null,
// since AddNames reads the first character of some of them and builds strings from others.
struct SampleName
{
    NameKind kind;
    const char* name;
    // Empty for a private person. For a customer this also decides the type, the credit limit and
    // the "Referred By" text.
    const char* company;
    const char* first;
    const char* last;
    const char* street;
    const char* city;
    const char* phone;
    const char* email;
    const char* terms;
    bool inactive;
};

constexpr NameKind C = NameKind::Customer;
constexpr NameKind V = NameKind::Vendor;
// Counts up by one for each vendor in table order: Greenleaf Nursery Wholesale gets FGS-4101 and
// the eighth vendor, State Tax Board, FGS-4108.
constexpr int kFirstVendorAccount = 4101;

// A job such as "Alder Street Dental:Window Boxes" comes after its customer and repeats the
// contact and address, because AddNames takes nothing over from a parent row. A vendor put in
// between others shifts the account numbers of those below it. The employees' names are also the
// keys of kPayroll.
constexpr SampleName kNames[] = {
    {C, "Alder Street Dental", "Alder Street Dental", "Nora", "Pike", "14 Alder Street", "Brookfield, OR 97401",
     "541-555-0142", "office@alderstreetdental.example", "Net 30", false},
    {C, "Alder Street Dental:Courtyard Planting", "Alder Street Dental", "Nora", "Pike", "14 Alder Street",
     "Brookfield, OR 97401", "541-555-0142", "office@alderstreetdental.example", "Net 30", false},
    {C, "Alder Street Dental:Window Boxes", "Alder Street Dental", "Nora", "Pike", "14 Alder Street",
     "Brookfield, OR 97401", "541-555-0142", "office@alderstreetdental.example", "Net 30", false},
    {C, "Birchwood Apartments", "Birchwood Apartments LLC", "Owen", "Marsh", "220 Birchwood Lane",
     "Brookfield, OR 97402", "541-555-0177", "manager@birchwood.example", "Net 30", false},
    {C, "Birchwood Apartments:Roof Garden", "Birchwood Apartments LLC", "Owen", "Marsh", "220 Birchwood Lane",
     "Brookfield, OR 97402", "541-555-0177", "manager@birchwood.example", "Net 30", false},
    {C, "Clara Mendes", "", "Clara", "Mendes", "8 Willow Court", "Brookfield, OR 97401", "541-555-0123",
     "clara.mendes@example.com", "Net 15", false},
    {C, "Dunmore Library", "Dunmore Public Library", "Ruth", "Calder", "1 Library Square", "Dunmore, OR 97405",
     "541-555-0190", "facilities@dunmorelibrary.example", "Net 30", false},
    {C, "Eastgate Cafe", "Eastgate Cafe", "Sam", "Ortiz", "77 Eastgate Road", "Brookfield, OR 97403", "541-555-0165",
     "sam@eastgatecafe.example", "Net 30", false},
    {C, "Harbourview Hotel", "Harbourview Hotel", "Ada", "Quint", "3 Harbour Drive", "Port Ellis, OR 97420",
     "541-555-0101", "events@harbourview.example", "Net 30", false},
    {C, "Harbourview Hotel:Lobby Plants", "Harbourview Hotel", "Ada", "Quint", "3 Harbour Drive",
     "Port Ellis, OR 97420", "541-555-0101", "events@harbourview.example", "Net 30", false},
    {C, "Harbourview Hotel:Terrace", "Harbourview Hotel", "Ada", "Quint", "3 Harbour Drive", "Port Ellis, OR 97420",
     "541-555-0101", "events@harbourview.example", "Net 30", false},
    {C, "Søren Åberg", "", "Søren", "Åberg", "52 Fjord Way", "Brookfield, OR 97401", "541-555-0188",
     "soren.aberg@example.com", "Net 30", false},
    {C, "Juniper School", "Juniper Elementary School", "Ines", "Wade", "400 Juniper Avenue", "Dunmore, OR 97405",
     "541-555-0133", "office@juniperschool.example", "Net 30", true},
    {V, "Greenleaf Nursery Wholesale", "Greenleaf Nursery Wholesale", "Hal", "Greene", "900 Nursery Road",
     "Salem, OR 97301", "503-555-0110", "orders@greenleaf.example", "Net 30", false},
    {V, "Stonebridge Landscape Supply", "Stonebridge Landscape Supply", "Vera", "Stone", "12 Quarry Lane",
     "Salem, OR 97302", "503-555-0121", "sales@stonebridge.example", "Net 30", false},
    {V, "Valley Power & Light", "Valley Power & Light", "Dana", "Hill", "PO Box 4400", "Eugene, OR 97440",
     "800-555-0150", "billing@valleypower.example", "Net 15", false},
    {V, "City Water Department", "City of Brookfield", "Marco", "Diaz", "100 Main Street", "Brookfield, OR 97401",
     "541-555-0100", "water@brookfield.example", "Net 15", false},
    {V, "Redline Fuel", "Redline Fuel Co.", "Tess", "Reed", "5 Depot Street", "Brookfield, OR 97403", "541-555-0155",
     "accounts@redlinefuel.example", "Net 15", false},
    {V, "Meadow Insurance Group", "Meadow Insurance Group", "Paul", "Meadow", "60 Commerce Plaza", "Portland, OR 97204",
     "503-555-0199", "policies@meadowins.example", "Due on receipt", false},
    {V, "Oakmont Properties", "Oakmont Properties", "Lydia", "Oakes", "18 Market Street", "Brookfield, OR 97401",
     "541-555-0170", "rent@oakmont.example", "Net 15", false},
    {V, "State Tax Board", "State Tax Board", "Alan", "Burke", "PO Box 1000", "Salem, OR 97309", "503-555-0105", "", "",
     false},
    {NameKind::Employee, "Mara Quinn", "", "Mara", "Quinn", "31 Cedar Street", "Brookfield, OR 97401", "541-555-0111",
     "mara.quinn@example.com", "", false},
    {NameKind::Employee, "Tobias Reyes", "", "Tobias", "Reyes", "9 Hill Road", "Dunmore, OR 97405", "541-555-0112",
     "tobias.reyes@example.com", "", false},
    {NameKind::Other, "Lena Fairweather", "", "Lena", "Fairweather", "2 Orchard Lane", "Brookfield, OR 97401",
     "541-555-0199", "lena@fernhill.example", "", false},
};

// One row of the item list. The price is text and the cost a number of cents, so the same amount
// is written in two ways: 32.00 would be "32.00" as a price and 3200 as a cost.
struct SampleItem
{
    const char* name;
    ItemType type;
    const char* description;
    // Text, because it can also be a percentage: "-10%" for the discount, "8.25%" for the sales
    // tax. Empty for a heading such as "Plants" and for the subtotal.
    const char* price;
    // In cents. Left unset where no cost is known, which is different from a cost of 0.
    std::optional<Cents> cost;
    // The full name of an account in kAccounts, or empty for the subtotal and the sales tax.
    const char* income;
    const char* taxCode;
    // The full name of a vendor in kNames, or empty.
    const char* vendor;
    const char* color;
};

// The headings "Plants" and "Hardscape" come before the items under them and carry neither price
// nor cost, but they do have an account, a tax code and a vendor of their own.
constexpr SampleItem kItems[] = {
    {"Design Consultation", ItemType::Service, "Garden design, per hour", "85.00", {}, "Design Income", "Non", "", ""},
    {"Installation Labor",
     ItemType::Service,
     "Planting and installation, per hour",
     "55.00",
     {},
     "Installation Income",
     "Non",
     "",
     ""},
    {"Monthly Maintenance",
     ItemType::Service,
     "Maintenance visit, monthly plan",
     "240.00",
     {},
     "Maintenance Income",
     "Non",
     "",
     ""},
    {"Plants", ItemType::InventoryPart, "Plants", "", {}, "Plant Sales", "Tax", "Greenleaf Nursery Wholesale", ""},
    {"Plants:Boxwood Shrub", ItemType::InventoryPart, "Boxwood shrub, 3 gallon", "32.00", 1400, "Plant Sales", "Tax",
     "Greenleaf Nursery Wholesale", "Green"},
    {"Plants:Japanese Maple", ItemType::InventoryPart, "Japanese maple, 6 foot", "189.00", 9500, "Plant Sales", "Tax",
     "Greenleaf Nursery Wholesale", "Red"},
    {"Plants:Lavender", ItemType::InventoryPart, "Lavender, 1 gallon", "9.50", 320, "Plant Sales", "Tax",
     "Greenleaf Nursery Wholesale", "Purple"},
    {"Hardscape",
     ItemType::NonInventoryPart,
     "Hardscape materials",
     "",
     {},
     "Plant Sales",
     "Tax",
     "Stonebridge Landscape Supply",
     ""},
    {"Hardscape:Flagstone", ItemType::NonInventoryPart, "Flagstone, per square foot", "6.75", 310, "Plant Sales", "Tax",
     "Stonebridge Landscape Supply", "Grey"},
    {"Hardscape:River Rock", ItemType::NonInventoryPart, "River rock, per ton", "48.00", 2200, "Plant Sales", "Tax",
     "Stonebridge Landscape Supply", "Brown"},
    {"Delivery", ItemType::OtherCharge, "Delivery charge", "45.00", {}, "Installation Income", "Non", "", ""},
    {"Subtotal", ItemType::Subtotal, "Subtotal", "", {}, "", "", "", ""},
    {"Discount", ItemType::Discount, "Loyal customer discount", "-10%", {}, "Plant Sales", "", "", ""},
    {"Sales Tax", ItemType::SalesTaxItem, "State sales tax", "8.25%", {}, "", "", "", ""},
};

// What one vendor asks for one item. The pair of vendor and item identifies a row, so an item may
// occur again under another vendor, as the boxwood does.
struct SampleVendorItem
{
    const char* vendor;
    const char* item;
    // Text in whole units and decimals, unlike the cents of SampleItem: Greenleaf's "14.00" for
    // the boxwood is 1400 there.
    const char* cost;
    const char* partNumber;
    const char* leadTime;
    // Set where the vendor is not the item's preferred one in kItems.
    bool alternate;
};

// In the rows that are not alternates the cost agrees with kItems, for example "3.20" and 320 for
// lavender. Change the two together, or the sample contradicts itself.
constexpr SampleVendorItem kVendorItems[] = {
    {"Greenleaf Nursery Wholesale", "Plants:Boxwood Shrub", "14.00", "GL-BX-3", "5", false},
    {"Greenleaf Nursery Wholesale", "Plants:Japanese Maple", "95.00", "GL-JM-6", "10", false},
    {"Greenleaf Nursery Wholesale", "Plants:Lavender", "3.20", "GL-LV-1", "3", false},
    {"Stonebridge Landscape Supply", "Plants:Boxwood Shrub", "15.25", "SB-4410", "7", true},
    {"Stonebridge Landscape Supply", "Hardscape:Flagstone", "3.10", "SB-FLAG", "2", false},
    {"Stonebridge Landscape Supply", "Hardscape:River Rock", "22.00", "SB-RR", "2", false},
};

void AddAccounts(Company& company)
{
    for (const SampleAccount& sample : kAccounts)
    {
        // A new record for each row, so nothing is carried over from the row before.
        AccountRecord account;
        account.fullName = sample.name;
        account.number = sample.number;
        account.type = sample.type;
        account.description = sample.description;
        company.SaveAccount(account);
    }
}

// The employees' payroll data; the numbers are of a range that no one is ever given.
struct SamplePayroll
{
    // Has to equal the full name of an employee in kNames, as AddPayroll finds the record by it.
    const char* name;
    const char* ssn;
    // Year, month and day in ISO form, which Date::FromIso reads.
    const char* hired;
    // Hours as decimal text, so that parts of an hour can be given, such as "24.5".
    const char* sickHours;
    const char* vacationHours;
    // Cents for a year. A row sets either this or the hourly pay and leaves the other empty.
    std::optional<Cents> salary;
    std::optional<Cents> hourly;
};

// Mara Quinn has a salary of 4800000 cents, which is 48,000.00 a year; Tobias Reyes gets 2650
// cents, or 26.50, an hour.
constexpr SamplePayroll kPayroll[] = {
    {"Mara Quinn", "900-12-3456", "2021-04-12", "24.5", "61.25", 4800000, {}},
    {"Tobias Reyes", "900-65-4321", "2023-09-01", "8", "20", {}, 2650},
};

// Completes employees that are already saved, so it can only run once AddNames has been through
// its table.
void AddPayroll(Company& company)
{
    for (const SamplePayroll& sample : kPayroll)
    {
        // The result is dereferenced without a test, which relies on each name in kPayroll having
        // been saved before. The record is a copy: the changes below reach the company only
        // through SaveName, and the fields not touched go back as they were.
        NameRecord employee = *company.FindName(sample.name);
        employee.ssn = sample.ssn;
        employee.hireDate = Date::FromIso(sample.hired);
        employee.sickHours = sample.sickHours;
        employee.vacationHours = sample.vacationHours;
        employee.annualSalary = sample.salary;
        employee.hourlyPay = sample.hourly;
        // Slot 1 is the "Notes for the Crew" field that AddNames defines.
        employee.custom[1] = "Ask for the first aid kit";
        company.SaveName(employee);
    }
}

// Defines the custom fields and the types before the names that use them, and adds the payroll
// data after them.
void AddNames(Company& company)
{
    // The leading number is the index into the custom array of a name. The loop fills slots 0 and
    // 2 for customers, and AddPayroll fills slot 1 for employees.
    company.SaveNameCustomField({0, "Referred By", true, false, false});
    company.SaveNameCustomField({1, "Notes for the Crew", false, false, true});
    company.SaveNameCustomField({2, "Delivery Window", true, true, false});
    // The names refer to these types by text, so "Commercial", "Residential" and "Supplier" must
    // stay the same here and in the loop.
    TypeRecord commercial{kNewRecord, "Commercial", {}};
    TypeRecord residential{kNewRecord, "Residential", {}};
    company.SaveCustomerType(commercial);
    company.SaveCustomerType(residential);
    TypeRecord supplier{kNewRecord, "Supplier", {}};
    company.SaveVendorType(supplier);
    int vendors = 0;
    for (const SampleName& sample : kNames)
    {
        NameRecord name;
        name.kind = sample.kind;
        name.fullName = sample.name;
        name.companyName = sample.company;
        name.firstName = sample.first;
        name.lastName = sample.last;
        // The blank is added only after a first name: "Nora" and "Pike" give "Nora Pike", while an
        // empty first name would leave the last name without a blank in front.
        name.contact = std::string(sample.first) + (*sample.first ? " " : "") + sample.last;
        // The first address line is the company, or the person's own name if there is none. A job
        // therefore shows "Alder Street Dental" and not its full name with the colon, and Clara
        // Mendes shows her name.
        name.address = {*sample.company ? sample.company : sample.name, sample.street, sample.city, "", ""};
        name.phone = sample.phone;
        name.email = sample.email;
        name.terms = sample.terms;
        name.inactive = sample.inactive;
        if (sample.kind == NameKind::Customer)
        {
            name.custom[0] = *sample.company ? "Trade fair" : "A neighbour";
            name.custom[2] = "Weekday mornings";
            name.customerType = *sample.company ? "Commercial" : "Residential";
            name.taxCode = "Tax";
            name.sendMethod = SendMethod::Email;
            // A customer with a company gets four times the limit of a private one.
            name.creditLimit = *sample.company ? 1000000 : 250000;
        }
        if (sample.kind == NameKind::Vendor)
        {
            name.vendorType = "Supplier";
            // Checks go out under the company's name, which can differ from the name in the list:
            // "City Water Department" is paid as "City of Brookfield".
            name.printOnCheckAs = sample.company;
            // The number under which each vendor knows Fernhill.
            name.accountNumber = "FGS-" + std::to_string(kFirstVendorAccount + vendors++);
        }
        company.SaveName(name);
    }
    // Has to follow the loop, because it looks up the employees saved there.
    AddPayroll(company);
}

void AddItems(Company& company)
{
    // Slot 0 is filled from the table for every item, if only with an empty text; slot 1 is set
    // for inventory parts alone.
    company.SaveCustomField({0, "Color", true});
    company.SaveCustomField({1, "Season", true});
    for (const SampleItem& sample : kItems)
    {
        ItemRecord item;
        item.fullName = sample.name;
        item.type = sample.type;
        item.description = sample.description;
        item.price = sample.price;
        item.cost = sample.cost;
        item.incomeAccount = sample.income;
        item.taxCode = sample.taxCode;
        item.preferredVendor = sample.vendor;
        item.custom[0] = sample.color;
        // Only stocked parts need an asset account and a cost account. They all start with 120 on
        // hand, well above the reorder point of 20, and this includes the heading "Plants".
        if (sample.type == ItemType::InventoryPart)
        {
            item.assetAccount = "Inventory Asset";
            item.expenseAccount = "Cost of Goods Sold";
            item.quantityOnHand = "120";
            item.reorderPoint = "20";
            item.custom[1] = "Spring";
        }
        // The agency is a vendor from kNames, named by its exact text.
        if (sample.type == ItemType::SalesTaxItem)
            item.taxAgency = "State Tax Board";
        company.SaveItem(item);
    }
    // Runs after the items are saved, since each row names one of them along with a vendor.
    for (const SampleVendorItem& sample : kVendorItems)
    {
        VendorItemRecord relation;
        relation.vendor = sample.vendor;
        relation.item = sample.item;
        relation.cost = sample.cost;
        relation.partNumber = sample.partNumber;
        relation.leadTime = sample.leadTime;
        relation.alternate = sample.alternate;
        company.SaveVendorItem(relation);
    }
}

} // namespace

// The items come last because they name accounts and vendors: "Plants:Lavender" uses "Plant Sales"
// from the first call and "Greenleaf Nursery Wholesale" from the second.
void AddSampleLists(Company& company)
{
    AddAccounts(company);
    AddNames(company);
    AddItems(company);
}

} // namespace Host::Cli
