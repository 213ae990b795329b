/*
 * Serves the shapes of one sheet to automation callers without keeping a drawing between calls.
 * Count, Item, Name and Delete find the sheet by its id and build a fresh SheetDrawing, so they
 * see what was changed meanwhile. Shapes::Item turns a position or name into a Shape, which then
 * knows its shape by name alone and looks it up again when used.
 */
#include "office/excel/shapes.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/sheet_drawing.h"

namespace ExcelServer
{

const Com::DispatchTable<Shapes>& Shapes::Table()
{
    using S = Shapes;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<S> table{
        ServerClass(),
        Com::Getter<&S::Count>(Id::kCount, "Count"),
        Com::Method<&S::Item>(Id::kItem, "Item"),
    };
    return table;
}

Shapes::Shapes(_com_ptr_t<Workbook> workbook, uint32_t sheetId) : m_workbook(std::move(workbook)), m_sheetId(sheetId) {}

int32_t Shapes::Count()
{
    const Office::SheetDrawing drawing(m_workbook->Model(), m_workbook->SheetById(m_sheetId));
    return static_cast<int32_t>(drawing.Count());
}

IDispatchPtr Shapes::Item(const VARIANT& index)
{
    const Office::SheetDrawing drawing(m_workbook->Model(), m_workbook->SheetById(m_sheetId));
    size_t found = 0;
    // The mask drops flags such as VT_BYREF, so a string passed by reference also counts as a
    // name.
    if ((index.vt & VT_TYPEMASK) == VT_BSTR)
    {
        const std::optional<size_t> named = drawing.Find(Com::ValueAs<std::string>(index));
        if (!named)
            NoSuchItem();
        found = *named;
    }
    else
    {
        const auto position = Com::ValueAs<int32_t>(index);
        // Positions count from 1 and the drawing from 0: with 3 shapes, 3 gives index 2, while 0
        // and 4 raise DISP_E_BADINDEX.
        if (position < 1 || static_cast<size_t>(position) > drawing.Count())
            NoSuchItem();
        found = static_cast<size_t>(position) - 1;
    }
    return IDispatchPtr(static_cast<Excel::Shape*>(
        Com::Make<Shape>(m_workbook, m_sheetId, drawing.Shape(found).name).GetInterfacePtr()));
}

const Com::DispatchTable<Shape>& Shape::Table()
{
    using S = Shape;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<S> table{
        ServerClass(),
        Com::Getter<&S::Name>(Id::kName, "Name"),
        Com::Method<&S::Delete>(Id::kDelete, "Delete"),
    };
    return table;
}

Shape::Shape(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_name(std::move(name))
{
}

std::string Shape::Name()
{
    const Office::SheetDrawing drawing(m_workbook->Model(), m_workbook->SheetById(m_sheetId));
    // The lookup only proves that the shape still exists; the name returned is the stored one.
    if (!drawing.Find(m_name))
        Refuse("The shape has been deleted");
    return m_name;
}

void Shape::Delete()
{
    Office::SheetDrawing drawing(m_workbook->Model(), m_workbook->SheetById(m_sheetId));
    const std::optional<size_t> found = drawing.Find(m_name);
    if (!found)
        Refuse("The shape has been deleted");
    // Delete edits this local drawing, so Save must follow to keep the edit; Changed then marks
    // the workbook unsaved.
    drawing.Delete(*found);
    drawing.Save();
    m_workbook->Changed();
}

} // namespace ExcelServer
