#include "office/excel/workbooks.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/application.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/package/package_error.h"
#include "office/workbook/defined_names.h"
#include "platform/windows/paths.h"

#include <filesystem>

namespace ExcelServer
{

namespace
{

constexpr const char* kNewSheetStem = "Sheet";

Office::Workbook NewModel(int32_t sheets)
{
    Office::Workbook model = Office::Workbook::Create();
    for (int32_t index = 0; index < sheets; ++index)
        model.AddSheet(model.UnusedSheetName(kNewSheetStem), static_cast<size_t>(index));
    model.SetActiveSheet(0);
    return model;
}

Office::Workbook ModelFromTemplate(const std::filesystem::path& file)
{
    try
    {
        Office::Workbook model = Office::Workbook::Open(file);
        model.SetTemplate(false);
        return model;
    }
    catch (const Office::PackageError& error)
    {
        Refuse(std::string("The file could not be opened: ") + error.what());
    }
}

} // namespace

_com_ptr_t<Workbook> AddWorkbook(const _com_ptr_t<Application>& application, int32_t sheets)
{
    const std::string name = "Book" + std::to_string(application->NextBookNumber());
    auto workbook = Com::Make<Workbook>(application, NewModel(sheets), std::filesystem::path(), name);
    application->Adopt(workbook);
    return workbook;
}

const Com::DispatchTable<Workbooks>& Workbooks::Table()
{
    using W = Workbooks;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<W> table{
        ServerClass(),
        Com::Method<&W::Add>(Id::kAdd, "Add"),
        Com::Method<&W::Open>(Id::kOpen, "Open"),
        Com::Getter<&W::Count>(Id::kCount, "Count"),
        Com::Getter<&W::Item>(Id::kItem, "Item"),
    };
    return table;
}

Workbooks::Workbooks(_com_ptr_t<Application> application) : m_application(std::move(application)) {}

IDispatchPtr Workbooks::Add(const VARIANT& templateFile)
{
    m_application->CheckRunning();
    if (IsMissing(templateFile))
        return IDispatchPtr(static_cast<Excel::_Workbook*>(
            AddWorkbook(m_application, m_application->SheetsInNewWorkbook()).GetInterfacePtr()));
    const std::filesystem::path file(Platform::NativePath(Com::ValueAs<std::string>(templateFile)));
    Office::Workbook model = ModelFromTemplate(file);
    const std::string name = file.stem().string() + std::to_string(m_application->NextBookNumber());
    auto workbook = Com::Make<Workbook>(m_application, std::move(model), std::filesystem::path(), name);
    m_application->Adopt(workbook);
    return IDispatchPtr(static_cast<Excel::_Workbook*>(workbook.GetInterfacePtr()));
}

IDispatchPtr Workbooks::Open(const std::string& file, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                             const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                             const VARIANT&, const VARIANT&, const VARIANT&)
{
    m_application->CheckRunning();
    _com_ptr_t<Workbook> workbook = Workbook::OpenFile(m_application, file);
    return IDispatchPtr(static_cast<Excel::_Workbook*>(workbook.GetInterfacePtr()));
}

int32_t Workbooks::Count() const
{
    m_application->CheckRunning();
    return static_cast<int32_t>(m_application->OpenWorkbooks().size());
}

IDispatchPtr Workbooks::Item(const VARIANT& index)
{
    m_application->CheckRunning();
    const auto& open = m_application->OpenWorkbooks();
    if (index.vt == VT_BSTR || index.vt == (VT_BSTR | VT_BYREF))
    {
        const std::string name = Office::FoldCase(Com::ValueAs<std::string>(index));
        for (const auto& workbook : open)
            if (Office::FoldCase(workbook->Name()) == name)
                return IDispatchPtr(static_cast<Excel::_Workbook*>(workbook.GetInterfacePtr()));
        NoSuchItem();
    }
    const auto position = Com::ValueAs<int32_t>(index);
    if (position < 1 || static_cast<size_t>(position) > open.size())
        NoSuchItem();
    return IDispatchPtr(static_cast<Excel::_Workbook*>(open[static_cast<size_t>(position) - 1].GetInterfacePtr()));
}

} // namespace ExcelServer
