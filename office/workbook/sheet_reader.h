#pragma once

#include "office/package/part_stream.h"
#include "office/workbook/shared_strings.h"
#include "office/workbook/worksheet.h"

namespace Office
{

/// Reads a worksheet part piece by piece into the sheet: cells, rows, columns and merged areas into the model,
/// every other element kept as written. Throws PackageError for a damaged part.
void ReadWorksheet(PartReader& reader, Worksheet& sheet, bool dates1904);

/// Reads the shared texts of a workbook.
void ReadSharedStrings(PartReader& reader, SharedStrings& strings);

} // namespace Office
