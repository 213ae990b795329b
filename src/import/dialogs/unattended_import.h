#pragma once

// An import whose choices all come with the command: the list, the file, its sheet, a stored mapping or the file's
// headings, what to do with existing records and with rows that have errors, and where the error log goes.

#include "include/host/commands/arguments.h"
#include "include/platform/windows/types.h"

/// Answered to the command when the import ran but some rows were logged as errors.
inline constexpr LONG kImportRowsHadErrors = 3;

/// Runs the import that the arguments describe: S_OK when every row went in, kImportRowsHadErrors when some rows had
/// errors, and a failure code, after a message, when the import was refused or failed.
LONG RunUnattendedImport(const CArguments& arguments);
