/*
 * Couples a long set of drawing calls with a small shared state. The report, the row and column
 * records, the fonts and the progress message come in through non-virtual setters, and a derived
 * drawer reads them from protected members while it answers the virtual calls. Answers go back as
 * return values, through out pointers, or through the range members that the public accessors
 * expose. The record pointers start as null, so the setters must run before any drawing that reads
 * them.
 */
#pragma once

// The drawer through which the report engine draws every report. The engine calls the operations in its own order
// (initialise, header, column and row titles, each row and cell, totals, finish); a drawer turns them into its own
// output. The operations every drawer must supply are pure; the others have the engine's own default, which keeps
// nothing and draws nothing.

#include <array>
#include <cstdint>

#include "include/host/reports/report.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/fonts.h"
#include "include/platform/windows/types.h"

/// A data cell's kind.
enum CellDataType : std::int32_t
{
    // The kinds start at 1, so a zeroed value matches none of them.
    kCellAmount = 1,
    kCellInteger = 2,
    kCellDate = 3,
    kCellDateTime = 4,
    kCellText = 5,
    kCellPercent = 6,
    kCellQuantity = 7,
    kCellDuration = 8,
};

/// Where a header element stands.
inline constexpr int kHeaderStyleLeft = 2088;
inline constexpr int kHeaderStyleCentre = 2089;
inline constexpr int kHeaderStyleRight = 2090;

/// One of the report's numbered fonts.
struct ReportFontSection
{
    LOGFONT font{};
    /// The average character width, for width estimates.
    std::uint8_t charWidth = 0;
    COLORREF colour = 0;
};

// Sizes m_fonts and the arrays that StoreFonts and SetColors take, so valid section indexes are 0
// to 11.
inline constexpr int kReportFontSections = 12;

class CReportDraw
{
public:
    CReportDraw() = default;
    // A copy would share the raw report and progress pointers, and two drawers could then both
    // close the one progress message.
    CReportDraw(const CReportDraw&) = delete;
    CReportDraw& operator=(const CReportDraw&) = delete;

