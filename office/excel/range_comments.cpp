/*
 * Adds, finds and clears the notes of cells, which the sheet keeps in a map by cell address.
 * Adding and finding work on the top left cell of the first area, while clearing covers every
 * area. The Comment objects handed out hold the workbook, the sheet id and the address, not the
 * note's text.
 */
#include "office/excel/comment.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"

namespace ExcelServer
{

IDispatchPtr Range::AddComment(const VARIANT& text)
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    const Office::CellAddress cell = First().first;
    // A note already there is refused, not overwritten.
    if (sheet.Comments().contains(cell))
        Refuse("The cell has a comment already");
    Office::SheetComment note;
    note.text = IsMissing(text) ? std::string() : Com::ValueAs<std::string>(text);
    sheet.Comments()[cell] = std::move(note);
    sheet.MarkCommentsChanged();
    m_workbook->Changed();
    return IDispatchPtr(
        static_cast<Excel::Comment*>(Com::Make<ExcelServer::Comment>(m_workbook, m_sheetId, cell).GetInterfacePtr()));
}

IDispatchPtr Range::Comment()
{
    Office::Worksheet& sheet = Sheet();
    const Office::CellAddress cell = First().first;
    // No note is a normal answer here: the caller gets a null object, not an error.
    if (!sheet.Comments().contains(cell))
        return nullptr;
    return IDispatchPtr(
        static_cast<Excel::Comment*>(Com::Make<ExcelServer::Comment>(m_workbook, m_sheetId, cell).GetInterfacePtr()));
}

void Range::ClearNotes()
{
    CheckWritable();
    Office::Worksheet& sheet = Sheet();
    // Goes through the notes and not the cells, so clearing whole columns costs no more than the
    // notes that exist.
    std::erase_if(sheet.Comments(), [&](const auto& entry) {
        for (const Office::CellRange& area : m_areas)
            if (area.Contains(entry.first))
                return true;
        return false;
    });
    sheet.MarkCommentsChanged();
    m_workbook->Changed();
}

} // namespace ExcelServer
