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
    IDispatchPtr TextFrame();

private:
    Office::SheetComment& Note();
    void Resize(double Office::SheetComment::*side, double points);

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    Office::CellAddress m_cell;
};

/// The text of a note as its box shows it: the whole text (a text frame's characters), and its font.
class CommentText : public Com::DispatchObject<CommentText, Excel::Characters>
{
public:
    static const Com::DispatchTable<CommentText>& Table();

    CommentText(_com_ptr_t<Workbook> workbook, uint32_t sheetId, Office::CellAddress cell);

    /// The frame's characters: all of them.
    IDispatchPtr Characters(const VARIANT& start, const VARIANT& length);
    std::string Text();
    IDispatchPtr Font();
    bool Bold();
    /// Bold or plain for the whole text; the note's other formatting goes with it.
    void SetBold(bool bold);

private:
    Office::SheetComment& Note();

    _com_ptr_t<Workbook> m_workbook;
    uint32_t m_sheetId;
    Office::CellAddress m_cell;
};

} // namespace ExcelServer