    // Virtual, so that deleting a drawer through a CReportDraw pointer also runs the derived
    // destructor.
    virtual ~CReportDraw() = default;
    virtual bool IsExcelDrawer() = 0;
    virtual void InitializeReport() {}
    virtual unsigned char InitializeHeader() { return 1; }
    virtual void InitializeMainReport(LONG) {}
    virtual void InitializeColumnTitles() {}
    virtual void InitializeRowTitles() {}
    virtual void InitializeTwoTitles() {}
    virtual void InitializeSummaryBody() {}
    virtual void InitializeTransBody() {}
    virtual void FinishHeader() {}
    virtual void FinishColumnTitles(SHORT) {}
    virtual void FinishTwoTitles(SHORT) {}
    // Overriding just one of the two FinishRowTitles overloads hides the other for calls made
    // through the derived type; calls through CReportDraw still reach both.
    virtual void FinishRowTitles(LONG) {}
    virtual void FinishRowTitles() {}
    virtual void FinishSummaryBody(LONG) {}
    virtual void FinishTransBody(LONG) {}
    virtual void FinishMainReport() {}
    // The default setter below drops its argument, so this keeps answering 0 even after
    // SetNeedsFormula(1). A drawer that wants the value remembered overrides both.
    virtual unsigned char NeedsFormula() { return 0; }
    virtual void SetNeedsFormula(unsigned char) {}
    virtual unsigned char NeedsFormulaForCashFlowForecast(LONG) { return 0; }
    virtual void GetRowRange(LONG, LONG, LONG rowCount, LONG* firstRow) = 0;
    // Takes its bounds by value and returns nothing, so a drawer that settles on another range can
    // show it through m_firstColumn and m_lastColumn.
    virtual void GetColumnRange(LONG, LONG first, LONG last) = 0;
    // Unlike the other defaults, this pair keeps state: the format last set comes back, or 0
    // before any was set. SetNumberFormat further down is a separate operation, and its default
    // doesn't touch this value.
    virtual USHORT GetNumFormat() { return m_numFormat; }
    virtual void SetNumFormat(USHORT format) { m_numFormat = format; }
    virtual void PreColumnTitles(LONG, LONG) {}
    virtual unsigned char PrepareSummaryRowTitle(LONG) { return 1; }
    virtual unsigned char PrepareSummaryRow(LONG, SHORT) { return 1; }
    virtual void PrepareTransLineRow(LONG, LONG, SHORT) {}
    virtual void PrepareBegBalTransRow(LONG) {}
    virtual void PrepareEndBalTransRow(LONG, SHORT) {}
    virtual unsigned char PrepareTransRow(LONG, LONG, SHORT) { return 1; }
    virtual void AfterTwoTitlesColumn(SHORT) {}
    virtual void AfterColumnTitle(SHORT) {}
    virtual void AfterColumnInRow(LONG) {}
    virtual unsigned char AfterSummaryRow(LONG, unsigned char) { return 1; }
    virtual unsigned char AfterTxRow(LONG, LONG) { return 1; }
    virtual void AfterTranslineColumnInRow(LONG, LONG) {}
    virtual void FormatSmryNumberCell(LONG, LONG, SHORT) {}
    virtual void FormatGrandTotalRow(LONG) {}
    virtual void AfterTransDataCell(SHORT) {}
    virtual void AfterTransTotalTitle() {}
    virtual void BeforeTwoTitlesText(SHORT) {}
    virtual void BeforeTwoTitlesTextSpecialized(unsigned char, int) {}
    virtual void BeforeColumnTitleSpecialized() {}
    virtual void BeforeTransTotalTitle(const char*, LONG) {}
    virtual void BeforeTranslineCell(LONG, LONG) {}
    virtual void FixFirstTotalStartsAt(unsigned char) {}
    virtual void SetFirstDataColumn(ULONG) {}
    virtual unsigned char SetTotalNumOfDataColumns(ULONG) { return 1; }
    virtual void DataColumnsExceedLimitMessage(ULONG) {}
    virtual unsigned char ValidateTotalNumOfDataRows(ULONG) { return 1; }
    // The default leaves the pointed-to value as it was, so a caller must initialise it before the
    // call.
    virtual void GetMaxTotalNumOfDataRows(ULONG*) {}
    virtual void DataRowsExceedLimitMessage(ULONG) {}
    virtual void SetHasCashFlowReport(unsigned char) {}
    virtual void SetPrefs(void*) {}
    virtual void PutHeaderText(const char* text, int style, int unused, LONG position, LONG line) = 0;
    virtual void PutSnapshot() {}
    virtual void PutRowTitle(const char* text, int unused1, int unused2, LONG level, LONG row) = 0;
    virtual void PutColumnTitle(const char* text, int unused1, int unused2, LONG column, SHORT line) = 0;
    virtual void PutTwoTitlesText(const char* text, int unused1, int unused2, SHORT line) = 0;
    virtual void PutCellMark(SHORT markKind, LONG column, LONG row) = 0;
    virtual void PutDataText(const char* text, LONG column, LONG row) = 0;
    virtual void PutDataCell(const char* text, SHORT style, int unused, CellDataType type, LONG column, LONG row) = 0;
    // The default drops the text along with the formula and doesn't fall back to PutDataCell, so a
    // drawer that asks for formulas must override this or the cell stays undrawn.
    virtual void PutFormulaCell(ReportCellFormulaType*, char*, SHORT, int, CellDataType, LONG, LONG) {}
    virtual void SelectSummaryCell(LONG, LONG) {}
    virtual void SelectRowTitleCells(LONG, LONG) {}
    virtual void UnderlineColumnTitle(LONG, LONG) {}
    virtual void UnderlineCellDouble(LONG column, LONG row) = 0;
    virtual void UnderlineTwoTitles(SHORT) {}
    virtual void UnderlineCell(LONG column, LONG row) = 0;
    virtual void SetTheRedFlag(unsigned char) {}
    virtual void SetFooterFormat(char*, SHORT, unsigned char, unsigned char, SHORT) {}
    virtual void SetNumberFormat(USHORT) {}
    virtual unsigned char CacheRows() { return 0; }
    // Neither this nor EndBoldItalicCells names a cell, so a drawer has to remember the state
    // between the two calls.
    virtual void BeginBoldItalicCells() = 0;
    virtual void EndBoldItalicCells() = 0;
    virtual void PrepareSmryTransCol(SHORT, LONG, LONG) {}
    virtual void PutRowSeperator(LONG) {}
    virtual void PutVerticalLine(RECT) {}
    // The rectangle is passed by reference, unlike the one of PutVerticalLine, so an override can
    // change the caller's copy.
    virtual void DrawFootnoteReference(LONG, LONG, RECT&, int) {}
    virtual void DrawVisualCue(LONG, LONG) {}
    virtual LONG ExportInstructionSheet() { return 0; }
    virtual bool SaveExcelFile(bool) { return false; }
    virtual LONG ShowExcel() { return 0; }
    virtual unsigned char CreateAndSetActiveWorksheet(int) { return 0; }
    virtual void SetRowRangeLimit(int) {}
    virtual void SetNextRowRange() {}
    // Holds a place among the virtual functions. Removing it would shift the slots of those
    // declared after it, up to GetXaml, and break callers built with the old order.
    virtual void ReservedOperation() {}
    virtual void DrawRowBackground(LONG) {}
    virtual void DrawColumnTitleBackground() {}
    virtual void DrawSearchRowBackground(LONG) {}
    virtual void DrawCollapseExpand(bool, LONG) {}
    virtual Util::TString<char> GetXaml(int, int, unsigned char*) = 0;

