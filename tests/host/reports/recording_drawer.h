#pragma once

// A drawer that writes down what the engine asks of it, and splits rows into sheets as the workbook drawer does.

#include "include/host/reports/report_draw.h"

#include <string>
#include <vector>

namespace Testing
{

class RecordingDrawer : public CReportDraw
{
public:
    std::vector<std::string> calls;
    std::vector<std::string> formulas;
    ULONG sheetRows = 65536;
    LONG stopAfterRow = -1;
    unsigned char wantsFormulas = 0;

    bool IsExcelDrawer() override { return true; }
    void SetPrefs(void*) override { Note("SetPrefs"); }
    void InitializeReport() override { Note("InitializeReport"); }
    unsigned char InitializeHeader() override { return Note("InitializeHeader"), 1; }
    void InitializeMainReport(LONG range) override { Note("InitializeMainReport " + std::to_string(range)); }
    void InitializeColumnTitles() override { Note("InitializeColumnTitles"); }
    void InitializeRowTitles() override { Note("InitializeRowTitles"); }
    void InitializeSummaryBody() override { Note("InitializeSummaryBody"); }
    void InitializeTransBody() override { Note("InitializeTransBody"); }
    void FinishHeader() override { Note("FinishHeader"); }
    void FinishColumnTitles(SHORT lines) override { Note("FinishColumnTitles " + std::to_string(lines)); }
    void FinishRowTitles(LONG row) override { Note("FinishRowTitles " + std::to_string(row)); }
    void FinishSummaryBody(LONG row) override { Note("FinishSummaryBody " + std::to_string(row)); }
    void FinishTransBody(LONG row) override { Note("FinishTransBody " + std::to_string(row)); }
    void FinishMainReport() override { Note("FinishMainReport"); }
    unsigned char NeedsFormula() override { return wantsFormulas; }
    void GetMaxTotalNumOfDataRows(ULONG* rows) override { Note("GetMaxTotalNumOfDataRows"), *rows = sheetRows; }
    void SetFirstDataColumn(ULONG titles) override
    {
        Note("SetFirstDataColumn " + std::to_string(titles));
        m_firstDataRow = 5;
    }
    unsigned char SetTotalNumOfDataColumns(ULONG columns) override
    {
        return Note("SetTotalNumOfDataColumns " + std::to_string(columns)), 1;
    }
    void DataColumnsExceedLimitMessage(ULONG columns) override
    {
        Note("DataColumnsExceedLimitMessage " + std::to_string(columns));
    }
    unsigned char ValidateTotalNumOfDataRows(ULONG rows) override
    {
        return Note("ValidateTotalNumOfDataRows " + std::to_string(rows)), 1;
    }
    void SetHasCashFlowReport(unsigned char) override { Note("SetHasCashFlowReport"); }
    void SetRowRangeLimit(int ranges) override { Note("SetRowRangeLimit " + std::to_string(ranges)); }
    void SetNextRowRange() override
    {
        Note("SetNextRowRange");
        m_firstRow = m_started ? m_lastRow + 1 : 0;
        m_started = true;
    }
    unsigned char CreateAndSetActiveWorksheet(int range) override
    {
        return Note("CreateAndSetActiveWorksheet " + std::to_string(range)), 1;
    }
    void GetRowRange(LONG, LONG, LONG rowCount, LONG* firstRow) override
    {
        *firstRow = m_firstRow;
        m_lastRow = std::min<LONG>(m_firstRow + static_cast<LONG>(sheetRows) - m_firstDataRow, rowCount - 1);
        Note("GetRowRange " + std::to_string(m_firstRow) + "-" + std::to_string(m_lastRow));
    }
    void GetColumnRange(LONG, LONG first, LONG last) override
    {
        m_firstColumn = 0;
        m_lastColumn = last < 1 ? first : last;
        Note("GetColumnRange");
    }
    void PutHeaderText(const char* text, int, int, LONG position, LONG line) override
    {
        Note("PutHeaderText " + std::to_string(position) + "," + std::to_string(line) + " " + text);
    }
    void SetFooterFormat(char*, SHORT, unsigned char, unsigned char, SHORT) override { Note("SetFooterFormat"); }
    void PutRowTitle(const char* text, int, int, LONG level, LONG row) override
    {
        Note("PutRowTitle " + std::to_string(row) + " " + std::to_string(level) + " " + text);
    }
    void PutColumnTitle(const char* text, int, int, LONG column, SHORT line) override
    {
        Note(std::string("PutColumnTitle ") + std::to_string(column) + " " + (text ? text : "(null)") +
             (line != 0 ? " on " + std::to_string(line) : ""));
    }
    void InitializeTwoTitles() override { Note("InitializeTwoTitles"); }
    void BeforeTwoTitlesText(SHORT step) override { Note("BeforeTwoTitlesText " + std::to_string(step)); }
    void PutTwoTitlesText(const char* text, int, int, SHORT line) override
    {
        Note(std::string("PutTwoTitlesText ") + text + " on " + std::to_string(line) + " at " +
             std::to_string(m_reportData ? m_reportData->columnNumber : 0));
    }
    void UnderlineTwoTitles(SHORT line) override { Note("UnderlineTwoTitles " + std::to_string(line)); }
    void AfterTwoTitlesColumn(SHORT columns) override { Note("AfterTwoTitlesColumn " + std::to_string(columns)); }
    void FinishTwoTitles(SHORT lines) override { Note("FinishTwoTitles " + std::to_string(lines)); }
    void PutCellMark(SHORT, LONG, LONG) override {}
    void PutDataText(const char*, LONG, LONG) override {}
    void PutDataCell(const char* text, SHORT, int, CellDataType type, LONG column, LONG row) override
    {
        Note("PutDataCell " + std::to_string(row) + "," + std::to_string(column) + " " + std::to_string(type) + " " +
             text);
    }
    void PutFormulaCell(ReportCellFormulaType* formula, char* text, SHORT, int, CellDataType, LONG column,
                        LONG row) override
    {
        std::string parts = std::to_string(row) + "," + std::to_string(column) + " " + text + " =";
        for (const FormulaComponentType* part = formula->first; part; part = part->next)
            parts += std::string(part->signGroup == formula->signGroup ? " +" : " -") + std::to_string(part->row) +
                     "," + std::to_string(part->column) + "/" + std::to_string(part->op);
        formulas.push_back(parts + (formula->vertical ? " down" : " across"));
        Note("PutFormulaCell " + std::to_string(row) + "," + std::to_string(column));
    }
    unsigned char PrepareSummaryRow(LONG row, SHORT) override
    {
        return Note("PrepareSummaryRow " + std::to_string(row)), 1;
    }
    unsigned char AfterSummaryRow(LONG row, unsigned char progress) override
    {
        Note("AfterSummaryRow " + std::to_string(row) + (progress ? " progress" : ""));
        return row == stopAfterRow ? 0 : 1;
    }
    unsigned char PrepareTransRow(LONG row, LONG, SHORT) override
    {
        return Note("PrepareTransRow " + std::to_string(row)), 1;
    }
    unsigned char AfterTxRow(LONG row, LONG) override
    {
        Note("AfterTxRow " + std::to_string(row));
        return row == stopAfterRow ? 0 : 1;
    }
    void UnderlineCellDouble(LONG, LONG) override {}
    void UnderlineCell(LONG, LONG) override {}
    void BeginBoldItalicCells() override {}
    void EndBoldItalicCells() override {}
    Util::TString<char> GetXaml(int, int, unsigned char*) override { return {}; }

    /// The calls whose names start so, in their order.
    std::vector<std::string> Calls(const std::string& start) const
    {
        std::vector<std::string> chosen;
        for (const std::string& call : calls)
            if (call.rfind(start, 0) == 0)
                chosen.push_back(call);
        return chosen;
    }

private:
    void Note(const std::string& call) { calls.push_back(call); }

    LONG m_firstRow = 0;
    LONG m_firstDataRow = 5;
    bool m_started = false;
};

} // namespace Testing
