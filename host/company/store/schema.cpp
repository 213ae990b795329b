#include "host/company/store/schema.h"

#include <iterator>
#include <string>

namespace Host::Store
{
namespace
{

// Every look-up that the host makes has its index here. Money is in cents, dates are "YYYY-MM-DD", flags are 0 or 1,
// and a list element is found by full_key, its full name with case folded and blanks around ':' dropped.
constexpr const char* kSchema = R"sql(
CREATE TABLE company (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    identity TEXT NOT NULL CHECK (length(identity) > 0),
    name TEXT NOT NULL,
    legal_name TEXT NOT NULL DEFAULT '',
    tax_id TEXT NOT NULL DEFAULT '',
    address_1 TEXT NOT NULL DEFAULT '',
    address_2 TEXT NOT NULL DEFAULT '',
    address_3 TEXT NOT NULL DEFAULT '',
    address_4 TEXT NOT NULL DEFAULT '',
    address_5 TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    phone TEXT NOT NULL DEFAULT '',
    fax TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    web_site TEXT NOT NULL DEFAULT '',
    created TEXT NOT NULL
) STRICT;

CREATE TABLE terms (
    id INTEGER PRIMARY KEY,
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE,
    due_days INTEGER NOT NULL CHECK (due_days >= 0),
    discount_days INTEGER NOT NULL DEFAULT 0 CHECK (discount_days >= 0),
    discount_basis_points INTEGER NOT NULL DEFAULT 0 CHECK (discount_basis_points BETWEEN 0 AND 10000)
) STRICT;

CREATE TABLE tax_codes (
    id INTEGER PRIMARY KEY,
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE,
    description TEXT NOT NULL DEFAULT '',
    taxable INTEGER NOT NULL CHECK (taxable IN (0, 1))
) STRICT;

CREATE TABLE customer_types (
    id INTEGER PRIMARY KEY,
    parent_id INTEGER REFERENCES customer_types (id),
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE
) STRICT;
CREATE TABLE vendor_types (
    id INTEGER PRIMARY KEY,
    parent_id INTEGER REFERENCES vendor_types (id),
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE
) STRICT;
CREATE TABLE job_types (
    id INTEGER PRIMARY KEY,
    parent_id INTEGER REFERENCES job_types (id),
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE
) STRICT;

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    parent_id INTEGER REFERENCES accounts (id),
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE,
    type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 15),
    number TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    bank_number TEXT NOT NULL DEFAULT '',
    opening_balance INTEGER NOT NULL DEFAULT 0,
    opening_balance_date TEXT,
    check_reorder_number TEXT NOT NULL DEFAULT '',
    track_reimbursed INTEGER NOT NULL DEFAULT 0 CHECK (track_reimbursed IN (0, 1)),
    reimbursed_income_account_id INTEGER REFERENCES accounts (id),
    inactive INTEGER NOT NULL DEFAULT 0 CHECK (inactive IN (0, 1)),
    tax_line TEXT NOT NULL DEFAULT '',
    tax_code_id INTEGER REFERENCES tax_codes (id)
) STRICT;
CREATE UNIQUE INDEX accounts_by_number ON accounts (number) WHERE number <> '';
CREATE INDEX accounts_by_parent ON accounts (parent_id);

