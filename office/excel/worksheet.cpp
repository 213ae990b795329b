#include "office/excel/worksheet.h"

#include "include/platform/excel/constants.h"
#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/application.h"
#include "office/excel/names.h"
#include "office/excel/ole_objects.h"
#include "office/excel/page_setup.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/server_settings.h"
#include "office/excel/shapes.h"
#include "office/excel/workbook.h"
#include "office/excel/workbooks.h"
#include "office/workbook/sheet_copy.h"
#include "office/workbook/sheet_settings.h"

#include <stdexcept>

namespace ExcelServer
{

namespace
{

/// Whether another sheet than this one stays visible, since a workbook always shows one.
bool OtherSheetVisible(const Office::Workbook& model, const Office::Worksheet& sheet)
{
    for (size_t index = 0; index < model.SheetCount(); ++index)
        if (&model.Sheet(index) != &sheet && model.Sheet(index).Visibility() == Office::SheetVisibility::Visible)
            return true;
    return false;
}

Office::CellRange WholeSheet()
{
    return {{1, 1}, {Settings().sheetRows, Office::kMaxColumns}};
}

} // namespace

const Com::DispatchTable<Worksheet>& Worksheet::Table()
{
    using W = Worksheet;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<W> table{
        ServerClass(),
        Com::Property<&W::Name, &W::SetName>(Id::kName, "Name"),
        Com::Getter<&W::Index>(Id::kIndex, "Index"),
        Com::Property<&W::Visible, &W::SetVisible>(Id::kVisible, "Visible"),
        Com::Method<&W::Activate>(Id::kActivate, "Activate"),
        Com::Method<&W::Select>(Id::kSelect, "Select"),
        Com::Method<&W::Copy>(Id::kCopy, "Copy"),
        Com::Method<&W::Delete>(Id::kDelete, "Delete"),
        Com::Getter<&W::Application>(Id::kApplication, "Application"),
        Com::Getter<&W::Range>(Id::kRange, "Range"),
        Com::Getter<&W::Cells>(Id::kCells, "Cells"),
        Com::Getter<&W::Rows>(Id::kRows, "Rows"),
        Com::Getter<&W::Columns>(Id::kColumns, "Columns"),
        Com::Getter<&W::UsedRange>(Id::kUsedRange, "UsedRange"),
        Com::Getter<&W::Names>(Id::kNames, "Names"),
        Com::Getter<&W::Shapes>(Id::kShapes, "Shapes"),
        Com::Method<&W::OleObjects>(Id::kOleObjects, "OLEObjects"),
        Com::Getter<&W::PageSetup>(Id::kPageSetup, "PageSetup"),
        Com::Method<&W::ShowAllData>(Id::kShowAllData, "ShowAllData"),
    };
    return table;
}

Worksheet::Worksheet(_com_ptr_t<Workbook> workbook, uint32_t sheetId)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId)
{
}

Office::Worksheet& Worksheet::Sheet()
{
    return m_workbook->SheetById(m_sheetId);
}

std::string Worksheet::Name()
{
    return Sheet().Name();
}

void Worksheet::SetName(const std::string& name)
{
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    if (sheet.Name() == name)
        return;
    Office::Worksheet* same = model.FindSheet(name);
    if (same && same != &sheet)
        Refuse("That name is already taken. Try a different one.");
    if (const std::string problem = Office::Workbook::SheetNameProblem(name); !problem.empty())
        Refuse(problem);
    model.RenameSheet(*model.IndexOf(sheet), name);
    m_workbook->Changed();
}

int32_t Worksheet::Index()
{
    return static_cast<int32_t>(*m_workbook->Model().IndexOf(Sheet())) + 1;
}

int32_t Worksheet::Visible()
{
    return static_cast<int32_t>(Sheet().Visibility());
}

void Worksheet::SetVisible(int32_t visibility)
{
    Office::Worksheet& sheet = Sheet();
    if (visibility != Excel::xlSheetVisible && visibility != Excel::xlSheetHidden &&
        visibility != Excel::xlSheetVeryHidden)
        Refuse("Unable to set the Visible property of the Worksheet class");
    if (visibility != Excel::xlSheetVisible && !OtherSheetVisible(m_workbook->Model(), sheet))
        Refuse("A workbook must contain at least one visible worksheet");
    sheet.SetVisibility(static_cast<Office::SheetVisibility>(visibility));
    m_workbook->Model().Names().MarkChanged(); // the workbook part lists the sheets' visibility
    m_workbook->Changed();
}

