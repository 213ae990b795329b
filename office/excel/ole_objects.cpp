/*
 * Offers the text boxes of a sheet's drawing as embedded form controls: a collection, an object
 * for each box, and the control inside it that carries the text. All three keep only the workbook,
 * the sheet id and, where it applies, the box's name. Each call opens the drawing anew, finds the
 * box by that name, and commits if it changed something. A shape's index is therefore good only
 * within one call, and a box that has gone raises an error at the next one.
 */
#include "office/excel/ole_objects.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/sheet_drawing.h"

namespace ExcelServer
{

namespace
{

constexpr std::string_view kTextBoxKind = "textBox";
constexpr std::string_view kShapeKind = "shape";
constexpr const char* kNameStem = "TextBox";

/// The sheet's drawing, saved back into the workbook when it is done with.
class Drawing
{
public:
    Drawing(Workbook& workbook, uint32_t sheetId)
        : m_workbook(workbook), m_drawing(workbook.Model(), workbook.SheetById(sheetId))
    {
    }
    Office::SheetDrawing* operator->() { return &m_drawing; }
    // Edits reach the workbook only through this call; nothing is saved when a Drawing merely goes
    // out of scope. Methods that only read leave without it, and so does one that raises halfway.
    void Commit()
    {
        m_drawing.Save();
        m_workbook.Changed();
    }
    /// The text box of that name; raises when there is none. A program that saves a text box as a shape with text
    /// (LibreOffice does) leaves it a text box all the same.
    size_t TextBox(std::string_view name)
    {
        // Find looks among all shapes of the drawing, so the kind of the one found still has to be
        // checked.
        const std::optional<size_t> found = m_drawing.Find(name);
        if (!found || (m_drawing.Shape(*found).kind != kTextBoxKind &&
                       (m_drawing.Shape(*found).kind != kShapeKind || m_drawing.JoinedTextOf(*found).empty())))
            NoSuchItem();
        return *found;
    }

private:
    Workbook& m_workbook;
    Office::SheetDrawing m_drawing;
};

// The drawing's indexes of its text boxes, in drawing order. With the kinds shape, textBox,
// textBox the result is 1 and 2, so position 1 of the collection is shape 1 of the drawing,
// counted from 0.
std::vector<size_t> TextBoxes(Office::SheetDrawing& drawing)
{
    std::vector<size_t> boxes;
    for (size_t index = 0; index < drawing.Count(); ++index)
        if (drawing.Shape(index).kind == kTextBoxKind)
            boxes.push_back(index);
    return boxes;
}

} // namespace

const Com::DispatchTable<OleObjects>& OleObjects::Table()
{
    using O = OleObjects;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<O> table{
        ServerClass(),
        Com::Getter<&O::Count>(Id::kCount, "Count"),
        Com::Method<&O::Item>(Id::kItem, "Item"),
        Com::Method<&O::Add>(Id::kAdd, "Add"),
    };
    return table;
}

OleObjects::OleObjects(_com_ptr_t<Workbook> workbook, uint32_t sheetId)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId)
{
}

int32_t OleObjects::Count()
{
    Drawing drawing(*m_workbook, m_sheetId);
    return static_cast<int32_t>(TextBoxes(*drawing.operator->()).size());
}

IDispatchPtr OleObjects::Item(const VARIANT& index)
{
    Drawing drawing(*m_workbook, m_sheetId);
    std::string name;
    if ((index.vt & VT_TYPEMASK) == VT_BSTR)
        name = drawing->Shape(drawing.TextBox(Com::ValueAs<std::string>(index))).name;
    else
    {
        const std::vector<size_t> boxes = TextBoxes(*drawing.operator->());
        const auto position = Com::ValueAs<int32_t>(index);
        if (position < 1 || static_cast<size_t>(position) > boxes.size())
            NoSuchItem();
        // The name is read from the drawing, so the new object knows the box by its stored
        // spelling.
        name = drawing->Shape(boxes[static_cast<size_t>(position) - 1]).name;
    }
    return IDispatchPtr(
        static_cast<Excel::OLEObject*>(Com::Make<OleObject>(m_workbook, m_sheetId, name).GetInterfacePtr()));
}

