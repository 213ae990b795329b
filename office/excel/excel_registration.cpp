#include "office/excel/excel_registration.h"

#include "include/platform/excel/text_box_text.h"
#include "office/excel/application.h"
#include "office/excel/macros/import_template_macros.h"
#include "office/excel/text_box_text.h"
#include "office/excel/workbook.h"
#include "office/package/file_kind.h"
#include "office/package/package.h"
#include "office/package/package_error.h"

namespace OfficeServers
{

namespace
{

constexpr const char* kWorkbookProgId = "Excel.Sheet";
constexpr const char* kWorkbookVersionedProgId = "Excel.Sheet.12";
constexpr const char* kTextBoxTextProgId = "TextBoxText.Server";
constexpr std::string_view kWorkbookPart = "/xl/workbook.xml";

/// Whether the file holds a workbook: a binary one, or a package with a workbook part (under any name).
bool HoldsWorkbook(const std::filesystem::path& file)
{
    switch (Office::SniffFileKind(file))
    {
    case Office::FileKind::CompoundFile:
        return true;
    case Office::FileKind::ZipPackage:
        try
        {
            return Office::Package::Open(file).Has(kWorkbookPart);
        }
        catch (const Office::PackageError&)
        {
            // A damaged package is still offered to the workbook class, which reports it when it loads the file.
            return true;
        }
    default:
        return false;
    }
}

} // namespace

ExcelRegistration::ExcelRegistration()
{
    ExcelServer::ImportTemplateMacros::Register();
    m_classes.emplace_back(
        Com::ClassDescription{
            Excel::kApplicationClass, Excel::kApplicationVersionedProgId, Excel::kApplicationProgId, {}},
        Com::MakeClassFactory([] {
            return IUnknownPtr(
                static_cast<Excel::_Application*>(Com::Make<ExcelServer::Application>().GetInterfacePtr()));
        }));
    m_classes.emplace_back(
        Com::ClassDescription{Excel::kWorkbookClass, kWorkbookVersionedProgId, kWorkbookProgId, HoldsWorkbook},
        Com::MakeClassFactory([] {
            return IUnknownPtr(static_cast<Excel::_Workbook*>(Com::Make<ExcelServer::Workbook>().GetInterfacePtr()));
        }));
    m_classes.emplace_back(
        Com::ClassDescription{Excel::CLSID_TextBoxText, {}, kTextBoxTextProgId, {}}, Com::MakeClassFactory([] {
            return IUnknownPtr(
                static_cast<Excel::ITextBoxText*>(Com::Make<ExcelServer::TextBoxTextServer>().GetInterfacePtr()));
        }));
}

ExcelRegistration::~ExcelRegistration()
{
    // Instances that nobody told to quit end with the host, as the processes they stand for would.
    for (ExcelServer::Application* application : ExcelServer::Application::Running())
    {
        const _com_ptr_t<ExcelServer::Application> keep(application);
        application->Quit();
    }
}

std::unique_ptr<ExcelRegistration> RegisterExcel()
{
    return std::make_unique<ExcelRegistration>();
}

} // namespace OfficeServers
