#pragma once

// One worksheet of a workbook, read through an Excel of the reader's own: a hidden instance that opens the private
// copy, hands out the used range a row at a time, and quits when the reader closes.

#include "include/platform/excel/application.h"
#include "include/platform/excel/interfaces.h"
#include "src/import/engine/import_data_reader.h"

#include <optional>

class ImportExcelDataReader final : public ImportDataReader
{
public:
    ImportExcelDataReader(const Util::TString<char>* fileName, ImportErrorMgr* errors);
    ~ImportExcelDataReader() override;

    Util::Status SetSheetName(const Util::TString<char>* sheet) override;
    Util::Status GetSheetList(std::vector<std::string>** sheets) override;
    Util::Status Open() override;
    Util::Status ReadNextRecord(std::uint32_t* count) override;
    Util::Status ReadHeader(std::uint32_t* count) override;
    void Close() override;
    std::uint32_t GetRecordCount() override;

    /// In template mode, Open keeps the preset first data row and introduces the module to the template's macros.
    void SetTemplateMode(bool templateMode) { m_templateMode = templateMode; }

private:
    std::uint16_t OpenWorkbook(const std::string& path);
    void CloseWorkbook();
    void ComputeUsedRange();
    /// One row of the used range as a two-dimensional array; 0 or an import error id.
    std::uint16_t ReadRowArray(std::int32_t row, std::int32_t columns, _variant_t& values);
    int ConvertRowArray(const _variant_t& values, bool defaultNames, std::int32_t count);
    std::string CellText(std::int32_t row, std::int32_t column);

    bool m_templateMode = false;
    std::optional<std::string> m_sheetName;
    Excel::_ApplicationPtr m_app;
    Xl::Workbook m_workbook;
    Xl::Worksheet m_worksheet;
    std::int32_t m_columnCount = -1;
    bool m_open = false;
    std::int32_t m_recordCount = -1;
};
