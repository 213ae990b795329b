#!/usr/bin/env bash
# A short tour of what the program does, on an invented company. Everything it makes is left in demo/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ledgerhawk=$root/build/release/bin/ledgerhawk
demo=$root/demo
company=$demo/fernhill.lhc

mkdir -p "$demo"
rm -f "$company" "$company-wal" "$company-shm"

echo "== A sample company with a year of books"
"$ledgerhawk" new "$company" --sample >/dev/null

echo "== Its customers and jobs (demo/customers.csv)"
"$ledgerhawk" list "$company" customers >"$demo/customers.csv"
cut -d, -f1 "$demo/customers.csv" | tail -n +2 | tr -d '\r' | sed 's/^/   /'

echo "== Its chart of accounts (demo/accounts.csv)"
"$ledgerhawk" list "$company" accounts >"$demo/accounts.csv"
tail -n +2 "$demo/accounts.csv" | tr -d '\r' | cut -d, -f1-3 | sed 's/^/   /'

rm -f "$demo/reports.xlsx"
echo "== Its reports in a workbook with live totals (demo/reports.xlsx)"
"$ledgerhawk" export "$company" profit-and-loss --by month --to "$demo/reports.xlsx" --option freeze=on >/dev/null
"$ledgerhawk" export "$company" balance-sheet --by month --to "$demo/reports.xlsx" --sheet "Balance Sheet" >/dev/null
"$ledgerhawk" export "$company" transaction-detail --to "$demo/reports.xlsx" --sheet "Transactions" >/dev/null
echo "   sheets: profit and loss by month, balance sheet at each month's end, every transaction"

echo "== A new expense, and the profit and loss in the workbook updated in place (demo/reports.xlsx)"
printf '%s\n' "number,date,type,name,account,amount,memo" \
    "J100,2026-06-20,journal,,Advertising,180.00,Flyers" \
    "J100,2026-06-20,journal,,Checking,-180.00," >"$demo/advertising.csv"
"$ledgerhawk" post "$company" "$demo/advertising.csv" >/dev/null
"$ledgerhawk" update "$company" "$demo/reports.xlsx" --sheet Sheet1 >/dev/null
echo "   the new Advertising row stands in its place; the copy of the sheet before the update is Sheet1_Original"

echo "== Its profit and loss, month by month (demo/profit-and-loss.csv)"
"$ledgerhawk" export "$company" profit-and-loss --by month --to "$demo/profit-and-loss.csv" >/dev/null
grep -E '^(Total Income|Total Expense|Net Income),' "$demo/profit-and-loss.csv" | tr -d '\r' |
    awk -F, '{ print "   " $1 ": " $NF }'

echo "== Its balance sheet (demo/balance-sheet.csv) and the transactions behind it (demo/transactions.xml)"
"$ledgerhawk" export "$company" balance-sheet --to "$demo/balance-sheet.csv" >/dev/null
grep -E '^(Total Assets|Total Liabilities & Equity),' "$demo/balance-sheet.csv" | tr -d '\r' | sed 's/,/: /; s/^/   /'
"$ledgerhawk" export "$company" transaction-detail --to "$demo/transactions.xml" --simple >/dev/null

echo "== A preview of the profit and loss, without its figures (demo/profit-and-loss.xaml)"
"$ledgerhawk" export "$company" profit-and-loss --compare --to "$demo/profit-and-loss.xaml" >/dev/null

echo "== New customers from a CSV file, the row with a bad balance logged (demo/new-customers-Errors.csv)"
printf '%s\r\n' "Job or Customer Name,Company Name,Phone,Opening Balance" \
    "Birchwood Bakery,Birchwood Bakery Ltd,555-0142,250.00" \
    "Millpond Inn,Millpond Inn,555-0177,12x" >"$demo/new-customers.csv"
status=0
"$ledgerhawk" import "$company" customers "$demo/new-customers.csv" >/dev/null 2>&1 || status=$?
[ "$status" -eq 3 ] # some rows had errors, as planned
tr -d '\r' <"$demo/new-customers-Errors.csv" | sed 's/^/   /'

echo "== Collection letters to the customers whose invoices are overdue (demo/Company Letters)"
rm -rf "$demo/Company Letters"
"$ledgerhawk" letters "$company" collection --template "Friendly collection" | sed "s|^$demo/|   |"

cat <<DONE

Made in $demo:
   fernhill.lhc    the company file (SQLite; any SQLite tool can open it)
   customers.csv   its customers, headed by the import's field names
   accounts.csv    its accounts
   reports.xlsx    three reports whose totals are formulas over their figures
   profit-and-loss.csv, balance-sheet.csv
                   two reports, with their figures from the books
   transactions.xml
                   every transaction line, grouped by account
   profit-and-loss.xaml
                   a preview picture of the report's layout
   new-customers.csv, new-customers-Errors.csv
                   customers to import, and the row that didn't go in
   Company Letters/Collections_*.doc
                   a collection letter to each customer with overdue invoices, with the invoices

Open demo/reports.xlsx in a spreadsheet program to see its totals recalculate, and the letters in
demo/Company Letters in a word processor.
DONE
