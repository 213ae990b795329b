#pragma once

#include "office/package/part_stream.h"
#include "office/workbook/worksheet.h"

#include <memory>

namespace Office
{

/// Writes a worksheet part while the package is saved, in pieces of rows that several threads write at once, so that a
/// big sheet never exists as one text.
std::unique_ptr<PartProducer> WorksheetProducer(const Worksheet& sheet);

} // namespace Office
