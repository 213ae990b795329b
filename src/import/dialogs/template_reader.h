#pragma once

// Proves that a workbook is one of the formatted import templates and finds its fields: it opens the workbook in a
// hidden Excel of its own, reads the template's document properties, and answers the column of a defined name on
// the template's sheet.

#include "include/host/util/tstring.h"
#include "include/platform/excel/interfaces.h"
#include "src/frame/excelhelper/template_properties.h"

#include <cstdint>
#include <memory>

class ExcelTemplateReader
{
public:
    ExcelTemplateReader(const Util::TString<char>* fileName, const Util::TString<char>* sheetName);
    ~ExcelTemplateReader();
    ExcelTemplateReader(const ExcelTemplateReader&) = delete;
    ExcelTemplateReader& operator=(const ExcelTemplateReader&) = delete;

    std::int32_t OpenTemplate();
    std::int32_t SelectWorksheet();
    /// The column of the name counted from 0, or a negative result code.
    std::int32_t GetColumnForName(Util::TString<char> name);
    std::int32_t GetDataStartRow();
    std::int32_t GetTemplateType() const { return m_properties.templateType; }
    /// Whether the workbook declares a template type; `openResult` gets what opening it answered.
    bool IsTemplate(std::int32_t* openResult);
    void Close();

private:
    std::unique_ptr<Util::TString<char>> m_sheetName;
    std::unique_ptr<Util::TString<char>> m_fileName;
    TemplateProperties m_properties{0, {}, 0};
    Excel::_ApplicationPtr m_application;
    Excel::_WorkbookPtr m_workbook;
    Excel::_WorksheetPtr m_worksheet;
};
