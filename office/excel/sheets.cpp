/*
 * Lets automation callers count, find and add sheets of a workbook. Members maps the collection's
 * positions to those of the model, leaving out other kinds when only worksheets are wanted; Count
 * and lookup by position rest on it, while Add works on the model's own positions. Sheets are
 * handed out through SheetObject, which picks the object to match the sheet's kind and gives it
 * the sheet's id, not its position.
 */
#include "office/excel/sheets.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/excel/worksheet.h"
#include "office/workbook/defined_names.h"

namespace ExcelServer
{

namespace
{

constexpr const char* kNewSheetStem = "Sheet";

/// The sheet that a Before or After argument names, if it is one of this workbook's.
std::optional<size_t> PositionOf(Workbook& workbook, const VARIANT& sheet)
{
    if (IsMissing(sheet))
        return std::nullopt;
    const _com_ptr_t<Excel::_Worksheet> given{_variant_t(sheet)};
    auto* worksheet = static_cast<Worksheet*>(given.GetInterfacePtr());
    // A sheet of another workbook is refused, since its position would mean nothing in this one.
    if (!worksheet || worksheet->Book().GetInterfacePtr() != &workbook)
        Refuse("The sheet is not one of this workbook's");
    return workbook.Model().IndexOf(worksheet->Sheet());
}

} // namespace

IDispatchPtr SheetObject(const _com_ptr_t<Workbook>& workbook, Office::Worksheet& sheet)
{
    if (sheet.Kind() == Office::SheetKind::Worksheet)
        return IDispatchPtr(
            static_cast<Excel::_Worksheet*>(Com::Make<Worksheet>(workbook, sheet.Id()).GetInterfacePtr()));
    return IDispatchPtr(Com::Make<ChartSheet>(workbook, sheet.Id()));
}

const Com::DispatchTable<Sheets>& Sheets::Table()
{
    using S = Sheets;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<S> table{
        ServerClass(),
        Com::Getter<&S::Count>(Id::kCount, "Count"),
        Com::Getter<&S::Item>(Id::kItem, "Item"),
        Com::Method<&S::Add>(Id::kAdd, "Add"),
    };
    return table;
}

Sheets::Sheets(_com_ptr_t<Workbook> workbook, bool worksheetsOnly)
    : m_workbook(std::move(workbook)), m_worksheetsOnly(worksheetsOnly)
{
}

// Positions in the model, in order, computed anew on each call. With a worksheet, a chart sheet
// and a worksheet, a worksheets-only collection gets 0 and 2, so its Item(2) is model position 2.
std::vector<size_t> Sheets::Members()
{
    Office::Workbook& model = m_workbook->Model();
    std::vector<size_t> members;
    for (size_t index = 0; index < model.SheetCount(); ++index)
        if (!m_worksheetsOnly || model.Sheet(index).Kind() == Office::SheetKind::Worksheet)
            members.push_back(index);
    return members;
}

int32_t Sheets::Count()
{
    return static_cast<int32_t>(Members().size());
}

IDispatchPtr Sheets::Item(const VARIANT& index)
{
    Office::Workbook& model = m_workbook->Model();
    if (index.vt == VT_BSTR || index.vt == (VT_BSTR | VT_BYREF))
    {
        Office::Worksheet* sheet = model.FindSheet(Com::ValueAs<std::string>(index));
        // FindSheet isn't told which kinds are wanted, so a chart sheet found by name must be
        // turned away here.
        if (!sheet || (m_worksheetsOnly && sheet->Kind() != Office::SheetKind::Worksheet))
            NoSuchItem();
        return SheetObject(m_workbook, *sheet);
    }
    const auto position = Com::ValueAs<int32_t>(index);
    const std::vector<size_t> members = Members();
    if (position < 1 || static_cast<size_t>(position) > members.size())
        NoSuchItem();
    return SheetObject(m_workbook, model.Sheet(members[static_cast<size_t>(position) - 1]));
}

IDispatchPtr Sheets::Add(const VARIANT& before, const VARIANT& after, const VARIANT& count, const VARIANT&)
{
    Office::Workbook& model = m_workbook->Model();
    size_t position = model.SheetCount() == 0 ? 0 : model.ActiveSheet();
    // Before wins: After isn't even read when both are given.
    if (const auto beforeSheet = PositionOf(*m_workbook, before))
        position = *beforeSheet;
    else if (const auto afterSheet = PositionOf(*m_workbook, after))
        position = *afterSheet + 1;
    const int32_t sheets = IsMissing(count) ? 1 : Com::ValueAs<int32_t>(count);
    constexpr int32_t kMostAtOnce = 255;
    if (sheets < 1 || sheets > kMostAtOnce)
        Refuse("The count of sheets to add is out of range");
    Office::Worksheet* added = nullptr;
    // Each sheet goes in at the same position and pushes the earlier ones right. Adding 2 at
    // position 1 leaves the second at 1 and the first at 2; the last one made becomes active and
    // is returned.
    for (int32_t made = 0; made < sheets; ++made)
        added = &model.AddSheet(model.UnusedSheetName(kNewSheetStem), position);
    model.SetActiveSheet(position);
    m_workbook->Changed();
    return SheetObject(m_workbook, *added);
}

} // namespace ExcelServer
