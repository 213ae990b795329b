/*
 * Serves a cell's note to automation as three objects: the comment, its box and its text. Each
 * holds the workbook, a sheet id and a cell instead of the note itself, and finds the note again
 * through NoteAt on each call, so a deleted note raises instead of leaving a dangling reference.
 * Setters change the note, mark the sheet's comments as changed and then tell the workbook; a new
 * setter needs the same steps.
 */
#include "office/excel/comment.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/xml_text.h"

namespace ExcelServer
{

namespace
{

/// The note that a comment object stands for; a note deleted since refuses every call.
Office::SheetComment& NoteAt(Workbook& workbook, uint32_t sheetId, Office::CellAddress cell)
{
    Office::Worksheet& sheet = workbook.SheetById(sheetId);
    // The lookup goes by cell alone, so an object whose note was deleted works again if another
    // note is put on that cell.
    const auto found = sheet.Comments().find(cell);
    if (found == sheet.Comments().end())
        Refuse("The comment has been deleted");
    return found->second;
}

} // namespace

const Com::DispatchTable<Comment>& Comment::Table()
{
    using C = Comment;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<C> table{
        ServerClass(),
        Com::Method<&C::Text>(Id::kText, "Text"),
        Com::Getter<&C::Visible>(Id::kVisible, "Visible"),
        Com::Method<&C::Delete>(Id::kDelete, "Delete"),
        Com::Getter<&C::Shape>(Id::kShape, "Shape"),
    };
    return table;
}

Comment::Comment(_com_ptr_t<Workbook> workbook, uint32_t sheetId, Office::CellAddress cell)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_cell(cell)
{
}

Office::SheetComment& Comment::Note()
{
    return NoteAt(*m_workbook, m_sheetId, m_cell);
}

// Without a text this just reads, and the other two arguments are ignored. With "Hello world",
// Start 7 and "there", the result is "Hello thereworld", or "Hello there" with Overwrite.
std::string Comment::Text(const VARIANT& text, const VARIANT& start, const VARIANT& overwrite)
{
    Office::SheetComment& note = Note();
    if (!IsMissing(text))
    {
        const std::string given = Com::ValueAs<std::string>(text);
        if (IsMissing(start))
            note.text = given;
        else
        {
            // Start counts characters from 1; without Overwrite the text goes in there, with it the rest is replaced.
            const auto from = static_cast<size_t>(std::max(1, Com::ValueAs<int32_t>(start)) - 1);
            // A Start past the end appends. Without this limit, substr would throw for a position
            // beyond the text.
            const size_t at = std::min(from, note.text.size());
            const bool replace = !IsMissing(overwrite) && Com::ValueAs<bool>(overwrite);
            note.text = note.text.substr(0, at) + given + (replace ? std::string() : note.text.substr(at));
        }
        // The markup carries its own copy of the text, which would now be the old one. Dropping it
        // also ends any bold set before.
        note.richMarkup.clear();
        m_workbook->SheetById(m_sheetId).MarkCommentsChanged();
        m_workbook->Changed();
    }
    return note.text;
}

bool Comment::Visible()
{
    // Called for its check alone: a deleted note raises, and an existing one reports false.
    Note();
    return false;
}

void Comment::Delete()
{
    // Raises if the note is already gone, so a second Delete fails without marking anything as
    // changed.
    Note();
    Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    sheet.Comments().erase(m_cell);
    sheet.MarkCommentsChanged();
    m_workbook->Changed();
}

IDispatchPtr Comment::Shape()
{
    // Refuses before a shape is made for a note that no longer exists.
    Note();
    return IDispatchPtr(
        static_cast<Excel::Shape*>(Com::Make<CommentShape>(m_workbook, m_sheetId, m_cell).GetInterfacePtr()));
}

namespace
{

/// The largest box a note may have, in points.
constexpr double kLargestSide = 4000;

} // namespace

const Com::DispatchTable<CommentShape>& CommentShape::Table()
{
    using S = CommentShape;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<S> table{
        ServerClass(),
        Com::Property<&S::Width, &S::SetWidth>(Id::kWidth, "Width"),
        Com::Property<&S::Height, &S::SetHeight>(Id::kHeight, "Height"),
        Com::Method<&S::ScaleWidth>(Id::kScaleWidth, "ScaleWidth"),
        Com::Method<&S::ScaleHeight>(Id::kScaleHeight, "ScaleHeight"),
        Com::Getter<&S::TextFrame>(Id::kTextFrame, "TextFrame"),
    };
    return table;
}

CommentShape::CommentShape(_com_ptr_t<Workbook> workbook, uint32_t sheetId, Office::CellAddress cell)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_cell(cell)
{
}

Office::SheetComment& CommentShape::Note()
{
    return NoteAt(*m_workbook, m_sheetId, m_cell);
}

// The one place where either side is set; the member pointer says which. The size is checked
// before the note is touched, so a refused size changes nothing.
void CommentShape::Resize(double Office::SheetComment::*side, double points)
{
    // Written as a negated condition so that NaN, which fails both comparisons, is refused too.
    if (!(points > 0 && points <= kLargestSide))
        Refuse("The size of the shape is out of range");
    Note().*side = points;
    m_workbook->SheetById(m_sheetId).MarkCommentsChanged();
    m_workbook->Changed();
}

double CommentShape::Width()
{
    return Note().width;
}

void CommentShape::SetWidth(double points)
{
    Resize(&Office::SheetComment::width, points);
}

double CommentShape::Height()
{
    return Note().height;
}

void CommentShape::SetHeight(double points)
{
    Resize(&Office::SheetComment::height, points);
}

void CommentShape::ScaleWidth(double factor, bool relativeToOriginal, const VARIANT&)
{
    // From the current size, repeated calls compound: 100 points scaled twice by 1.5 gives 150 and
    // then 225. From the original size, taken from a freshly made note, the same factor gives the
    // same width each time. Resize checks the outcome, so a zero or negative factor is refused.
    const double from = relativeToOriginal ? Office::SheetComment{}.width : Note().width;
    Resize(&Office::SheetComment::width, from * factor);
}

void CommentShape::ScaleHeight(double factor, bool relativeToOriginal, const VARIANT&)
{
    const double from = relativeToOriginal ? Office::SheetComment{}.height : Note().height;
    Resize(&Office::SheetComment::height, from * factor);
}

} // namespace ExcelServer