    /// Keeps the report's fonts, with their character widths and colours.
    void StoreFonts(const std::array<ReportFontSection, kReportFontSections>& fonts) { m_fonts = fonts; }
    /// Keeps the colours of the report's fonts.
    void SetColors(const std::array<COLORREF, kReportFontSections>& colours)
    {
        // Changes the colours alone and keeps each font and width. StoreFonts replaces whole
        // sections, so it has to come first: if section 3 is coloured here and StoreFonts then
        // brings colour 0, the section ends with 0.
        for (int i = 0; i < kReportFontSections; ++i)
            m_fonts[i].colour = colours[i];
    }
    /// The engine gives the drawer the report it draws, and the records of the row and column position being drawn.
    void SetReport(CReport* report) { m_report = report; }
    // Only the pointer is kept, so the record must outlive its use by the drawer; changes made to
    // it in place are seen without another call.
    void SetRowData(const ReportRowRecord* row) { m_rowData = row; }
    void SetReportData(const ReportDataRecord* data) { m_reportData = data; }
    void SetProgress(void* progress) { m_progress = progress; }
    void SetHasRowTitleArea(bool has) { m_hasRowTitleArea = has; }
    void SetDateFormatIndex(SHORT index) { m_dateFormatIndex = index; }

    // The class has no setters for these three, so they read 0 until a derived drawer changes the
    // members. The first row has no accessor; it goes back through the firstRow pointer of
    // GetRowRange.
    LONG FirstColumn() const { return m_firstColumn; }
    LONG LastColumn() const { return m_lastColumn; }
    LONG LastRow() const { return m_lastRow; }

protected:
    /// The current row range, as the engine and the drawer share it.
    LONG m_firstColumn = 0;
    LONG m_lastColumn = 0;
    LONG m_lastRow = 0;
    SHORT m_dateFormatIndex = 0;
    USHORT m_numFormat = 0;
    // Zeroed until StoreFonts runs, so a width estimate made earlier would work with a character
    // width of 0.
    std::array<ReportFontSection, kReportFontSections> m_fonts{};
    /// The host's progress message of the export; the drawer that receives it closes it.
    void* m_progress = nullptr;
    bool m_hasRowTitleArea = false;
    // SetProgress doesn't touch this flag; it stays false until a derived drawer changes it.
    bool m_progressOpen = false;
    CReport* m_report = nullptr;
    const ReportRowRecord* m_rowData = nullptr;
    const ReportDataRecord* m_reportData = nullptr;
};
