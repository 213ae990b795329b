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

cat <<DONE

Made in $demo:
   fernhill.lhc    the company file (SQLite; any SQLite tool can open it)
   customers.csv   its customers, headed by the import's field names
   accounts.csv    its accounts
DONE
