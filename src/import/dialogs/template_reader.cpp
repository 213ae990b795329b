/*
 * Reads a template through a hidden Excel that starts on the first request, not in the
 * constructor. OpenTemplate loads the workbook and its properties, SelectWorksheet builds on it,
 * and GetColumnForName builds on that, so a caller may start with any of them. The properties stay
 * cached until Close, which resets them together with the Excel pointers; a request after Close
 * opens the file again.
 */
#include "src/import/dialogs/template_reader.h"

#include "include/host/util/ops.h"
#include "src/frame/excelhelper/automation.h"
#include "src/frame/excelhelper/excel_helper.h"
#include "src/frame/excelhelper/excel_instances.h"
#include "src/import/dialogs/template_writer.h"

using namespace ExcelAutomation;

namespace
{

constexpr HRESULT kCannotOpenFile = static_cast<HRESULT>(0x800A03EC);
constexpr HRESULT kBadIndex = static_cast<HRESULT>(0x8002000B);
constexpr SHORT kTemplateTypeMissing = 0;

bool IsTemplateType(int32_t type)
{
    // Type 0, which Close puts back, lies outside the range, so a closed reader or one that failed
    // to open is no template.
    return type >= 1 && type <= 3;
}

std::string TextOf(const std::unique_ptr<Util::TString<char>>& text)
{
    return text ? std::string(text->c_str()) : std::string();
}

} // namespace

ExcelTemplateReader::ExcelTemplateReader(const Util::TString<char>* fileName, const Util::TString<char>* sheetName)
{
    if (fileName != nullptr)
        m_fileName = std::make_unique<Util::TString<char>>(*fileName);
    else
        Util::Ops::Verify(false, "false");
    if (sheetName != nullptr)
        m_sheetName = std::make_unique<Util::TString<char>>(*sheetName);
}

ExcelTemplateReader::~ExcelTemplateReader()
{
    Close();
}

// Success says only that the workbook opened. One without a template type stays open and also
// answers success, so that IsTemplate can tell "cannot be opened" from "is no template".
std::int32_t ExcelTemplateReader::OpenTemplate()
{
    if (!m_application && !GetNewInstanceExcelApplication(m_application))
        return TemplateResult::kNoExcel;
    try
    {
        const Xl::Application app = As<Xl::Application>(m_application);
        app.SetVisible(false);
        m_workbook = app.Workbooks().Open(TextOf(m_fileName)).As<Excel::_Workbook>();
        ExcelHelper::ReadTemplateProperties(m_workbook, m_properties, kTemplateTypeMissing);
        if (IsTemplateType(m_properties.templateType))
            ExcelHelper::SetLedgerhawkContext(m_application);
        return TemplateResult::kSuccess;
    }
    catch (const _com_error& error)
    {
        Close();
        return error.Error() == kCannotOpenFile ? TemplateResult::kCannotOpen : TemplateResult::kFailed;
    }
}

std::int32_t ExcelTemplateReader::SelectWorksheet()
{
    if (!m_application || !m_workbook)
        if (const std::int32_t opened = OpenTemplate(); opened != TemplateResult::kSuccess)
            return opened;
    try
    {
        m_worksheet = As<Xl::Workbook>(m_workbook).Worksheets().Item(TextOf(m_sheetName)).As<Excel::_Worksheet>();
        ExcelHelper::ReadTemplateProperties(m_workbook, m_properties, kTemplateTypeMissing);
        return TemplateResult::kSuccess;
    }
    catch (const _com_error& error)
    {
        // Only a bad index means that the sheet isn't there; other automation errors become the
        // general failure. The workbook stays open in both cases.
        return error.Error() == kBadIndex ? TemplateResult::kNoSuchSheet : TemplateResult::kFailed;
    }
}

std::int32_t ExcelTemplateReader::GetColumnForName(Util::TString<char> name)
{
    if (const std::int32_t selected = SelectWorksheet(); selected != TemplateResult::kSuccess)
        return selected;
    try
    {
        // Excel counts columns from 1 and the mapping from 0: a name on column C gives 3 - 1 = 2.
        return As<Xl::Worksheet>(m_worksheet).Range(name.c_str()).Column() - 1;
    }
    catch (const _com_error&)
    {
        return TemplateResult::kNameNotResolved; // the name was deleted: the template has been changed
    }
}

std::int32_t ExcelTemplateReader::GetDataStartRow()
{
    std::int32_t opened = TemplateResult::kSuccess;
    if (!m_workbook)
        opened = OpenTemplate();
    // Without a template type the answer is the opening result instead of a row, so a caller has
    // to bring it into range before using it as one; RunImport raises anything below 1 to 1.
    return m_properties.templateType != 0 ? m_properties.dataStartRow : opened;
}

bool ExcelTemplateReader::IsTemplate(std::int32_t* openResult)
{
    const std::int32_t opened = m_workbook ? TemplateResult::kSuccess : OpenTemplate();
    if (openResult != nullptr)
        *openResult = opened;
    return IsTemplateType(m_properties.templateType);
}

void ExcelTemplateReader::Close()
{
    // The workbook's close and Excel's quit are tried each on its own, so that no hidden Excel is left running.
    if (m_workbook)
        try
        {
            // False closes without saving and without a question, which nobody could answer in a
            // hidden Excel.
            As<Xl::Workbook>(m_workbook).Close(false);
        }
        catch (const _com_error& error)
        {
            Failure()("Could not close the template workbook. HRESULT error-- %s", error.ErrorMessage());
        }
    if (m_application)
        try
        {
            As<Xl::Application>(m_application).Quit();
        }
        catch (const _com_error& error)
        {
            Failure()("Could not quit the template's Excel. HRESULT error-- %s", error.ErrorMessage());
        }
    m_application = nullptr;
    m_workbook = nullptr;
    m_worksheet = nullptr;
    // The cached type goes with the workbook; otherwise IsTemplate would still answer for a file
    // that is no longer open.
    m_properties.templateType = 0;
    m_properties.dataStartRow = 0;
}