void Worksheet::Activate()
{
    Office::Worksheet& sheet = Sheet();
    m_workbook->Model().SetActiveSheet(*m_workbook->Model().IndexOf(sheet));
    m_workbook->App().Activate(*m_workbook);
}

void Worksheet::Select(const VARIANT&)
{
    Activate();
}

void Worksheet::Copy(const VARIANT& before, const VARIANT& after)
{
    Office::Worksheet& sheet = Sheet();
    const auto sheetOf = [](const VARIANT& given) -> Worksheet* {
        if (IsMissing(given))
            return nullptr;
        const _com_ptr_t<Excel::_Worksheet> other{_variant_t(given)};
        if (!other)
            Refuse("Copy needs a worksheet to go before or after");
        return static_cast<Worksheet*>(other.GetInterfacePtr());
    };
    Worksheet* beforeSheet = sheetOf(before);
    Worksheet* afterSheet = sheetOf(after);
    _com_ptr_t<Workbook> target;
    size_t position = 0;
    if (Worksheet* anchor = beforeSheet ? beforeSheet : afterSheet)
    {
        target = anchor->m_workbook;
        position = *target->Model().IndexOf(anchor->Sheet()) + (beforeSheet ? 0 : 1);
    }
    else
    {
        // Without a place, the copy makes a workbook of its own, as the user's copy to a new book does.
        target = AddWorkbook(_com_ptr_t<class Application>(&m_workbook->App()), 0);
    }
    Office::Workbook& model = target->Model();
    const std::string name = model.FindSheet(sheet.Name()) ? Office::CopyName(model, sheet.Name()) : sheet.Name();
    try
    {
        Office::CopySheet(m_workbook->Model(), *m_workbook->Model().IndexOf(sheet), model, position, name);
    }
    catch (const std::invalid_argument& error)
    {
        Refuse(error.what());
    }
    model.SetActiveSheet(position);
    target->App().Activate(*target);
    target->Changed();
}

bool Worksheet::Delete()
{
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    if (!OtherSheetVisible(model, sheet))
        Refuse("A workbook must contain at least one visible worksheet");
    model.DeleteSheet(*model.IndexOf(sheet));
    m_workbook->Changed();
    return true;
}

IDispatchPtr Worksheet::Application()
{
    Sheet();
    return IDispatchPtr(static_cast<Excel::_Application*>(&m_workbook->App()));
}

IDispatchPtr Worksheet::Range(const VARIANT& first, const VARIANT& last)
{
    Office::Worksheet& sheet = Sheet();
    const auto areaOf = [&](const VARIANT& corner) {
        if (corner.vt == VT_DISPATCH || corner.vt == (VT_DISPATCH | VT_BYREF))
        {
            const _com_ptr_t<Excel::Range> given{_variant_t(corner)};
            auto* range = static_cast<ExcelServer::Range*>(given.GetInterfacePtr());
            if (!range || &range->Sheet() != &sheet)
                Refuse("The range is not on this sheet");
            return range->Areas();
        }
        return ParseRangeText(*m_workbook, sheet, Com::ValueAs<std::string>(corner));
    };
    std::vector<Office::CellRange> areas = areaOf(first);
    if (!IsMissing(last))
    {
        // Two corners span the smallest rectangle that holds both.
        Office::CellRange span = areas.front();
        for (const std::vector<Office::CellRange>& part : {areas, areaOf(last)})
            for (const Office::CellRange& area : part)
            {
                span.first = {std::min(span.first.row, area.first.row), std::min(span.first.column, area.first.column)};
                span.last = {std::max(span.last.row, area.last.row), std::max(span.last.column, area.last.column)};
            }
        areas = {span};
    }
    return IDispatchPtr(static_cast<Excel::Range*>(
        Com::Make<ExcelServer::Range>(m_workbook, m_sheetId, std::move(areas)).GetInterfacePtr()));
}