CREATE TABLE names (
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 3),
    parent_id INTEGER REFERENCES names (id),
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE,
    inactive INTEGER NOT NULL DEFAULT 0 CHECK (inactive IN (0, 1)),
    opening_balance INTEGER NOT NULL DEFAULT 0,
    opening_balance_date TEXT,
    company_name TEXT NOT NULL DEFAULT '',
    salutation TEXT NOT NULL DEFAULT '',
    first_name TEXT NOT NULL DEFAULT '',
    middle_initial TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    contact TEXT NOT NULL DEFAULT '',
    phone TEXT NOT NULL DEFAULT '',
    fax TEXT NOT NULL DEFAULT '',
    alternate_phone TEXT NOT NULL DEFAULT '',
    alternate_contact TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    address_1 TEXT NOT NULL DEFAULT '',
    address_2 TEXT NOT NULL DEFAULT '',
    address_3 TEXT NOT NULL DEFAULT '',
    address_4 TEXT NOT NULL DEFAULT '',
    address_5 TEXT NOT NULL DEFAULT '',
    shipping_address_1 TEXT NOT NULL DEFAULT '',
    shipping_address_2 TEXT NOT NULL DEFAULT '',
    shipping_address_3 TEXT NOT NULL DEFAULT '',
    shipping_address_4 TEXT NOT NULL DEFAULT '',
    shipping_address_5 TEXT NOT NULL DEFAULT '',
    customer_type_id INTEGER REFERENCES customer_types (id),
    vendor_type_id INTEGER REFERENCES vendor_types (id),
    terms_id INTEGER REFERENCES terms (id),
    sales_rep TEXT NOT NULL DEFAULT '',
    send_method INTEGER NOT NULL DEFAULT 2 CHECK (send_method BETWEEN 0 AND 3),
    tax_code_id INTEGER REFERENCES tax_codes (id),
    tax_item TEXT NOT NULL DEFAULT '',
    resale_number TEXT NOT NULL DEFAULT '',
    price_level TEXT NOT NULL DEFAULT '',
    account_number TEXT NOT NULL DEFAULT '',
    credit_limit INTEGER,
    payment_method TEXT NOT NULL DEFAULT '',
    credit_card_number TEXT NOT NULL DEFAULT '',
    credit_card_month TEXT NOT NULL DEFAULT '',
    credit_card_year TEXT NOT NULL DEFAULT '',
    name_on_card TEXT NOT NULL DEFAULT '',
    credit_card_address TEXT NOT NULL DEFAULT '',
    credit_card_zip TEXT NOT NULL DEFAULT '',
    job_status INTEGER NOT NULL DEFAULT 0 CHECK (job_status BETWEEN 0 AND 5),
    job_start_date TEXT,
    job_projected_date TEXT,
    job_end_date TEXT,
    job_description TEXT NOT NULL DEFAULT '',
    job_type_id INTEGER REFERENCES job_types (id),
    note TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    currency TEXT NOT NULL DEFAULT '',
    print_on_check_as TEXT NOT NULL DEFAULT '',
    tax_id TEXT NOT NULL DEFAULT '',
    eligible_1099 INTEGER NOT NULL DEFAULT 0 CHECK (eligible_1099 IN (0, 1)),
    is_tax_agency INTEGER NOT NULL DEFAULT 0 CHECK (is_tax_agency IN (0, 1)),
    tax_agency_id TEXT NOT NULL DEFAULT '',
    reporting_period TEXT NOT NULL DEFAULT '',
    reporting_period_end TEXT NOT NULL DEFAULT '',
    track_tax_on_sales INTEGER NOT NULL DEFAULT 0 CHECK (track_tax_on_sales IN (0, 1)),
    track_tax_on_purchases INTEGER NOT NULL DEFAULT 0 CHECK (track_tax_on_purchases IN (0, 1)),
    tax_on_sales_account_id INTEGER REFERENCES accounts (id),
    tax_on_purchases_account_id INTEGER REFERENCES accounts (id),
    is_tax_on_tax INTEGER NOT NULL DEFAULT 0 CHECK (is_tax_on_tax IN (0, 1)),
    custom_0 TEXT NOT NULL DEFAULT '',
    custom_1 TEXT NOT NULL DEFAULT '',
    custom_2 TEXT NOT NULL DEFAULT '',
    custom_3 TEXT NOT NULL DEFAULT '',
    custom_4 TEXT NOT NULL DEFAULT '',
    custom_5 TEXT NOT NULL DEFAULT '',
    custom_6 TEXT NOT NULL DEFAULT '',
    custom_7 TEXT NOT NULL DEFAULT '',
    custom_8 TEXT NOT NULL DEFAULT '',
    custom_9 TEXT NOT NULL DEFAULT '',
    custom_10 TEXT NOT NULL DEFAULT '',
    custom_11 TEXT NOT NULL DEFAULT '',
    custom_12 TEXT NOT NULL DEFAULT '',
    custom_13 TEXT NOT NULL DEFAULT '',
    custom_14 TEXT NOT NULL DEFAULT '',
    custom_15 TEXT NOT NULL DEFAULT '',
    custom_16 TEXT NOT NULL DEFAULT '',
    custom_17 TEXT NOT NULL DEFAULT '',
    custom_18 TEXT NOT NULL DEFAULT '',
    custom_19 TEXT NOT NULL DEFAULT '',
    custom_20 TEXT NOT NULL DEFAULT '',
    custom_21 TEXT NOT NULL DEFAULT '',
    custom_22 TEXT NOT NULL DEFAULT '',
    custom_23 TEXT NOT NULL DEFAULT '',
    custom_24 TEXT NOT NULL DEFAULT '',
    custom_25 TEXT NOT NULL DEFAULT '',
    custom_26 TEXT NOT NULL DEFAULT '',
    custom_27 TEXT NOT NULL DEFAULT '',
    custom_28 TEXT NOT NULL DEFAULT '',
    custom_29 TEXT NOT NULL DEFAULT '',
    ssn TEXT NOT NULL DEFAULT '',
    hire_date TEXT,
    sick_hours TEXT NOT NULL DEFAULT '',
    vacation_hours TEXT NOT NULL DEFAULT '',
    annual_salary INTEGER,
    hourly_pay INTEGER
) STRICT;
-- Only jobs have a parent. Every index page that a new name touches is written again at each commit of an import,
-- so the names carry no index that they don't need: a list of one kind reads the table in order.
CREATE INDEX names_by_parent ON names (parent_id) WHERE parent_id IS NOT NULL;

