#pragma once

// Lists and tables. A list asks its form for rows as they are shown (FormEvent::ListRowCount, ListRowCells); a
// table asks its TableProc for a row model and binds the model's binders to its columns; a tab list is an object of
// the module that draws its own rows. None of them keeps a widget per row.

#include "include/host/forms/forms.h"

class FOBinderVoidStar;

/// The cells of one list row, appended left to right.
class Bucket
{
public:
    Bucket() = default;
    ~Bucket() { Clear(); }
    Bucket(const Bucket&) = delete;
    Bucket& operator=(const Bucket&) = delete;

    void AppendObject(LONG listType, const char* text);
    LONG Count() const;
    const char* At(LONG index) const;
    void Clear();

private:
    struct Cells;
    Cells* m_cells = nullptr;
};
inline constexpr LONG kBucketText = 1;
void Bucket_AppendObject(Bucket* bucket, const char* text, LONG listType);

/// What a wizard's list message 17 carries: the row, and the bucket for its cells.
struct ListRowRequest
{
    LONG row;
    Bucket* bucket;
};

/// FormEvent::CellFormat asks for the format of one cell; the form sets `format`.
struct CellFormatRequest
{
    SHORT kind;
    SHORT column;
    LONG row;
    SHORT format;
};

/// A column set (resource types 344, 328, 309) of the module, or null.
ColumnSetTag* LoadColumnResource(HINSTANCE module, SHORT columnSetId);
void FOListSetHCols(FormObjTag* list, ColumnSetTag* columns);
/// Gives a column of a list another title, from 0.
void FOListSetColTitle(FormObjTag* list, LONG column, const char* title);

/// Column kinds of TableSetOffsets: a read-only text, an editable text, a pick list.
namespace TableCell
{
inline constexpr LONG Text = 89;
inline constexpr LONG EditText = 86;
inline constexpr LONG PickList = 32;
} // namespace TableCell

/// Binds the columns of the current row model, in column order: kind and FOBinderVoidStar*, for a pick-list cell
/// also the PickListTag*; closed by 0. FALSE when a column is wrong.
BOOL TableSetOffsets(TableTag* table, ...);

/// The base of a table's row model.
class CFormTableData
{
public:
    virtual ~CFormTableData() = default;
    virtual void OnCreate() {}
    virtual void OnRow(ULONG) {}
    virtual void OnDestroy() {}
};

/// What a tab list draws on: the form system's device, where DrawStr and DrawCheckInRect put their marks.
struct DrawDeviceTag;
using HDC = DrawDeviceTag*;

struct TabListDrawRecord
{
    HDC device;
    LONG row;
    LONG kind;
    RECT rect;
};

void DrawCheckInRect(HDC device, const RECT* rect, LONG checked);

/// A list of the module's rows that draws its own cells; bound to a form object with SetFormObj.
class CTabList
{
public:
    CTabList();
    virtual ~CTabList();
    CTabList(const CTabList&) = delete;
    CTabList& operator=(const CTabList&) = delete;

    /// Typed characters (event 19) select the row that FormMsgHandler answers.
    virtual LONG FormMsgHandler(LONG event, LONG parameter1, LONG parameter2);
    virtual void GetDrawRect(TabListDrawRecord* record);
    virtual LONG GetRowCount();
    virtual void DrawCell(TabListDrawRecord* record, LONG column, RECT* rect);
    /// A click in a check column.
    virtual void ToggleMark(LONG row);
    /// A new text of the cell, freed with delete[].
    virtual char* GetCellText(LONG row, LONG column);
    virtual bool IsColCheck(LONG column);

    void SetStyle(LONG style);
    void SetRowCount(LONG rows);
    /// Binds the list to a form object (null detaches it).
    void SetFormObj(FormObjTag* object, HINSTANCE module, SHORT columnSetId);
    LONG GetSelRow() const;
    void SetSelRow(LONG row);
    LONG GetColJust(LONG column) const;
    void DrawStr(HDC device, const char* text, RECT* rect, LONG justification);

    FormObjTag* GetFormObj() const { return m_object; }

private:
    FormObjTag* m_object = nullptr;
    LONG m_style = 0;
    LONG m_rows = 0;
    LONG m_selected = -1;
};

inline constexpr LONG kTabListTypedCharacter = 19;