namespace ExcelServer
{

IDispatchPtr CommentShape::TextFrame()
{
    Note();
    return IDispatchPtr(
        static_cast<Excel::Characters*>(Com::Make<CommentText>(m_workbook, m_sheetId, m_cell).GetInterfacePtr()));
}

const Com::DispatchTable<CommentText>& CommentText::Table()
{
    using T = CommentText;
    namespace Id = Excel::DispId;
    // One object stands for the frame, its characters and their font, as the note's text has one format.
    static const Com::DispatchTable<T> table{
        ServerClass(),
        Com::Method<&T::Characters>(Id::kCharacters, "Characters"),
        Com::Getter<&T::Text>(Id::kText, "Text"),
        Com::Getter<&T::Font>(Id::kFont, "Font"),
        Com::Property<&T::Bold, &T::SetBold>(Id::kBold, "Bold"),
    };
    return table;
}

CommentText::CommentText(_com_ptr_t<Workbook> workbook, uint32_t sheetId, Office::CellAddress cell)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_cell(cell)
{
}

Office::SheetComment& CommentText::Note()
{
    return NoteAt(*m_workbook, m_sheetId, m_cell);
}

// Part of the text can't be addressed, because bold is set for the note as a whole. Giving either
// argument raises, even if the range would cover all of it.
IDispatchPtr CommentText::Characters(const VARIANT& start, const VARIANT& length)
{
    Note();
    if (!IsMissing(start) || !IsMissing(length))
        Refuse("Only the whole text of a note is formatted");
    // The same object is handed out again; the smart pointer adds a reference of its own, so the
    // caller's release balances.
    return IDispatchPtr(static_cast<Excel::Characters*>(this));
}

std::string CommentText::Text()
{
    return Note().text;
}

IDispatchPtr CommentText::Font()
{
    Note();
    return IDispatchPtr(static_cast<Excel::Characters*>(this));
}

bool CommentText::Bold()
{
    const std::string& markup = Note().richMarkup;
    // True as soon as one run of the markup is bold. The space in the second pattern keeps longer
    // tag names that begin with b from matching. A note without markup is plain.
    return markup.find("<b/>") != std::string::npos || markup.find("<b ") != std::string::npos;
}

void CommentText::SetBold(bool bold)
{
    Office::SheetComment& note = Note();
    if (bold)
    {
        // The whole text is rebuilt as a single bold run, replacing earlier runs. Spaces at its
        // ends would be lost without the preserve attribute, and characters such as an ampersand
        // must be escaped to keep the markup well formed.
        note.richMarkup = "<r><rPr><b/></rPr><t xml:space=\"preserve\">";
        Office::AppendEscapedText(note.richMarkup, note.text);
        note.richMarkup += "</t></r>";
    }
    else
        note.richMarkup.clear();
    m_workbook->SheetById(m_sheetId).MarkCommentsChanged();
    m_workbook->Changed();
}

} // namespace ExcelServer
