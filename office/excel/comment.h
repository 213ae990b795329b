#pragma once

// The note on a cell.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"
#include "office/workbook/cell_reference.h"
#include "office/workbook/worksheet.h"

#include <string>

namespace ExcelServer
{

class Workbook;

class Comment : public Com::DispatchObject<Comment, Excel::Comment>
{
public:
    static const Com::DispatchTable<Comment>& Table();

    Comment(_com_ptr_t<Workbook> workbook, uint32_t sheetId, Office::CellAddress cell);

    /// The note's text; with a text given, replaces it (or, with Start, its end from there) first.
    std::string Text(const VARIANT& text, const VARIANT& start, const VARIANT& overwrite);
    bool Visible();
    void Delete();
    IDispatchPtr Shape();

private:
    Office::SheetComment& Note();

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    Office::CellAddress m_cell;
};

/// The box that shows a note: its size.
class CommentShape : public Com::DispatchObject<CommentShape, Excel::Shape>
{
public:
    static const Com::DispatchTable<CommentShape>& Table();

    CommentShape(_com_ptr_t<Workbook> workbook, uint32_t sheetId, Office::CellAddress cell);

    double Width();
    void SetWidth(double points);
    double Height();
    void SetHeight(double points);
    /// Scales the box by the factor, from its size now or, with `relativeToOriginal`, from a new note's size.
    void ScaleWidth(double factor, bool relativeToOriginal, const VARIANT& scaleFrom);
    void ScaleHeight(double factor, bool relativeToOriginal, const VARIANT& scaleFrom);

private:
    Office::SheetComment& Note();
    void Resize(double Office::SheetComment::*side, double points);

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    Office::CellAddress m_cell;
};

} // namespace ExcelServer