-- Only customers have levels: a job lies under a customer or under another job. Checked after the insert, which
-- the abort undoes: before it, the engine would assemble each new row of this wide table twice. A row can't be
-- its own parent.
CREATE TRIGGER names_jobs_under_customers AFTER INSERT ON names
WHEN NEW.parent_id IS NOT NULL
    AND (NEW.kind <> 0 OR NEW.parent_id = NEW.id OR (SELECT kind FROM names WHERE id = NEW.parent_id) IS NOT 0)
BEGIN
    SELECT RAISE(ABORT, 'only a customer can have jobs');
END;
CREATE TRIGGER names_jobs_stay_under_customers BEFORE UPDATE OF kind, parent_id ON names
WHEN NEW.parent_id IS NOT NULL
    AND (NEW.kind <> 0 OR (SELECT kind FROM names WHERE id = NEW.parent_id) IS NOT 0)
BEGIN
    SELECT RAISE(ABORT, 'only a customer can have jobs');
END;

CREATE TABLE items (
    id INTEGER PRIMARY KEY,
    parent_id INTEGER REFERENCES items (id),
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE,
    type INTEGER NOT NULL CHECK (type IN (0, 1, 3, 5, 6, 8, 9, 10)),
    reimbursable INTEGER NOT NULL DEFAULT 0 CHECK (reimbursable IN (0, 1)),
    amounts_include_tax INTEGER NOT NULL DEFAULT 0 CHECK (amounts_include_tax IN (0, 1)),
    description TEXT NOT NULL DEFAULT '',
    tax_code_id INTEGER REFERENCES tax_codes (id),
    income_account_id INTEGER REFERENCES accounts (id),
    expense_account_id INTEGER REFERENCES accounts (id),
    asset_account_id INTEGER REFERENCES accounts (id),
    uses_deposit_to INTEGER NOT NULL DEFAULT 0 CHECK (uses_deposit_to IN (0, 1)),
    purchase_description TEXT NOT NULL DEFAULT '',
    quantity_on_hand TEXT NOT NULL DEFAULT '',
    cost INTEGER,
    preferred_vendor_id INTEGER REFERENCES names (id),
    tax_agency_id INTEGER REFERENCES names (id),
    price TEXT NOT NULL DEFAULT '',
    inactive INTEGER NOT NULL DEFAULT 0 CHECK (inactive IN (0, 1)),
    reorder_point TEXT NOT NULL DEFAULT '',
    total_value INTEGER,
    as_of_date TEXT,
    payment_method TEXT NOT NULL DEFAULT '',
    part_number TEXT NOT NULL DEFAULT '',
    unit_set TEXT NOT NULL DEFAULT '',
    unit TEXT NOT NULL DEFAULT '',
    custom_0 TEXT NOT NULL DEFAULT '', custom_1 TEXT NOT NULL DEFAULT '', custom_2 TEXT NOT NULL DEFAULT '',
    custom_3 TEXT NOT NULL DEFAULT '', custom_4 TEXT NOT NULL DEFAULT '', custom_5 TEXT NOT NULL DEFAULT '',
    custom_6 TEXT NOT NULL DEFAULT '', custom_7 TEXT NOT NULL DEFAULT '', custom_8 TEXT NOT NULL DEFAULT '',
    custom_9 TEXT NOT NULL DEFAULT '', custom_10 TEXT NOT NULL DEFAULT '', custom_11 TEXT NOT NULL DEFAULT '',
    custom_12 TEXT NOT NULL DEFAULT '', custom_13 TEXT NOT NULL DEFAULT '', custom_14 TEXT NOT NULL DEFAULT ''
) STRICT;
CREATE INDEX items_by_parent ON items (parent_id);

