/*
 * Holds the cell texts of a bucket, gives list objects their columns and carries the default
 * behaviour of CTabList. A CTabList and its form object point at each other, and SetFormObj both
 * makes and undoes that link. New columns and row counts are reported to the window, a new
 * selection is not. Drawing only records the text and check state on the device.
 */
#include "host/forms/model/draw_device.h"
#include "host/forms/model/manager.h"
#include "host/forms/model/resources.h"
#include "host/forms/model/window.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

struct Bucket::Cells
{
    std::vector<std::string> texts;
};

void Bucket::AppendObject(LONG, const char* text)
{
    // Made at the first append, so a bucket that nobody filled holds null and counts 0.
    if (m_cells == nullptr)
        m_cells = new Cells;
    m_cells->texts.emplace_back(text != nullptr ? text : "");
}

LONG Bucket::Count() const
{
    return m_cells == nullptr ? 0 : static_cast<LONG>(m_cells->texts.size());
}

const char* Bucket::At(LONG index) const
{
    // An index out of range gives an empty text. The pointer is good until the next append or
    // Clear.
    return index >= 0 && index < Count() ? m_cells->texts[static_cast<std::size_t>(index)].c_str() : "";
}

void Bucket::Clear()
{
    delete m_cells;
    m_cells = nullptr;
}

void Bucket_AppendObject(Bucket* bucket, const char* text, LONG listType)
{
    if (bucket != nullptr)
        bucket->AppendObject(listType, text);
}

struct ColumnSetTag
{
    std::vector<Forms::ColumnLayout> columns;
};

// The caller owns the set until FOListSetHCols takes it over.
ColumnSetTag* LoadColumnResource(HINSTANCE module, SHORT columnSetId)
{
    std::optional<std::vector<Forms::ColumnLayout>> columns = Forms::LoadColumnSet(module, columnSetId);
    if (!columns)
        return nullptr;
    return new ColumnSetTag{std::move(*columns)};
}

void FOListSetHCols(FormObjTag* list, ColumnSetTag* columns)
{
    if (list == nullptr || columns == nullptr)
        return;
    auto& object = static_cast<Forms::Object&>(*list);
    object.SetColumns(columns->columns);
    // The set is used up here and must not be passed again. When the list is null it stays with
    // the caller.
    delete columns;
    object.Owner().GetWindow().Changed();
}

void FOListSetColTitle(FormObjTag* list, LONG column, const char* title)
{
    if (list == nullptr || column < 0)
        return;
    auto& object = static_cast<Forms::Object&>(*list);
    // Changes a copy, as SetColumns takes a whole set of columns.
    std::vector<Forms::ColumnLayout> columns = object.Columns();
    if (static_cast<std::size_t>(column) >= columns.size())
        return;
    columns[static_cast<std::size_t>(column)].title = title != nullptr ? title : "";
    object.SetColumns(std::move(columns));
    object.Owner().GetWindow().Changed();
}

// Paints nothing; Window::RowMarked reads the flag back from the device.
void DrawCheckInRect(HDC device, const RECT*, LONG checked)
{
    if (device != nullptr)
        device->checked = checked != 0;
}

CTabList::CTabList() = default;

CTabList::~CTabList()
{
    // Unlinks the object, which would otherwise keep a pointer to a list that is gone.
    SetFormObj(nullptr, nullptr, 0);
}

LONG CTabList::FormMsgHandler(LONG event, LONG parameter1, LONG)
{
    if (event != kTabListTypedCharacter)
        return m_selected;
    // The next row after the selection whose first text begins with the letter, wrapping.
    LONG rows = GetRowCount();
    for (LONG step = 1; step <= rows; ++step)
    {
        // With 5 rows and row 3 selected this tries 4, 0, 1, 2 and last 3 itself. With no
        // selection, -1, it starts at (-1 + 1 + 5) % 5 = 0.
        LONG row = (m_selected + step + rows) % rows;
        // Column 0 is passed over; that is the cell RowMarked draws to find a row's mark.
        char* text = GetCellText(row, 1);
        bool match = text != nullptr && std::toupper(static_cast<unsigned char>(text[0])) ==
                                            std::toupper(static_cast<unsigned char>(parameter1));
        delete[] text;
        if (match)
            return row;
    }
    return m_selected;
}

void CTabList::GetDrawRect(TabListDrawRecord*) {}

LONG CTabList::GetRowCount()
{
    return m_rows;
}

void CTabList::DrawCell(TabListDrawRecord* record, LONG column, RECT* rect)
{
    char* text = GetCellText(record->row, column);
    DrawStr(record->device, text, rect, GetColJust(column));
    delete[] text;
}

void CTabList::ToggleMark(LONG) {}

// The caller frees the text with delete[], so a replacement must allocate it with new[] too, or
// return null.
char* CTabList::GetCellText(LONG, LONG)
{
    auto* text = new char[1];
    text[0] = 0;
    return text;
}

bool CTabList::IsColCheck(LONG column)
{
    if (m_object == nullptr)
        return false;
    const auto& columns = static_cast<Forms::Object*>(m_object)->Columns();
    return column >= 0 && static_cast<std::size_t>(column) < columns.size() &&
           columns[static_cast<std::size_t>(column)].check;
}

void CTabList::SetStyle(LONG style)
{
    m_style = style;
}

void CTabList::SetRowCount(LONG rows)
{
    m_rows = rows;
    if (m_object != nullptr)
        static_cast<Forms::Object*>(m_object)->Owner().GetWindow().Changed();
}

void CTabList::SetFormObj(FormObjTag* object, HINSTANCE module, SHORT columnSetId)
{
    // The old object lets go first, so two objects never point at this list. A null object does no
    // more than this.
    if (m_object != nullptr)
        static_cast<Forms::Object*>(m_object)->SetTabList(nullptr);
    m_object = object;
    if (m_object == nullptr)
        return;
    auto& bound = static_cast<Forms::Object&>(*m_object);
    bound.SetTabList(this);
    // If no column set can be loaded, the object keeps the columns it has.
    if (std::optional<std::vector<Forms::ColumnLayout>> columns = Forms::LoadColumnSet(module, columnSetId))
        bound.SetColumns(std::move(*columns));
}

LONG CTabList::GetSelRow() const
{
    return m_selected;
}

// Neither checks the row nor tells the window; Window::SelectRow does both around this call.
void CTabList::SetSelRow(LONG row)
{
    m_selected = row;
}

LONG CTabList::GetColJust(LONG) const
{
    return 0;
}

void CTabList::DrawStr(HDC device, const char* text, RECT*, LONG)
{
    if (device != nullptr && text != nullptr)
        device->text = text;
}