IDispatchPtr Worksheet::Cells()
{
    Sheet();
    return IDispatchPtr(static_cast<Excel::Range*>(
        Com::Make<ExcelServer::Range>(m_workbook, m_sheetId, std::vector{WholeSheet()}).GetInterfacePtr()));
}

IDispatchPtr Worksheet::Rows()
{
    Sheet();
    return IDispatchPtr(static_cast<Excel::Range*>(
        Com::Make<ExcelServer::Range>(m_workbook, m_sheetId, std::vector{WholeSheet()}, RangeSpan::Rows)
            .GetInterfacePtr()));
}

IDispatchPtr Worksheet::Columns()
{
    Sheet();
    return IDispatchPtr(static_cast<Excel::Range*>(
        Com::Make<ExcelServer::Range>(m_workbook, m_sheetId, std::vector{WholeSheet()}, RangeSpan::Columns)
            .GetInterfacePtr()));
}

IDispatchPtr Worksheet::UsedRange()
{
    const std::optional<Office::CellRange> bounds = Sheet().Cells().Bounds();
    const Office::CellRange used = bounds.value_or(Office::CellRange::Of({1, 1}));
    return IDispatchPtr(static_cast<Excel::Range*>(
        Com::Make<ExcelServer::Range>(m_workbook, m_sheetId, std::vector{used}).GetInterfacePtr()));
}

IDispatchPtr Worksheet::Names()
{
    Sheet();
    return IDispatchPtr(Com::Make<ExcelServer::Names>(m_workbook, m_sheetId));
}

IDispatchPtr Worksheet::Shapes()
{
    Sheet();
    return IDispatchPtr(Com::Make<ExcelServer::Shapes>(m_workbook, m_sheetId));
}

IDispatchPtr Worksheet::OleObjects(const VARIANT& index)
{
    Sheet();
    auto objects = Com::Make<ExcelServer::OleObjects>(m_workbook, m_sheetId);
    if (IsMissing(index))
        return IDispatchPtr(static_cast<Excel::OLEObjects*>(objects.GetInterfacePtr()));
    return objects->Item(index);
}

IDispatchPtr Worksheet::PageSetup()
{
    Sheet();
    return IDispatchPtr(Com::Make<ExcelServer::PageSetup>(m_workbook, m_sheetId));
}

void Worksheet::ShowAllData()
{
    Office::Worksheet& sheet = Sheet();
    if (!Office::AutoFilterOf(sheet))
        Refuse("ShowAllData method of Worksheet class failed: the sheet has no filter");
    Office::ShowAllData(sheet);
    m_workbook->Changed();
}

const Com::DispatchTable<ChartSheet>& ChartSheet::Table()
{
    using C = ChartSheet;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<C> table{
        ServerClass(),
        Com::Getter<&C::Name>(Id::kName, "Name"),
        Com::Getter<&C::Index>(Id::kIndex, "Index"),
        Com::Getter<&C::Visible>(Id::kVisible, "Visible"),
        Com::Method<&C::Activate>(Id::kActivate, "Activate"),
        Com::Method<&C::Select>(Id::kSelect, "Select"),
        Com::Method<&C::Delete>(Id::kDelete, "Delete"),
    };
    return table;
}

ChartSheet::ChartSheet(_com_ptr_t<Workbook> workbook, uint32_t sheetId)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId)
{
}

Office::Worksheet& ChartSheet::Sheet()
{
    return m_workbook->SheetById(m_sheetId);
}

std::string ChartSheet::Name()
{
    return Sheet().Name();
}

int32_t ChartSheet::Index()
{
    return static_cast<int32_t>(*m_workbook->Model().IndexOf(Sheet())) + 1;
}

int32_t ChartSheet::Visible()
{
    return static_cast<int32_t>(Sheet().Visibility());
}

void ChartSheet::Activate()
{
    m_workbook->Model().SetActiveSheet(*m_workbook->Model().IndexOf(Sheet()));
}

void ChartSheet::Select(const VARIANT&)
{
    Activate();
}

bool ChartSheet::Delete()
{
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    if (!OtherSheetVisible(model, sheet))
        Refuse("A workbook must contain at least one visible worksheet");
    model.DeleteSheet(*model.IndexOf(sheet));
    m_workbook->Changed();
    return true;
}

} // namespace ExcelServer
