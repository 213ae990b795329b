/*
 * Deletes a row at the typing point that Selection and Tables share through the application, then
 * moves that point to a cell that still exists.
 */
#include "office/word/rows.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/document/table.h"
#include "office/word/application.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<Rows>& Rows::Table()
{
    using R = Rows;
    static const Com::DispatchTable<R> table{
        ServerClass(),
        Com::Method<&R::Delete>(Word::DispId::Rows::kDelete, "Delete"),
    };
    return table;
}

Rows::Rows(Application& application) : m_application(&application) {}

void Rows::Delete()
{
    m_application->CheckRunning();
    TypingPoint& typing = m_application->Typing();
    // A row chosen with SelectRow wins over the current cell's row. A null cell has a null parent,
    // so one check covers both cases.
    const pugi::xml_node row = typing.selectedRow ? typing.selectedRow : typing.cell.parent();
    if (!row)
        Refuse("The selection is not in a table.");
    Office::WordTable table(row.parent());
    // Fetched before the deletion, after which the row's handle must not be used.
    const pugi::xml_node before = row.previous_sibling("w:tr");
    table.DeleteRow(row);
    typing.selectedRow = {};
    // Deleting row 2 moves typing to the last cell of row 1; deleting the first row leaves no
    // current cell.
    typing.cell = before ? before.last_child() : pugi::xml_node();
    while (typing.cell && std::string_view(typing.cell.name()) != "w:tc")
        typing.cell = typing.cell.previous_sibling();
}

} // namespace WordServer
