#pragma once

#include <cstddef>
#include <cstdint>

namespace Office
{

class Workbook;

enum class StructureChange
{
    InsertRows,
    DeleteRows,
    InsertColumns,
    DeleteColumns,
};

/// Inserts or deletes whole rows or columns of one sheet, and makes the workbook follow: cells with their formats,
/// row and column settings, merged areas, formulas on every sheet, names, conditional formats, validations,
/// hyperlinks, filters, tables, drawing anchors, comments and chart series. A reference into deleted cells becomes
/// #REF!; a range that the change falls inside grows or shrinks.
void ChangeStructure(Workbook& workbook, size_t sheetIndex, StructureChange change, int32_t first, int32_t count);

} // namespace Office
