#pragma once

// One workbook of the template import in an Excel of its own: a new workbook made from an import template (the one
// the user fills in, or the error workbook that receives the failed rows), or a workbook the user saved earlier. It
// talks to the workbook's macros through the application's Run, shows the workbook to the user and waits until the
// workbook asks for an import or the user closes Excel.

#include "include/host/util/tstring.h"
#include "include/platform/excel/interfaces.h"
#include "include/platform/windows/types.h"
#include "src/frame/excelhelper/template_properties.h"

#include <cstdint>
#include <memory>

/// The answers of the template side's Excel operations.
namespace TemplateResult
{
inline constexpr std::int32_t kSuccess = 1;
inline constexpr std::int32_t kFailed = -1;
inline constexpr std::int32_t kCannotOpen = -3;
inline constexpr std::int32_t kNoSuchSheet = -5;
inline constexpr std::int32_t kNoExcel = -6;
inline constexpr std::int32_t kNameNotResolved = -7;
/// The workbook never answered its context macro: Excel doesn't run the template's macros.
inline constexpr std::int32_t kNoAnswer = -8;
} // namespace TemplateResult

class ExcelWriter
{
public:
    /// How long the workbook may take to answer its context macro before the wait gives up.
    static constexpr DWORD kContextWaitLimitMs = 30'000;

    ExcelWriter(const Util::TString<char>* workbookPath, const Util::TString<char>* sheetName);
    virtual ~ExcelWriter();
    ExcelWriter(const ExcelWriter&) = delete;
    ExcelWriter& operator=(const ExcelWriter&) = delete;

    /// Opens the workbook hidden: a new one from the template, or the file itself.
    std::int32_t Open(bool fromTemplate);
    /// Shows the workbook to the user and returns once it asked for an import or Excel went away; the workbook is
    /// then closed without saving. A workbook whose macros never answer is closed and refused (-1).
    std::int32_t ShowAndWait(bool fromTemplate);
    void Close();
    bool IsVisible();
    bool HasUnsavedChanges();
    std::int32_t GetDataStartRow();
    std::int32_t GetWorksheet();
    HWND GetExcelAppHWND();
    bool SetSaveAsFileName(const Util::TString<char>& name);
    /// Hands one value to the template's macro: the column counted from 1, then the row.
    std::int32_t SetValue(LONG row, LONG column, const VARIANT* value, LONG code, const Util::TString<char>* message);
    std::int32_t SetConsolidatedErrorText(const Util::TString<char>* text, LONG row);

    /// The template type that the open workbook declares; 0 before it is open.
    std::int32_t GetTemplateType() const { return m_properties.templateType; }

private:
    /// Runs the context macro until it answers a window, at most as long as the limit; false when it never did.
    bool WaitForContext();
    void WaitForUser(HWND front);

    std::unique_ptr<Util::TString<char>> m_sheetName;
    std::unique_ptr<Util::TString<char>> m_workbookPath;
    std::uint64_t m_excelWindow = 0;
    TemplateProperties m_properties;
    Excel::_ApplicationPtr m_application;
    Excel::_WorkbookPtr m_workbook;
    Excel::_WorksheetPtr m_worksheet;
};
