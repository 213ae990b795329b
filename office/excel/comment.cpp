#include "office/excel/comment.h"

#include "include/platform/excel/dispatch_ids.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"

namespace ExcelServer
{

const Com::DispatchTable<Comment>& Comment::Table()
{
    using C = Comment;
    namespace Id = Excel::DispId;
    static const Com::DispatchTable<C> table{
        ServerClass(),
        Com::Method<&C::Text>(Id::kText, "Text"),
        Com::Getter<&C::Visible>(Id::kVisible, "Visible"),
        Com::Method<&C::Delete>(Id::kDelete, "Delete"),
    };
    return table;
}

Comment::Comment(_com_ptr_t<Workbook> workbook, uint32_t sheetId, Office::CellAddress cell)
    : m_workbook(std::move(workbook)), m_sheetId(sheetId), m_cell(cell)
{
}

Office::SheetComment& Comment::Note()
{
    Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    const auto found = sheet.Comments().find(m_cell);
    if (found == sheet.Comments().end())
        Refuse("The comment has been deleted");
    return found->second;
}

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
            const size_t at = std::min(from, note.text.size());
            const bool replace = !IsMissing(overwrite) && Com::ValueAs<bool>(overwrite);
            note.text = note.text.substr(0, at) + given + (replace ? std::string() : note.text.substr(at));
        }
        note.richMarkup.clear();
        m_workbook->SheetById(m_sheetId).MarkCommentsChanged();
        m_workbook->Changed();
    }
    return note.text;
}

bool Comment::Visible()
{
    Note();
    return false;
}

void Comment::Delete()
{
    Note();
    Office::Worksheet& sheet = m_workbook->SheetById(m_sheetId);
    sheet.Comments().erase(m_cell);
    sheet.MarkCommentsChanged();
    m_workbook->Changed();
}

} // namespace ExcelServer
