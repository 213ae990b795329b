#pragma once

// The records that carry a user's choices for sending a report to Excel, and the workbook that the host can hand to
// an export. The host only passes these on; the module makes, reads and frees them.

#include <cstddef>
#include <cstdint>

#include "include/platform/windows/types.h"

struct IDispatch;

/// What an export does with its target.
enum ExcelExportMode : std::uint32_t
{
    kExcelExportNewWorksheet = 0,
    kExcelExportReplaceWorksheet = 1,
    kExcelExportUpdateWorksheet = 2,
    kExcelExportCsvFile = 3,
    /// Only as an argument: keep the stored mode.
    kExcelExportKeepStoredMode = 4,
};

/// The option bits of one export.
enum ExcelExportFlags : std::uint32_t
{
    kExcelKeepFonts = 0x2,
    kExcelKeepColours = 0x4,
    kExcelSpaceBetweenColumns = 0x8,
    kExcelKeepRowHeights = 0x10,
    kExcelAutoFitColumns = 0x20,
    kExcelFreezePanes = 0x40,
    kExcelShowGridlines = 0x80,
    kExcelAutoOutline = 0x100,
    kExcelAutoFilter = 0x200,
    kExcelHeaderOnScreen = 0x400,
    kExcelRepeatRowLabels = 0x800,
    kExcelExistingWorksheet = 0x1000,
    kExcelSheetPickBit = 0x2000,
    kExcelIncludeGuideSheet = 0x4000,
    kExcelUpdateWorksheet = 0x8000,
    kExcelExistingWorkbook = 0x10000,
    kExcelKeepBackupSheet = 0x40000,
};

inline constexpr int kExcelPathChars = 261;
inline constexpr int kExcelSheetNameChars = 42;

/// The record of one export, made from the user's preferences.
struct ExcelExportOptions
{
    char path[kExcelPathChars];
    std::uint32_t flags;
    char worksheetName[kExcelSheetNameChars];
    ExcelExportMode mode;
};

/// The per-user preferences as stored in the company file (348 bytes); the last three fields live for one run of the
/// dialog only.
struct ExcelExportPrefs
{
    char path[kExcelPathChars];
    char pad0;
    std::int16_t legacyExistingWorksheet;     // 262
    std::int16_t keepFonts;                   // 264
    std::int16_t keepColours;                 // 266
    std::int16_t spaceBetweenColumns;         // 268
    std::int16_t keepRowHeights;              // 270
    std::int16_t autoFitColumns;              // 272
    std::int16_t freezePanes;                 // 274
    std::int16_t showGridlines;               // 276
    std::int16_t autoOutline;                 // 278
    std::int16_t autoFilter;                  // 280
    std::int16_t headerOnScreen;              // 282
    std::int16_t repeatRowLabels;             // 284
    std::int16_t existingWorksheet;           // 286
    std::int16_t sheetPickIndex;              // 288
    std::int16_t includeGuideSheet;           // 290
    std::int16_t keepBackupSheet;             // 292
    char worksheetName[kExcelSheetNameChars]; // 294
    std::uint32_t mode;                       // 336
    std::int32_t kind;                        // 340
    std::int16_t update;                      // 344
    std::int16_t existingWorkbook;            // 346
};
static_assert(sizeof(ExcelExportPrefs) == 348);
static_assert(offsetof(ExcelExportPrefs, legacyExistingWorksheet) == 262);
static_assert(offsetof(ExcelExportPrefs, keepBackupSheet) == 292);
static_assert(offsetof(ExcelExportPrefs, worksheetName) == 294);
static_assert(offsetof(ExcelExportPrefs, mode) == 336);
static_assert(offsetof(ExcelExportPrefs, existingWorkbook) == 346);

/// The failure codes of an export.
inline constexpr HRESULT kExcelBadReportDefinition = static_cast<HRESULT>(0x8004396A);
inline constexpr HRESULT kExcelCannotOpenWorkbook = static_cast<HRESULT>(0x8004396B);
inline constexpr HRESULT kExcelOtherReport = static_cast<HRESULT>(0x8004396C);
inline constexpr HRESULT kExcelOtherCompany = static_cast<HRESULT>(0x8004396D);
inline constexpr HRESULT kExcelCannotOpenWorksheet = static_cast<HRESULT>(0x8004396E);
inline constexpr HRESULT kExcelNotUpdatable = static_cast<HRESULT>(0x8004396F);
inline constexpr HRESULT kExcelWorkbookOpen = static_cast<HRESULT>(0x80043970);
inline constexpr HRESULT kExcelReportNotPermitted = static_cast<HRESULT>(0x80041284);

/// One reference to an Excel workbook that the host keeps between the module's calls.
class ExcelWorkbookHolder
{
public:
    explicit ExcelWorkbookHolder(IDispatch* workbook = nullptr) : m_workbook(workbook) {}
    ExcelWorkbookHolder(const ExcelWorkbookHolder&) = delete;
    ExcelWorkbookHolder& operator=(const ExcelWorkbookHolder&) = delete;

    IDispatch* Workbook() const { return m_workbook; }
    void SetWorkbook(IDispatch* workbook) { m_workbook = workbook; }

private:
    IDispatch* m_workbook;
};
