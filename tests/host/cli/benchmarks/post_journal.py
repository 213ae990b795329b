#!/usr/bin/env python3
"""Times `ledgerhawk post` of a journal of 125,000 lines into the sample company. Not a test: it prints figures.

Usage: tests/host/cli/benchmarks/post_journal.py [build/release/bin/ledgerhawk] [runs]
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

LINES = 125_000
EXPENSES = ["Rent", "Fuel", "Advertising", "Utilities:Water", "Office Supplies", "Insurance"]


def write_journal(path):
    with open(path, "w", encoding="utf-8") as journal:
        journal.write("number,date,type,name,account,amount,memo\n")
        for number in range(1, LINES // 2 + 1):
            cents = 100 + (number * 7919) % 99_900
            amount = f"{cents // 100}.{cents % 100:02d}"
            date = f"2026-03-{1 + number % 28:02d}"
            journal.write(f"BIG-{number},{date},journal,,{EXPENSES[number % 6]},{amount},Expense {number}\n")
            journal.write(f"BIG-{number},{date},journal,Lena Fairweather,Checking,-{amount},Paid\n")


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/release/bin/ledgerhawk"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with tempfile.TemporaryDirectory() as folder:
        journal = os.path.join(folder, "journal.csv")
        write_journal(journal)
        for run in range(runs):
            company = os.path.join(folder, f"books{run}.lhc")
            subprocess.run([program, "new", company, "--sample"], check=True, capture_output=True)
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            start = time.monotonic()
            subprocess.run([program, "post", company, journal], check=True, capture_output=True)
            elapsed = time.monotonic() - start
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
            print(f"post {LINES:,} lines: {elapsed:.2f} s elapsed, {cpu:.2f} s of processor time, "
                  f"{after.ru_maxrss / 1024:.0f} MiB at most")


if __name__ == "__main__":
    main()
