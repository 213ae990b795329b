/*
 * Gathers cell values for a band of sheet rows and hands them back as runs that can be written in
 * one assignment. Open sizes the band, Put and Forget mark cells as held or not, ForEachRun groups
 * the held cells, and Close empties it.
 */
#include "src/reportdraw/lhexcel/block_buffer.h"

#include <algorithm>

namespace ReportDraw
{

int32_t BlockHeight(int32_t start, int32_t lastIndex)
{
    // With a last index of 1199, start 0 gives 500 rows and start 1000 gives the remaining 200. A
    // start past the end still gives 1.
    return std::clamp(lastIndex - start + 1, 1, kBlockRows);
}

template <class Value>
void BlockOf<Value>::Open(int32_t firstSheetRow, int32_t height, int32_t columns)
{
    m_firstRow = firstSheetRow;
    m_height = std::max(height, 1);
    m_columns = std::max(columns, 1);
    const std::size_t cells = static_cast<std::size_t>(m_height) * static_cast<std::size_t>(m_columns);
    m_values.assign(cells, Value{});
    m_held.assign(cells, false);
    m_heldCount = 0;
}

template <class Value>
bool BlockOf<Value>::Put(int32_t sheetRow, int32_t column, Value value)
{
    if (!Covers(sheetRow) || !HasColumn(column))
        return false;
    const std::size_t at = Index(sheetRow, column);
    m_values[at] = std::move(value);
    // Counted only on the first value, so a cell that is put twice doesn't throw off the count.
    if (!m_held[at])
        ++m_heldCount;
    m_held[at] = true;
    return true;
}

template <class Value>
void BlockOf<Value>::Forget(int32_t sheetRow, int32_t column)
{
    if (!Covers(sheetRow) || !HasColumn(column))
        return;
    const std::size_t at = Index(sheetRow, column);
    if (m_held[at])
        --m_heldCount;
    m_held[at] = false;
    m_values[at] = Value{};
}

// The run and its pointers lead into the block's own storage and are reused after each call, so
// the callback must copy what it wants to keep and must not open or close the block.
template <class Value>
void BlockOf<Value>::ForEachRun(const std::function<void(const RunOf<Value>&)>& write) const
{
    if (m_heldCount == 0)
        return;
    static const Value kNothing{};
    RunOf<Value> run;
    const auto flush = [&] {
        if (run.rows > 0)
            write(run);
        run.rows = 0;
        run.values.clear();
    };
    if (m_runs == Runs::Across)
    {
        run.firstColumn = 0;
        run.columns = m_columns;
        for (int32_t row = m_firstRow; row < EndRow(); ++row)
        {
            bool any = false;
            for (int32_t column = 0; column < m_columns && !any; ++column)
                any = m_held[Index(row, column)];
            // A row without values ends the run, so its cells are not overwritten with blanks.
            if (!any)
            {
                flush();
                continue;
            }
            if (run.rows == 0)
                run.firstRow = row;
            ++run.rows;
            for (int32_t column = 0; column < m_columns; ++column)
            {
                const std::size_t at = Index(row, column);
                run.values.push_back(m_held[at] ? &m_values[at] : &kNothing);
            }
        }
        flush();
        return;
    }
    run.columns = 1;
    for (int32_t column = 0; column < m_columns; ++column)
    {
        run.firstColumn = column;
        for (int32_t row = m_firstRow; row < EndRow(); ++row)
        {
            const std::size_t at = Index(row, column);
            // A gap splits the column: values in rows 10, 11 and 13 give one run of two rows and
            // one of a single row.
            if (!m_held[at])
            {
                flush();
                continue;
            }
            if (run.rows == 0)
                run.firstRow = row;
            ++run.rows;
            run.values.push_back(&m_values[at]);
        }
        // Ends the run at the column's foot, so that it can't continue into the next column.
        flush();
    }
}

template <class Value>
void BlockOf<Value>::Close()
{
    m_height = 0;
    m_heldCount = 0;
    m_values.clear();
    m_held.clear();
}

// The member templates are defined in this source file, so each value type in use must be
// instantiated here to link.
template class BlockOf<std::string>;
template class BlockOf<double>;

} // namespace ReportDraw
