#pragma once

// An Excel of the module's own, apart from the one the user works in: for sheet lists and imports, so that the
// user's open workbooks are never touched.

#include "include/platform/excel/interfaces.h"
#include "include/platform/mfc/cstring.h"
#include "include/platform/windows/types.h"

#include <vector>

struct ProgressMsgTag;

/// The names of a workbook's visible worksheets, in the workbook's order. The caller owns it.
struct SheetNameList
{
    std::vector<CString> names;
};

/// A new, invisible Excel whose version passes; false with `app` empty after a message to the user.
bool GetNewInstanceExcelApplication(Excel::_ApplicationPtr& app);

/// Replaces the list that `names` holds by the visible worksheets of the workbook; false when the workbook couldn't
/// be read or no Excel could be started. The Excel started for it has quit, and holds the file no more, either way.
bool GetExcelSheetNames(SheetNameList*& names, const char* path);

/// Opens the host's progress message `number` with "Starting Microsoft Excel. Please wait..." (text 2 of table 1701),
/// which stays up while Excel is reached. The caller destroys it.
ProgressMsgTag* OpenStartingExcelMessage(SHORT number);
