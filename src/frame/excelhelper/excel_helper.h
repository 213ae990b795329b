#pragma once

// The Excel automation helpers that the export, the workbook update and the import share. They keep no state of
// their own apart from the cached application of the attach path.

#include "include/platform/excel/interfaces.h"
#include "include/platform/mfc/cstring.h"
#include "include/platform/windows/types.h"
#include "src/frame/excelhelper/cell_position.h"

#include <string>

class LHExcelFormatInfo;
struct TemplateProperties;

/// Answers of ExcelHelper::IsExcelVersionOKEx: the message of table 1700 that the caller may show.
namespace ExcelVersionCheck
{
inline constexpr int kPasses = 0;
inline constexpr int kNotInstalled = 1;
inline constexpr int kTooOld = 2;
inline constexpr int kBusy = 25;
inline constexpr int kCannotStart = 35;
} // namespace ExcelVersionCheck

class ExcelHelper
{
public:
    ExcelHelper() = delete;

    // Reaching an Excel that is new enough.
    /// The running Excel or a new one; shows a message on every failure.
    static bool GetExcelApplication(Excel::_ApplicationPtr& app);
    /// Starts a throw-away instance to test the installed version; shows nothing.
    static int IsExcelVersionOKEx();
    /// Whether the version number is 8 or more; raises `_com_error` for an empty or failing application.
    static bool CheckApplicationVersion(Excel::_ApplicationPtr& app);
    static bool GetApplicationOfWorkbook(const char* path, Excel::_ApplicationPtr& app);
    /// The workbook of the file, and its application cached for the export; raises `_com_error`.
    static bool AttachToWorkbook(const CString& path, Excel::_WorkbookPtr& workbook);
    static void ReleaseCachedApplication();
    /// The application that the last attach cached; empty when none is.
    static Excel::_ApplicationPtr& CachedApplication();

    // Workbooks and worksheets.
    static bool GetWorkbook(const CString& path, Excel::_WorkbookPtr& workbook);
    /// True with `sheet` empty for a chart sheet of that name.
    static bool GetWorksheet(Excel::_WorkbookPtr& workbook, const CString& name, Excel::_WorksheetPtr& sheet);
    static bool GetSheetByName(Excel::_WorkbookPtr workbook, const CString& name, Excel::_WorksheetPtr& sheet);
    static bool CopyWorksheet(Excel::_WorksheetPtr source, Excel::_WorkbookPtr target, Excel::_WorksheetPtr before,
                              Excel::_WorksheetPtr& copy);
    static bool CopySheetToWorkbook(Excel::_WorkbookPtr workbook, Excel::_WorksheetPtr sheet,
                                    Excel::_WorksheetPtr& copy);
    /// Closes without saving the open workbook whose full name is the path, matching case.
    static bool CloseWorkbookIfOpen(const char* path, Excel::_ApplicationPtr& app);
    static bool DeleteWorksheet(Excel::_ApplicationPtr app, Excel::_WorksheetPtr sheet);
    static bool InsertColumns(Excel::_WorksheetPtr sheet, LONG firstColumn, LONG count);
    static bool DeleteColumns(Excel::_WorksheetPtr sheet, LONG firstColumn, LONG count);
    static bool InsertRows(Excel::_WorksheetPtr sheet, LONG firstRow, LONG count);
    static bool SetColumnHiddenAndWidth(Excel::_WorksheetPtr sheet, const CString& range, LONG width, bool hidden);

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

    // Cell formats.
    static bool GetFormat(const Excel::RangePtr& range, LHExcelFormatInfo& info);
    static bool ApplyFormat(Excel::_WorksheetPtr sheet, const CString& address, LHExcelFormatInfo& info);

    // Workbook variables and large data.
    static bool WriteExcelVariable(Excel::_WorksheetPtr sheet, const CString& name, const _variant_t& value);
    static bool ReadExcelVariable(Excel::_WorksheetPtr sheet, const CString& name, CString& value);
    /// False for a name whose reference is no text or has lost its range (#REF); raises `_com_error`.
    static bool IsNameRefersToRange(Excel::NamePtr& name);
    static bool WriteLargeData(Excel::_WorksheetPtr& sheet, const CString& name, const void* data, LONG size);
    /// The caller knows the datum's size and passes a buffer of it; `decoded` learns how many bytes were filled.
    static bool ReadLargeData(Excel::_WorksheetPtr& sheet, const CString& name, void* buffer, LONG capacity,
                              LONG* decoded = nullptr);

    // The template context.
    static LONG SetLedgerhawkContext(Excel::_ApplicationPtr app);
    static void ResetLedgerhawkContext(Excel::_ApplicationPtr app);
    static HRESULT ReadTemplateProperties(Excel::_WorkbookPtr workbook, TemplateProperties& properties,
                                          SHORT defaultType);
    static HRESULT GetOrPutDocumentProperty(IDispatch* properties, LPCOLESTR name, VARIANT* value, bool put,
                                            VARIANT* newValue);
};

/// Calls a member by its name; the arguments are given last first, as IDispatch::Invoke takes them.
HRESULT InvokeByName(WORD flags, VARIANT* result, IDispatch* object, LPCOLESTR name, int count, ...);