IDispatchPtr OleObjects::Add(const VARIANT& classType, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                             const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&, const VARIANT&,
                             const VARIANT&)
{
    // FoldCase gives capitals, so the constant has to be in capitals too; "Forms.TextBox.1" then
    // matches in any mix of case.
    if (IsMissing(classType) || Office::FoldCase(Com::ValueAs<std::string>(classType)) != "FORMS.TEXTBOX.1")
        Refuse("Cannot insert object: only text boxes are embedded");
    Drawing drawing(*m_workbook, m_sheetId);
    std::string name;
    // The empty name makes the body run at least once. Any shape counts as taken, not only text
    // boxes: with TextBox1 and TextBox3 present, TextBox1 is found, TextBox2 is not, and the loop
    // stops there.
    for (int number = 1; name.empty() || drawing->Find(name); ++number)
        name = kNameStem + std::to_string(number);
    // The place and size asked for are not kept: a text box always sits at a fixed place and has a size.
    drawing->SetTextBox(name, "", false);
    drawing.Commit();
    return IDispatchPtr(
        static_cast<Excel::OLEObject*>(Com::Make<OleObject>(m_workbook, m_sheetId, name).GetInterfacePtr()));
}

const Com::DispatchTable<OleObject>& OleObject::Table()
{
    using O = OleObject;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<O> table{
        ServerClass(),
        Com::Property<&O::Name, &O::SetName>(Id::kOleObjectName, "Name"),
        Com::Property<&O::Visible, &O::SetVisible>(Id::kOleObjectVisible, "Visible"),
        Com::Getter<&O::Control>(Id::kOleObjectObject, "Object"),
    };
    return table;
}

OleObject::OleObject(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_name(std::move(name))
{
}

std::string OleObject::Name()
{
    Drawing drawing(*m_workbook, m_sheetId);
    return drawing->Shape(drawing.TextBox(m_name)).name;
}

void OleObject::SetName(const std::string& name)
{
    Drawing drawing(*m_workbook, m_sheetId);
    const size_t box = drawing.TextBox(m_name);
    // Names are compared without case, so the box's own name in other capitals would be reported
    // as taken below. It is accepted here and nothing changes.
    if (Office::FoldCase(name) == Office::FoldCase(m_name))
        return;
    if (name.empty() || drawing->Find(name))
        Refuse("That name is already taken or not valid");
    // A rename deletes the box and makes a new one, so text and visibility are read first; box is
    // no longer a valid index after Delete.
    const std::string text = drawing->JoinedTextOf(box);
    const bool hidden = drawing->Shape(box).hidden;
    drawing->Delete(box);
    drawing->SetTextBox(name, text, hidden);
    drawing.Commit();
    // Set last, so that this object still knows the box by its old name when a step before it
    // fails.
    m_name = name;
}

bool OleObject::Visible()
{
    Drawing drawing(*m_workbook, m_sheetId);
    return !drawing->Shape(drawing.TextBox(m_name)).hidden;
}

void OleObject::SetVisible(bool visible)
{
    Drawing drawing(*m_workbook, m_sheetId);
    drawing->SetHidden(drawing.TextBox(m_name), !visible);
    drawing.Commit();
}

IDispatchPtr OleObject::Control()
{
    Drawing drawing(*m_workbook, m_sheetId);
    // The index is not needed; the call raises when the box no longer exists, so that no control
    // is made for it.
    drawing.TextBox(m_name);
    return IDispatchPtr(Com::Make<TextBoxControl>(m_workbook, m_sheetId, m_name));
}

const Com::DispatchTable<TextBoxControl>& TextBoxControl::Table()
{
    // No members are listed, so a client cannot reach the text by name through IDispatch; Text and
    // SetText are for callers within the program.
    static const Com::DispatchTable<TextBoxControl> table{ServerClass()};
    return table;
}

TextBoxControl::TextBoxControl(_com_ptr_t<Workbook> workbook, uint32_t sheetId, std::string name)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_name(std::move(name))
{
}

std::string TextBoxControl::Text()
{
    Drawing drawing(*m_workbook, m_sheetId);
    return drawing->JoinedTextOf(drawing.TextBox(m_name));
}

void TextBoxControl::SetText(const std::string& text)
{
    Drawing drawing(*m_workbook, m_sheetId);
    // SetTextBox writes text and visibility together, so the present state is read first and
    // passed back; otherwise new text could show a hidden box.
    const bool hidden = drawing->Shape(drawing.TextBox(m_name)).hidden;
    drawing->SetTextBox(m_name, text, hidden);
    drawing.Commit();
}

} // namespace ExcelServer
