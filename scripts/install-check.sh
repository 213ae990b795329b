#!/usr/bin/env bash
# Installs the release build into a folder of its own and has the installed program make a company, export a
# workbook, import a list and write letters there, far from the build tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$root/build/release" --prefix "$work/prefix" >/dev/null
ledgerhawk=$work/prefix/bin/ledgerhawk
mkdir "$work/company"
cd "$work/company"

"$ledgerhawk" new books.lhc --sample >/dev/null
"$ledgerhawk" export books.lhc profit-and-loss --by month --to reports.xlsx >/dev/null
printf '%s\r\n' "Job or Customer Name,Opening Balance" "Birchwood Bakery,250.00" "Millpond Inn,12x" >customers.csv
status=0
"$ledgerhawk" import books.lhc customers customers.csv >/dev/null 2>&1 || status=$?
[ "$status" -eq 3 ] && [ -s customers-Errors.csv ] # one good row in, one logged
"$ledgerhawk" list books.lhc customers | grep -q '^Birchwood Bakery,'
"$ledgerhawk" letters books.lhc collection --template "Friendly collection" | grep -q '^Company Letters/Collections_'
echo "The installed program makes a company, a workbook, an import and letters."
