#pragma once

// The drawer that writes a report into an Excel worksheet: live totals as formulas, the report's fonts and number
// formats, and a sheet per row range when the report outgrows one.

#include "include/host/core/notify.h"
#include "include/host/reports/excel_export.h"
#include "include/host/reports/report_draw.h"
#include "include/platform/excel/application.h"
#include "include/platform/excel/range.h"
#include "include/platform/excel/worksheet.h"
#include "src/reportdraw/binders/formula_binder.h"
#include "src/reportdraw/binders/formula_layout.h"
#include "src/reportdraw/lhexcel/block_buffer.h"
#include "src/reportdraw/lhexcel/cell_identity.h"
#include "src/reportdraw/lhexcel/page_header_text.h"
#include "src/reportdraw/lhexcel/update_binders.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CReportDrawExcel : public CReportDraw,
                         public CNotify<CNotifyUI>,
                         public CNotify<CNotifyDataAboutToCloseSystem>,
                         private ReportDraw::FormulaBinderOwner
{
public:
    CReportDrawExcel();
    ~CReportDrawExcel() override;

    // The report engine's operations.
    bool IsExcelDrawer() override { return true; }
    void InitializeReport() override;
    unsigned char InitializeHeader() override;
    void InitializeMainReport(LONG range) override;
    void InitializeColumnTitles() override;
    void InitializeRowTitles() override;
    void InitializeTwoTitles() override;
    void InitializeSummaryBody() override;
    void InitializeTransBody() override;
    void FinishHeader() override;
    void FinishColumnTitles(SHORT lines) override;
    void FinishTwoTitles(SHORT lines) override;
    void FinishRowTitles(LONG row) override;
    void FinishRowTitles() override;
    void FinishSummaryBody(LONG row) override;
    void FinishTransBody(LONG row) override;
    void FinishMainReport() override;
    unsigned char NeedsFormula() override { return m_formulasWanted; }
    void SetNeedsFormula(unsigned char wanted) override { m_formulasWanted = wanted != 0; }
    unsigned char NeedsFormulaForCashFlowForecast(LONG kind) override;
    void GetRowRange(LONG, LONG, LONG rowCount, LONG* firstRow) override;
    void GetColumnRange(LONG, LONG first, LONG last) override;
    unsigned char PrepareSummaryRowTitle(LONG row) override;
    unsigned char PrepareSummaryRow(LONG row, SHORT font) override;
    void PrepareTransLineRow(LONG row, LONG line, SHORT font) override;
    void PrepareBegBalTransRow(LONG row) override;
    void PrepareEndBalTransRow(LONG row, SHORT font) override;
    unsigned char PrepareTransRow(LONG row, LONG line, SHORT font) override;
    unsigned char AfterSummaryRow(LONG row, unsigned char last) override;
    unsigned char AfterTxRow(LONG row, LONG line) override;
    void AfterTwoTitlesColumn(SHORT columns) override;
    void BeforeTwoTitlesText(SHORT step) override;
    void BeforeTwoTitlesTextSpecialized(unsigned char keepStep, int) override;
    void SetFirstDataColumn(ULONG rowTitleColumns) override;
    unsigned char SetTotalNumOfDataColumns(ULONG columns) override;
    void DataColumnsExceedLimitMessage(ULONG columns) override;
    unsigned char ValidateTotalNumOfDataRows(ULONG) override { return 1; }
    void GetMaxTotalNumOfDataRows(ULONG* rows) override;
    void DataRowsExceedLimitMessage(ULONG rows) override;
    void SetHasCashFlowReport(unsigned char has) override { m_cashFlow = has != 0; }
    void SetPrefs(void* options) override;
    void PutHeaderText(const char* text, int style, int, LONG position, LONG line) override;
    void PutRowTitle(const char* text, int, int, LONG level, LONG row) override;
    void PutColumnTitle(const char* text, int, int, LONG column, SHORT line) override;
    void PutTwoTitlesText(const char* text, int, int, SHORT line) override;
    void PutCellMark(SHORT markKind, LONG column, LONG row) override;
    void PutDataText(const char* text, LONG column, LONG row) override;
    void PutDataCell(const char* text, SHORT style, int, CellDataType type, LONG column, LONG row) override;
    void PutFormulaCell(ReportCellFormulaType* description, char* text, SHORT, int style, CellDataType type,
                        LONG column, LONG row) override;
    void UnderlineColumnTitle(LONG column, LONG line) override;
    void UnderlineTwoTitles(SHORT line) override;
    void UnderlineCellDouble(LONG column, LONG row) override;
    void UnderlineCell(LONG column, LONG row) override;
    void FormatGrandTotalRow(LONG row) override;
    void SetFooterFormat(char* text, SHORT pageNumberStyle, unsigned char showPageNumber, unsigned char showText,
                         SHORT position) override;
    void SetNumberFormat(USHORT bits) override;
    void BeginBoldItalicCells() override { m_recordBoldItalic = true; }
    void EndBoldItalicCells() override { m_recordBoldItalic = false; }
    LONG ExportInstructionSheet() override;
    bool SaveExcelFile(bool close) override;
    LONG ShowExcel() override;
    unsigned char CreateAndSetActiveWorksheet(int range) override;
    void SetRowRangeLimit(int ranges) override;
    void SetNextRowRange() override;
    Util::TString<char> GetXaml(int, int, unsigned char*) override;
    /// The tips sheet of the template, in front of the workbook's first sheet.
    bool PutInstructionSheet();
    /// The template's hidden alert sheet, in front of the target worksheet.
    bool CopyAlertSheet();

    void OnNotify(CNotifyUI& notification) override;
    void OnNotify(CNotifyDataAboutToCloseSystem& notification) override;

    // What the export entry gives the drawer.
    void SetApplication(Xl::Application application) { m_application = std::move(application); }
    void SetWorkbook(Xl::Workbook workbook, bool suppliedByCaller);
    void SetWorksheetName(const std::string& name);
    void SetExcelAttached(bool attached) { m_excelAttached = attached; }
    const ExcelExportOptions* Options() const { return m_options.get(); }
    /// Shows the message of an export's failure code.
    static void ShowMessage(HRESULT code, const std::string& path, const std::string& worksheetName);
    /// The names of the data sheets in report order.
    const std::vector<std::string>& DataSheetNames() const { return m_dataSheetNames; }
    /// Whether drawing has failed or was cancelled; the host then neither saves nor shows the workbook.
    bool Failed() const { return m_failed || m_cancelled; }
    /// Settles the target worksheet before anything is drawn: a new sheet stays, a replaced one is emptied, and one
    /// that is updated is prepared for the new report. E_FAIL after a failure that has been shown.
    HRESULT PrepareWorksheet();
    /// Whether this export updates a worksheet exported before, keeping the user's work in it.
    bool InUpdate() const;
    /// Advances the working window; a cancel there throws the integer 1 when asked to, else gives false.
    bool OnUserCancel(bool throwOnCancel);

private:
    // The report's font sections that the drawer uses itself.
    static constexpr int kRowTitleFont = 1;
    static constexpr int kSummaryRowFont = 2;
    static constexpr int kGrandTotalFont = 3;
    static constexpr int kPageFooterFont = 8;
    static constexpr int kTransactionLineFont = 9;
    static constexpr int kBalanceRowFont = 1;
    static constexpr SHORT kNoFont = -1;
    /// Points that a data row is taller than its font's measure.
    static constexpr int32_t kRowHeightMargin = 7;
    /// The width of the narrow column between two data columns, or of an untitled first data column.
    static constexpr double kSpacerWidth = 1.5;
    /// The longest range text that Excel takes.
    static constexpr std::size_t kRangeTextChars = 255;
    static constexpr uint16_t kHeaderCentred = 1;
    static constexpr uint16_t kHeaderSideOnSheet = 2;
    /// The width of a narrow indent column of the row titles, in characters.
    static constexpr double kIndentColumnWidth = 2.25;

    bool Flag(uint32_t flag) const { return m_options && (m_options->flags & flag) != 0; }
    int32_t RowsPerSheet() const { return m_lastUsableRow - m_firstDataRow + 1; }
    int32_t SheetRowOf(LONG reportRow) const { return m_firstDataRow + SheetIndexOf(reportRow); }
    /// The row's index on its sheet: report rows run on from sheet to sheet.
    int32_t SheetIndexOf(LONG reportRow) const;
    /// The last sheet-relative index of the current row range.
    int32_t LastIndexOfRange() const { return static_cast<int32_t>(m_lastRow) - m_firstReportRowOfRange; }
    int32_t LastDataColumn() const { return SheetColumnOf(m_dataColumns); }
    int32_t SheetColumnOf(LONG reportColumn) const
    {
        return SpacedColumn(m_firstDataColumn - 1 + static_cast<int32_t>(reportColumn) +
                            UpdateColumnOffset(reportColumn));
    }
    /// Whether the data columns stand apart now: with space between columns asked for, in the parts of a new
    /// export that place data columns. An update keeps the columns where the earlier export put them.
    bool SpacesColumns() const { return m_columnSpacing && Flag(kExcelSpaceBetweenColumns) && !InUpdate(); }
    /// A sheet column as it stands when the data columns are spaced: each after the first moves right by the
    /// spacers before it.
    int32_t SpacedColumn(int32_t column) const
    {
        return column > m_firstDataColumn && SpacesColumns() ? 2 * column - m_firstDataColumn : column;
    }
    /// The narrow empty column after each data column but the last.
    void SetSpacerWidths();
    /// Hides the filter's arrows over the columns that hold no data column of the report.
    void HideSpacerArrows(const Xl::Range& filtered, int32_t firstColumn, int32_t lastColumn);
    Xl::Range Cell(int32_t column, int32_t row) const;
    /// Writes a text as it stands; `numberCell` says that the cell has a number format whatever its column.
    void WriteText(int32_t column, int32_t row, const std::string& text, bool numberCell = false);
    void CenterAcrossSelection(const Xl::Range& range);
    void WriteValue(int32_t column, int32_t row, const std::string& text, CellDataType type);
    void WriteFigure(int32_t column, int32_t row, double figure);
    void SetFontOf(const Xl::Range& range, int section);
    /// "Bold Italic", "Italic", "Bold" or "Regular", as the section's weight and slant make it.
    std::string FontStyleOf(int section) const;
    /// The number format of a data cell: its column's, set once per sheet, or its own when its kind differs.
    void SetTheNumberFormat(LONG column, int32_t index, CellDataType type);
    const char* FormatTextOf(CellDataType type) const;
    void BuildNumberFormats();
    void FormatColumnFonts();

    // Row sections and heights.
    void PrepareRowSection(int32_t index, int font);
    /// The range texts of a section's rows from the column on, without the spacers of spaced columns.
    std::vector<std::string> SectionRanges(int32_t firstColumn, int32_t firstRow, int32_t lastRow) const;
    void DoubleRowHeight(int32_t index, SHORT height);

    // Texts gathered into blocks.
    bool PutRowTitleToBlock(int32_t column, int32_t row, const std::string& text);
    void FlushRowTitleBlock();
    bool PutTextToBlock(LONG column, int32_t row, std::string_view text);
    /// Gathers a figure of a transaction body; false for a text that is no figure, or a cell outside the blocks.
    bool PutFigureToBlock(LONG column, int32_t row, std::string_view text, CellDataType type);
    /// Opens the blocks of texts and figures for the row, flushing those that cover other rows; false when no block
    /// can take the cell.
    bool OpenBodyBlocks(LONG column, int32_t row);
    /// Writes the gathered texts and figures, and closes their blocks.
    void FlushTextBlocks();
    void WriteFigureRun(const ReportDraw::FigureRun& run);
    /// Writes a run of gathered texts; when Excel refuses it as a whole, the trace names the `block` and each text is
    /// written on its own.
    void WriteBlockRun(int32_t firstSheetColumn, const ReportDraw::BlockRun& run, const char* block);
    void WriteBlockRunAtOnce(int32_t column, const ReportDraw::BlockRun& run);
    /// A cell written directly: a text or figure gathered for it earlier must not overwrite it.
    void ForgetBlockedText(int32_t column, int32_t row);

    // Layout at the finish.
    void FormatRowTitlesColumn();
    void FormatHeaderLayout();
    void SetAutoFitColumns();
    void SetAutoFilter();
    void FreezeTitlePanes();
    void UnderlineCurrentCell(int32_t column, int32_t row, int32_t lineStyle, int32_t weight);
    void InitPageSetup();
    /// Runs one step that talks to Excel; a failure is traced, and Excel's going away ends the drawing.
    void Guarded(const char* what, const std::function<void()>& step);
    /// Writes one cell of the report; a cell that Excel refuses ends the drawing, since the report would lack it.
    void GuardedCell(const char* what, const std::function<void()>& step);
    void OnExcelFailure(const char* what, HRESULT code);
    void OpenTargetSheet();
    Xl::Workbook AddWorkbookOfOneSheet();
    /// Adds the export's sheet to the workbook it opened; false, with the failure shown, when Excel refuses.
    bool AddSheetToOpenedWorkbook();
    /// Takes the existing sheet that the options chose; false, with the failure shown, when there is none.
    bool FetchChosenSheet();
    /// Closes, unsaved, a workbook that this export opened or made for itself.
    void CloseOpenedWorkbook();
    void NameDataSheet(int range);
    /// Notes, with the first sheet, whether the workbook holds data pages or the chosen sheet is the first of them.
    void NoteDataPages();
    /// Makes the earlier report's data page of that number, emptied, the target; false when there is none to take.
    bool ReuseDataPage(int range);
    /// Lays out a finished sheet: widths, fonts, gridlines, filter, page set-up.
    void FinishSheet(int32_t lastRow);
    /// Gives the row-title columns of a new sheet their font.
    void PrepareColumns();
    /// Takes down the "Starting Microsoft Excel" message that the start of the export left up.
    void CloseStartingMessage();
    /// The working window, opened once for the whole export.
    void OpenProgress(LONG rows);
    void CloseProgress();
    /// The working window of the finish's write-back, while the formats, formulas and names go into the sheet; a
    /// report that still has sheets to draw keeps the export's own window. Answers whether it opened one.
    bool OpenWriteBackProgress(int32_t lastRow);
    /// Moves the working window on; false once the user has cancelled it.
    bool ProgressGoesOn();
    /// The row where the column titles begin: below the header, or where the old ones stood in an update.
    int32_t FirstColumnTitleRow() const;
    /// Centres the two-titles texts again across their columns, after the title rows were centred as a whole.
    void CentreTwoTitles();
    /// Names the cell with its identity of this kind, when the report gives it one.
    void GiveCellName(int kind, int32_t column, int32_t row, uint8_t flag = 0, uint16_t discriminator = 0);
    void NoteDataCell(int32_t column, int32_t row);
    /// Leaves the report's definition and variables in the worksheet, for a later update and for the host.
    void WriteReportDefinition();
    void WriteProperties();
    /// Copies a sheet of the tips template in front of `before`, in place of a sheet of that name; false when the
    /// old sheet stays or the template or its sheet is missing.
    bool CopyTemplateSheet(std::string_view name, const std::function<Xl::Worksheet()>& before, Xl::Worksheet& copy);
    void AddPageHeaderText(int style, int section, const std::string& text);
    ReportDraw::PageFont PageFontOf(int section) const;

    // The update of a worksheet exported before.
    HRESULT PrepareUpdate();
    /// Makes the two copies of the old sheet; true when the one the user may compare with was made.
    bool PrepareWorkbook();
    /// Reads the old cell names into the binders and removes them.
    bool ReadExistingNames();
    /// Hands one old cell name to its binder; false leaves the name in place.
    bool ReadCellName(int kind, int64_t id, const std::string& reference);
    /// Replaces any sheet of that name with a copy of the target worksheet.
    bool CreateSheetCopy(const std::string& name, Xl::Worksheet& copy);
    /// Empties a sheet of cells, shapes and names.
    static void ClearWorksheet(const Xl::Worksheet& sheet);
    int32_t UpdateColumnOffset(LONG reportColumn) const;
    /// The id that a cell of this kind gets at this row; -1 when it gets none.
    int64_t UpdateCellId(int kind, int32_t row, uint8_t flag, uint16_t discriminator);
    bool KeepsSavedTitle(uint32_t axisType) const;
    // Each notes where its element is written, and gives the text to write: the old one where the user's stays.
    std::string UpdateHeaderText(int kind, int32_t column, int32_t row, const std::string& text);
    std::string UpdateColumnTitle(int32_t column, int32_t row, uint16_t line, const std::string& text,
                                  uint8_t flag = 0);
    std::string UpdateRowTitle(int32_t column, int32_t row, const std::string& text);
    void UpdateDataRow(int32_t row);
    /// Gives the old header cells, columns, rows and cell formats back at their new places.
    void WriteBackUpdate();

    // The user's formulas (user_formulas.cpp).
    Xl::Application FormulaApplication() const override;
    Xl::Worksheet TargetWorksheet() const override;
    Xl::Worksheet FormulaLogSheet() const override;
    Xl::Worksheet FormulaAlertSheet() const override;
    void PollCancel() override;
    const ReportDraw::FormulaLayout& Layout() const override;
    /// Names the report's own formulas and, in an update, puts the user's back; the second happens once.
    void WriteUserFormulas();
    /// Keeps the copy of the old sheet when the user asked for it or some formula could not come over as it was.
    void SettleBackupSheets();
    /// Gives the rows below the report the general format, except the user's formulas put back there.
    void ResetBelowReport(int32_t lastRow);
    /// The user's formulas, the copies of the old sheet and the rows below the report at the end of each sheet. A
    /// cancel or failure leaves the drawing failed, so that nothing is saved.
    void FinishUpdate(int32_t lastRow);
    void StopWriteBack(bool clearSheet);

    Xl::Application m_application;
    Xl::Workbook m_workbook;
    Xl::Worksheet m_worksheet;
    Xl::Worksheet m_tipsSheet;
    Xl::Worksheet m_alertSheet;
    std::unique_ptr<ExcelExportOptions> m_options;
    std::string m_worksheetName;
    std::vector<std::string> m_dataSheetNames;

    int32_t m_currentRow = 0;
    int32_t m_currentColumn = 0;
    int32_t m_lastHeaderRow = 0;
    int32_t m_rowTitleColumns = 0;
    int32_t m_firstDataColumn = 0;
    int32_t m_firstDataRow = 0;
    int32_t m_dataColumns = 0;
    int32_t m_firstColumnTitleRow = 0;
    int32_t m_columnTitleLines = 0;
    int32_t m_rangesToFinish = 0;
    int32_t m_firstReportRowOfRange = 0;
    int32_t m_lastUsableRow = 0;
    int32_t m_columnLimit = 0;
    int32_t m_widestRowTitle = 0;
    int32_t m_lastReportRow = -1;
    int32_t m_firstUntitledColumn = 0;
    int32_t m_headerTextWidth = 0;
    /// The columns that the next two-titles text spans, and the report column where it stands. Both count the
    /// report's columns, so that the text and its underline land where those columns stand on the sheet: spaced
    /// apart, or where an update found them.
    int32_t m_twoTitlesStep = 0;
    LONG m_twoTitlesColumn = 1;
    /// The ranges that the two-titles texts are centred across, in A1 form.
    std::vector<std::string> m_twoTitlesSpans;
    int32_t m_dataRowHeight = 0;
    std::array<int32_t, 3> m_headerLineHeights{};
    uint16_t m_headerFlags = 0;
    uint16_t m_numberFormatBits = 0;
    /// The number formats of amounts, integers, quantities and percentages, after the report's number-format bits,
    /// and of dates and durations, after the user's and the company's preferences.
    static constexpr std::size_t kNumberFormatKinds = 6;
    std::array<std::string, kNumberFormatKinds> m_numberFormats;
    struct ColumnFormat
    {
        CellDataType type = static_cast<CellDataType>(0);
        bool done = false;
    };
    /// Per data column, from 1: the kind of its first typed cell on the current sheet.
    std::vector<ColumnFormat> m_columnFormats;
    int32_t m_checkMarkColumn = 0;
    /// The part being drawn places data columns (the header, the titles, the body), so that space between columns
    /// applies to it; the row titles and the spacers themselves are placed without.
    bool m_columnSpacing = false;

    // The open row section: its first index and font section, or none.
    int32_t m_sectionStart = -1;
    int m_sectionFont = -1;
    int m_lastLineFont = -1;
    bool m_sectionFromColumnOne = false;
    bool m_balanceRow = false;
    bool m_doubleNextRow = false;
    bool m_underlineSet = false;
    bool m_strikeSet = false;

    bool m_blocksInUse = true;
    bool m_textBlocksMade = false;
    ReportDraw::CellBlock m_rowTitleBlock{ReportDraw::CellBlock::Runs::Across};
    ReportDraw::CellBlock m_textBlock{ReportDraw::CellBlock::Runs::PerColumn};
    ReportDraw::FigureBlock m_figureBlock{ReportDraw::FigureBlock::Runs::PerColumn};
    /// The sheet's row-title columns have their font.
    bool m_sheetPrepared = false;

    bool m_excelAttached = false;
    bool m_worksheetReady = false;
    bool m_suppliedWorkbook = false;
    /// The drawer made the workbook; it is saved under the options' path.
    bool m_madeWorkbook = false;
    bool m_formulasWanted = true;
    bool m_firstRangeNotStarted = true;
    bool m_severalRanges = false;
    /// Whether the workbook already held data pages when the first sheet was made, and whether the sheet chosen
    /// for the report is the first data page of an earlier one.
    bool m_workbookHasDataPages = false;
    bool m_chosenSheetIsFirstDataPage = false;
    bool m_rowLimitRead = false;
    bool m_cashFlow = false;
    bool m_rowHasPercent = false;
    bool m_tooLongNoticeShown = false;
    /// The last formula written adds up a range, so the report has totals to outline.
    bool m_lastFormulaWasSum = false;
    bool m_closeRequested = false;
    bool m_recordBoldItalic = false;
    bool m_failed = false;
    bool m_cancelled = false;
    /// The working window is up.
    bool m_exportRunning = false;
    std::vector<std::string> m_boldItalicRanges;
    /// The printed page header's left, centre and right texts, in the page set-up's codes.
    std::array<std::string, 3> m_pageHeader;
    ReportDraw::CLHDataIdentifier m_dataIdentifier;
    std::uint16_t m_metadataSize = 0;
    ReportDraw::CLhXlCellIdentifier m_dataRows{ReportDraw::kNameData};
    /// The binders of an update; none in any other export.
    std::unique_ptr<ReportDraw::UpdateBinders> m_update;
    mutable ReportDraw::BinderFormulaLayout m_formulaLayout;
    ReportDraw::CLhXlFormulaBinder m_formulaBinder{*this};
};
