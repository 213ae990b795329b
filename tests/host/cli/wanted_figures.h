#pragma once

#include <string>

/// The start of a script that compares a workbook with the books' CSV of the same report (argument 1): `value` makes a
/// cell and a CSV field comparable (dates as ISO text, numbers to four places, empty as None), and `wanted` holds the
/// CSV's rows without their empty fields, with percentages as fractions, as a sheet holds them. A report compared with
/// the previous period has a line over its column titles.
inline const std::string kWantedFigures = R"py(
import csv, datetime, sys, openpyxl
def value(v):
    if v is None or v == '':
        return None
    if isinstance(v, datetime.datetime):
        return v.strftime('%Y-%m-%d')
    try:
        return round(float(v), 4)
    except (TypeError, ValueError):
        return str(v)
books = [[value(v) for v in row] for row in csv.reader(open(sys.argv[1], newline=''))]
titles = next((row for row in books if '% Change' in row), books[0])
percent = [i for i, title in enumerate(titles) if title == '% Change']
for row in books[1:]:
    for i in percent:
        if isinstance(row[i], float):
            row[i] = round(row[i] / 100, 4)
wanted = [[v for v in row if v is not None] for row in books]
)py";
