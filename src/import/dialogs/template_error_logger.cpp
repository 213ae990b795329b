#include "src/import/dialogs/template_error_logger.h"

#include "include/host/forms/messages.h"
#include "include/host/util/ops.h"
#include "include/platform/com/variant_t.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/template_writer.h"
#include "src/import/engine/import_mapping.h"
#include "src/import/engine/import_record.h"
#include "src/import/engine/import_types.h"

#include <memory>
#include <string>

namespace
{

/// The codes that the template's value macro takes: the values of a record with field errors, and of any other.
constexpr LONG kValueOfFailedRecord = 3;
constexpr LONG kValueOfLoggedRecord = 1;
constexpr SHORT kTemplateImportTable = 1708;
constexpr SHORT kRowsLostText = 8;
constexpr const char* kFieldSeparator = " | ";

void TrimEnd(std::string& text, std::string_view characters)
{
    const std::size_t last = text.find_last_not_of(characters);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

} // namespace

ExcelErrorLogger::ExcelErrorLogger(ExcelWriter* writer) : m_writer(writer)
{
    m_firstRow = m_nextRow = writer != nullptr ? writer->GetDataStartRow() : TemplateResult::kFailed;
}

bool ExcelErrorLogger::InitializeErrorLog(ImportMapping* mapping, char)
{
    if (!Util::Ops::Verify(mapping != nullptr, "pMappingObj!= NULL"))
        return false;
    m_names.clear();
    std::unique_ptr<ImportType> type;
    if (ImportType::CreateImportType(mapping->GetImportType(), &type).Failed() || !type)
        return true;
    bool allFound = true;
    for (ImportMappingFld* field = mapping->GetFirstMappingFld(); field != nullptr;
         field = mapping->GetNextMappingFld())
    {
        if (const ImportField* known = type->GetFieldById(field->GetFieldId()))
            m_names.push_back(known->GetName());
        else
            allFound = false;
    }
    return allFound;
}

bool ExcelErrorLogger::WriteLine(Util::TString<char>* text)
{
    if (m_writer == nullptr || m_writer->SetConsolidatedErrorText(text, m_nextRow) != TemplateResult::kSuccess)
        RowLost();
    ++m_nextRow;
    return true;
}

bool ExcelErrorLogger::WriteRecordError(ImportRecord* record, bool partiallyImported,
                                        const Util::TString<char>* extraText)
{
    if (record == nullptr)
        return false;
    std::string errors;
    std::size_t index = 0;
    const bool hasErrors = record->HasErrors();
    bool written = m_writer != nullptr;
    for (ImportFieldData* field = record->GetFirstField(); field != nullptr; field = record->GetNextField(), ++index)
    {
        field->ReplaceLineBreaks();
        const _variant_t value(field->GetValue().c_str());
        Util::TString<char> message;
        if (hasErrors)
        {
            const Util::Status status = field->GetStatus();
            if (status.Failed())
            {
                if (index < m_names.size())
                    errors += m_names[index].c_str();
                errors += ": " + status.Text() + kFieldSeparator;
                message = status.Text().c_str();
            }
        }
        const LONG code = hasErrors ? kValueOfFailedRecord : kValueOfLoggedRecord;
        if (written &&
            m_writer->SetValue(m_nextRow, field->GetColumn() + 1, &value, code, &message) != TemplateResult::kSuccess)
            written = false;
    }
    std::string text = hasErrors ? errors : std::string();
    if (extraText != nullptr)
        text += extraText->c_str();
    TrimEnd(text, " \t\r\n");
    TrimEnd(text, "|");
    TrimEnd(text, " \t\r\n");
    text += partiallyImported ? "Partially Imported" : "Not Imported";
    text += '"';
    const Util::TString<char> consolidated(text.c_str());
    if (written && m_writer->SetConsolidatedErrorText(&consolidated, m_nextRow) != TemplateResult::kSuccess)
        written = false;
    if (!written)
        RowLost();
    ++m_nextRow;
    return true;
}

void ExcelErrorLogger::RowLost()
{
    if (m_rowsLost++ == 0)
        WarnMsgO(0, Util::SourceContext(), GetModuleInstance(), kTemplateImportTable, kRowsLostText, false);
}
