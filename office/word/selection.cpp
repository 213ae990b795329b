/*
 * Turns commands on the selection into edits of the active document's tree. The position is the
 * application's TypingPoint, shared with Rows and Tables: a document, a current cell and a
 * selected row. Methods that use it call TypingDocument first, which resets a point left over from
 * another document. With a current cell, typing and ranges work in that cell, otherwise at the
 * body's last paragraph.
 */
#include "office/word/selection.h"

#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/document/table.h"
#include "office/document/text_point.h"
#include "office/document/wordml.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/font.h"
#include "office/word/range.h"
#include "office/word/rows.h"
#include "office/word/server_error.h"

#include <cmath>
#include <string>

namespace WordServer
{

namespace
{

// WordprocessingML gives font sizes in half-points, so 10.5 points are written as 21.
constexpr float kHalfPointsPerPoint = 2;

// Returns the active document and makes the typing point belong to it, so it has to run before the
// point's cell or row is read.
Document& TypingDocument(Application& application)
{
    application.CheckRunning();
    Document* active = application.Active();
    if (!active)
        Refuse("This command is not available because no document is open.");
    TypingPoint& typing = application.Typing();
    // Replaces the whole point, so the cell and row of the former document, and the font size set
    // there, are dropped with it.
    if (typing.document != active)
        typing = {active};
    return *active;
}

// Looks only at the body's direct children: paragraphs inside a table are not found, and a table
// at the end is passed over.
pugi::xml_node LastParagraph(pugi::xml_node body)
{
    pugi::xml_node paragraph = body.last_child();
    while (paragraph && std::string_view(paragraph.name()) != "w:p")
        paragraph = paragraph.previous_sibling();
    if (!paragraph)
        paragraph = body.insert_child_before("w:p", body.child("w:sectPr"));
    return paragraph;
}

/// The run properties that typed text takes: the size set on the selection's font.
pugi::xml_node TypingProperties(pugi::xml_document& holder, float size)
{
    // No positive size is set, so a null node stands in for the run properties.
    if (size <= 0)
        return {};
    // The node belongs to the holder, so the caller must keep the holder alive for as long as it
    // uses the result.
    pugi::xml_node properties = holder.append_child("w:rPr");
    const std::string halfPoints = std::to_string(std::lround(size * kHalfPointsPerPoint));
    properties.append_child("w:sz").append_attribute("w:val") = halfPoints.c_str();
    properties.append_child("w:szCs").append_attribute("w:val") = halfPoints.c_str();
    return properties;
}

} // namespace

const Com::DispatchTable<Selection>& Selection::Table()
{
    using S = Selection;
    namespace Id = Word::DispId::Selection;
    static const Com::DispatchTable<S> table{
        ServerClass(),
        Com::Getter<&S::Font>(Id::kFont, "Font"),
        Com::Getter<&S::Rows>(Id::kRows, "Rows"),
        Com::Getter<&S::Range>(Id::kRange, "Range"),
        Com::Method<&S::MoveRight>(Id::kMoveRight, "MoveRight"),
        Com::Method<&S::TypeText>(Id::kTypeText, "TypeText"),
        Com::Method<&S::SelectRow>(Id::kSelectRow, "SelectRow"),
    };
    return table;
}

Selection::Selection(Application& application) : m_application(&application) {}

IDispatchPtr Selection::Font() const
{
    m_application->CheckRunning();
    return IDispatchPtr(Com::Make<WordServer::Font>(*m_application));
}

IDispatchPtr Selection::Rows() const
{
    TypingDocument(*m_application);
    return IDispatchPtr(Com::Make<WordServer::Rows>(*m_application));
}

IDispatchPtr Selection::Range() const
{
    Document& document = TypingDocument(*m_application);
    const TypingPoint& typing = m_application->Typing();
    pugi::xml_node body = document.Model().Body();
    // In a cell the range is rooted at the cell, elsewhere at the body. Tables::Add accepts only
    // the body as root, so it refuses a range taken inside a cell.
    const pugi::xml_node at = typing.cell ? typing.cell.child("w:p") : LastParagraph(body);
    return IDispatchPtr(Com::Make<WordServer::Range>(document, typing.cell ? typing.cell : body, at));
}

int32_t Selection::MoveRight(const VARIANT& unit, const VARIANT& count, const VARIANT&)
{
    TypingDocument(*m_application);
    // Leaving out the unit means characters, which are refused below, so callers have to pass
    // wdCell.
    const int32_t by = IsMissing(unit) ? Word::wdCharacter : Com::ValueAs<int32_t>(unit);
    const int32_t times = IsMissing(count) ? 1 : Com::ValueAs<int32_t>(count);
    TypingPoint& typing = m_application->Typing();
    if (by != Word::wdCell)
        Refuse("The selection moves by cells here.");
    if (!typing.cell)
        Refuse("The selection is not in a table.");
    for (int32_t step = 0; step < times; ++step)
    {
        pugi::xml_node next = Office::NextCell(typing.cell);
        // Past the last cell the table grows: in a table of 2 by 2, one step from the last cell
        // appends a third row and stops in its first cell. The cell's parent is the row and the
        // row's parent the table.
        if (!next)
            next = Office::WordTable(typing.cell.parent().parent()).AppendRow().child("w:tc");
        typing.cell = next;
    }
    // Moving ends the row selection; otherwise Rows::Delete would still prefer the row selected
    // earlier.
    typing.selectedRow = {};
    return times;
}

void Selection::TypeText(const std::string& text)
{
    Document& document = TypingDocument(*m_application);
    TypingPoint& typing = m_application->Typing();
    pugi::xml_document holder;
    const pugi::xml_node properties = TypingProperties(holder, typing.fontSize);
    if (typing.cell)
    {
        Office::AppendCellText(typing.cell, text, properties);
        return;
    }
    const pugi::xml_node paragraph = LastParagraph(document.Model().Body());
    // The offset is the length of the present text, so typing goes on at the paragraph's end.
    Office::InsertText({paragraph, Office::WordMl::ParagraphText(paragraph).size()}, text);
}

void Selection::SelectRow()
{
    TypingDocument(*m_application);
    TypingPoint& typing = m_application->Typing();
    if (!typing.cell)
        Refuse("The selection is not in a table.");
    // Marks the row without moving the current cell; the mark lasts until MoveRight, Rows::Delete,
    // a new table or a change of document clears it.
    typing.selectedRow = typing.cell.parent();
}

} // namespace WordServer
