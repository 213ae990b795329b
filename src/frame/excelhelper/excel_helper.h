#pragma once

// The Excel automation helpers that the export, the workbook update and the import share. They keep no state of
// their own apart from the cached application of the attach path.

#include "include/platform/mfc/cstring.h"
#include "include/platform/windows/types.h"
#include "src/frame/excelhelper/cell_position.h"

#include <string>

class ExcelHelper
{
public:
    ExcelHelper() = delete;

    // Addresses in A1 notation. Column indexes are 0-based (0 is A); cell positions are 1-based.
    static std::string ColumnIndexToLetters(int index);
    /// -1 for the empty text. Letters only: any other character counts by its own code.
    static int ColumnLettersToIndex(const std::string& letters);
    static CString FormatCellAddress(const CellPosition& position);
    /// The whole 1-based column: 3 gives C:C.
    static CString FormatRangeAddress(const LONG& column);
    static CString FormatCellRangeAddress(const CellPosition& first, const CellPosition& last);
    /// Splits a reference such as $A$1 up to its first colon. The flags are only ever set: the caller clears them.
    static void ParseCellReference(const char* reference, std::string& letters, LONG* row, bool* columnAbsolute,
                                   bool* rowAbsolute);
    /// Removes the references to a deleted sheet ("Data!#REF!") from a formula or name text.
    static void RemoveDeletedSheetRefs(CString& text, const CString& sheet);
};