-- The labels of the thirty custom fields of names, and the kinds of name that use each.
CREATE TABLE name_custom_fields (
    field INTEGER PRIMARY KEY CHECK (field BETWEEN 0 AND 29),
    label TEXT NOT NULL,
    for_customers INTEGER NOT NULL DEFAULT 0 CHECK (for_customers IN (0, 1)),
    for_vendors INTEGER NOT NULL DEFAULT 0 CHECK (for_vendors IN (0, 1)),
    for_employees INTEGER NOT NULL DEFAULT 0 CHECK (for_employees IN (0, 1))
) STRICT;

-- The labels of the fifteen custom fields of items.
CREATE TABLE custom_fields (
    field INTEGER PRIMARY KEY CHECK (field BETWEEN 0 AND 14),
    label TEXT NOT NULL,
    in_use INTEGER NOT NULL DEFAULT 1 CHECK (in_use IN (0, 1))
) STRICT;

CREATE TABLE vendor_items (
    vendor_id INTEGER NOT NULL REFERENCES names (id),
    item_id INTEGER NOT NULL REFERENCES items (id),
    description TEXT NOT NULL DEFAULT '',
    cost TEXT NOT NULL DEFAULT '',
    part_number TEXT NOT NULL DEFAULT '',
    lead_time TEXT NOT NULL DEFAULT '',
    minimum_order TEXT NOT NULL DEFAULT '',
    purchase_unit INTEGER NOT NULL DEFAULT 0,
    notes TEXT NOT NULL DEFAULT '',
    alternate INTEGER NOT NULL DEFAULT 0 CHECK (alternate IN (0, 1)),
    name_type INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (vendor_id, item_id)
) STRICT;
CREATE INDEX vendor_items_by_item ON vendor_items (item_id);

-- type: 1 journal, 2 invoice, 3 estimate, 4 payment, 5 bill. amount: the sum of the debits.
CREATE TABLE transactions (
    id INTEGER PRIMARY KEY,
    type INTEGER NOT NULL CHECK (type BETWEEN 1 AND 5),
    number TEXT NOT NULL CHECK (length(number) > 0),
    date TEXT NOT NULL,
    due_date TEXT,
    name_id INTEGER REFERENCES names (id),
    memo TEXT NOT NULL DEFAULT '',
    amount INTEGER NOT NULL CHECK (amount >= 0),
    UNIQUE (type, number)
) STRICT;
CREATE INDEX transactions_by_date ON transactions (date);
CREATE INDEX transactions_by_name ON transactions (name_id, type, date) WHERE name_id IS NOT NULL;

