/*
 * Inserts a table into the main text and makes its first cell the typing point, so that
 * Selection::TypeText fills it next. All arguments are checked before the tree or the typing point
 * changes.
 */
#include "office/word/tables.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/document/table.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/range.h"
#include "office/word/server_error.h"

namespace WordServer
{

namespace
{
/// The most rows and columns that a table may have.
constexpr int32_t kMostRows = 32767;
constexpr int32_t kMostColumns = 63;
} // namespace

const Com::DispatchTable<Tables>& Tables::Table()
{
    using T = Tables;
    static const Com::DispatchTable<T> table{
        ServerClass(),
        Com::Method<&T::Add>(Word::DispId::Tables::kAdd, "Add"),
    };
    return table;
}

Tables::Tables(Document& document) : m_document(&document) {}

void Tables::Add(Range* range, int32_t rows, int32_t columns, const VARIANT&, const VARIANT&)
{
    Office::WordDocument& model = m_document->Model();
    // Owners are compared by address, so a range of another document is refused, as is one rooted
    // in a header, footer or cell.
    if (!range || &range->Owner() != m_document.GetInterfacePtr() || range->Root() != model.Body())
        Refuse("A table is added at a range of the document's main text.");
    if (rows < 1 || rows > kMostRows || columns < 1 || columns > kMostColumns)
        Refuse("The number must be between 1 and 63 columns and 1 and 32767 rows.");
    // The table takes its text width from the last section, wherever the range lies.
    const size_t section = model.Sections().size() - 1;
    const Office::WordTable table =
        Office::WordTable::Insert(model.Body(), range->At(), static_cast<size_t>(rows), static_cast<size_t>(columns),
                                  false, model.GetPageSetup(section).TextWidthTwips());
    TypingPoint& typing = m_document->App().Typing();
    // Without this, TypingDocument could find another document active and reset the cell set
    // below.
    m_document->App().MakeActive(*m_document);
    typing.document = m_document.GetInterfacePtr();
    typing.cell = table.Cell(0, 0);
    // A row selected in another table would otherwise be the one that Rows::Delete removes.
    typing.selectedRow = {};
}

} // namespace WordServer