-- Debits are positive, credits negative; the lines of a transaction sum to zero.
CREATE TABLE lines (
    transaction_id INTEGER NOT NULL REFERENCES transactions (id),
    position INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    name_id INTEGER REFERENCES names (id),
    item_id INTEGER REFERENCES items (id),
    quantity TEXT NOT NULL DEFAULT '',
    rate TEXT NOT NULL DEFAULT '',
    amount INTEGER NOT NULL,
    memo TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (transaction_id, position)
) STRICT, WITHOUT ROWID;
CREATE INDEX lines_by_account ON lines (account_id);
CREATE INDEX lines_by_name ON lines (name_id) WHERE name_id IS NOT NULL;
CREATE INDEX lines_by_item ON lines (item_id) WHERE item_id IS NOT NULL;

-- Which part of a payment settles which invoice or bill.
CREATE TABLE applications (
    payment_id INTEGER NOT NULL REFERENCES transactions (id),
    target_id INTEGER NOT NULL REFERENCES transactions (id),
    amount INTEGER NOT NULL CHECK (amount > 0),
    PRIMARY KEY (payment_id, target_id)
) STRICT;
CREATE INDEX applications_by_target ON applications (target_id);

CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    full_name TEXT NOT NULL,
    full_key TEXT NOT NULL UNIQUE,
    administrator INTEGER NOT NULL DEFAULT 0 CHECK (administrator IN (0, 1))
) STRICT;

-- area: 1 program feature, 2 list, 3 report. A user who is no administrator may do what a row here grants.
CREATE TABLE permissions (
    user_id INTEGER NOT NULL REFERENCES users (id),
    area INTEGER NOT NULL CHECK (area BETWEEN 1 AND 3),
    subject INTEGER NOT NULL,
    action INTEGER NOT NULL,
    PRIMARY KEY (user_id, area, subject, action)
) STRICT;

-- user_id 0 holds the company's own preferences.
CREATE TABLE preferences (
    user_id INTEGER NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (user_id, key)
) STRICT;

-- Fixed-layout records that the host keeps for the module, by database file, record type and record number.
CREATE TABLE records (
    file INTEGER NOT NULL,
    type INTEGER NOT NULL,
    number INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (file, type, number)
) STRICT;

-- Write locks on list elements (names, items) held by the programs that have the file open.
CREATE TABLE record_locks (
    list INTEGER NOT NULL,
    record INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    process INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count > 0),
    PRIMARY KEY (list, record)
) STRICT;

-- Feature locks held by the programs that have the file open; count makes them re-entrant.
CREATE TABLE feature_locks (
    lock INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    process INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count > 0)
) STRICT;
)sql";

/// What turns a file of version N into one of version N + 1, at index N - 1.
constexpr const char* kMigrations[] = {
    // 2: whether an item's prices and costs include the sales tax.
    "ALTER TABLE items ADD COLUMN amounts_include_tax INTEGER NOT NULL DEFAULT 0 "
    "CHECK (amounts_include_tax IN (0, 1))",
};
static_assert(std::size(kMigrations) == kSchemaVersion - 1, "one step to each version");

} // namespace

void MigrateSchema(Sqlite::Database& database)
{
    std::int64_t from = kSchemaVersion;
    {
        Sqlite::Statement version(database, "PRAGMA user_version");
        if (version.Step())
            from = version.Integer(0);
    }
    if (from >= kSchemaVersion)
        return;
    Sqlite::Transaction transaction(database);
    for (std::int64_t step = from; step < kSchemaVersion; ++step)
        database.Execute(kMigrations[step - 1]);
    database.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.Commit();
}

void CreateSchema(Sqlite::Database& database)
{
    database.Execute(kSchema);
    database.Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
    database.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
}

} // namespace Host::Store
