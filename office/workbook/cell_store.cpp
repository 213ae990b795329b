/*
 * Keeps a sheet's cells in a tree of rows, each row a vector sorted by column, and serves
 * look-ups, range walks, edits and shifts of rows and columns. Lazy caches sit on top and are
 * filled even by const methods: the last row found, a vector of row pointers by number, the
 * bounding rectangle, and a list of addresses in column order. An edit that adds, removes or
 * renumbers cells has to update or drop what it makes stale; the generation counter does this for
 * the address list.
 */
#include "office/workbook/cell_store.h"

#include <algorithm>
#include <utility>

namespace Office
{
namespace
{

// The index of rows is made once look-ups without it have cost about as much as making it.
constexpr size_t kLookupsPerIndexedRow = 4;
// A range is walked through the index of rows where there is one, or where it has more rows than this: a step there
// costs less than one in the tree.
constexpr int32_t kRowsWorthTheIndex = 64;
// The row is fetched earlier than its cells, because the address of the cells is stored in the
// row.
constexpr size_t kRowsAheadForRow = 8;
constexpr size_t kRowsAheadForCells = 4;
// The most cells that a row's first cells make room for: enough for a report's columns, little for a wide sheet.
constexpr size_t kMostCellsRoomedAhead = 32;

// Most rows have no gaps, so a column's cell is first looked for at its distance from the row's first cell.
template <class Cells>
auto ColumnPosition(Cells& cells, int32_t column)
{
    if (!cells.empty())
    {
        // With columns 3, 4, 5 a search for 5 guesses slot 2 and hits. With 3, 7, 9 a search for 9
        // guesses slot 6, past the end, and falls back to the binary search.
        const int64_t guess = int64_t{column} - cells.front().column;
        if (guess >= 0 && guess < static_cast<int64_t>(cells.size()) &&
            cells[static_cast<size_t>(guess)].column == column)
            return cells.begin() + guess;
    }
    // For an absent column this is the place where it would be inserted, so callers must check
    // both for the end and for the column itself.
    return std::lower_bound(cells.begin(), cells.end(), column,
                            [](const Cell& cell, int32_t wanted) { return cell.column < wanted; });
}

void Grow(std::optional<CellRange>& bounds, CellRange area)
{
    if (!bounds)
    {
        bounds = area;
        return;
    }
    bounds->first.row = std::min(bounds->first.row, area.first.row);
    bounds->first.column = std::min(bounds->first.column, area.first.column);
    bounds->last.row = std::max(bounds->last.row, area.last.row);
    bounds->last.column = std::max(bounds->last.column, area.last.column);
}

} // namespace

// A row that passes this and has no cells carries nothing worth keeping; Erase then drops it.
bool RowFormat::IsDefault() const
{
    return !customFormat && !customHeight && height == 0 && !hidden && outlineLevel == 0 && !collapsed &&
           attributes.empty();
}

Row* CellStore::CachedRow(int32_t index) const
{
    // Both are checked, since m_lastRow is set to null when rows or cells are removed while the
    // number stays behind.
    if (m_lastRow && m_lastRowIndex == index)
        return m_lastRow;
    Row* row = IndexedRow(index);
    if (!row)
        return nullptr;
    m_lastRowIndex = index;
    m_lastRow = row;
    return m_lastRow;
}

Row* CellStore::IndexedRow(int32_t index) const
{
    // With 1,000 rows, the 250th look-up makes the index.
    if (!m_rowIndexKnown && ++m_lookupsWithoutIndex * kLookupsPerIndexedRow >= m_rows.size())
        MakeRowIndex();
    // Numbers outside the sheet have no slot in the index, so the tree answers for them.
    if (!m_rowIndexKnown || index < 0 || index > kMaxRows)
    {
        const auto row = m_rows.find(index);
        return row == m_rows.end() ? nullptr : const_cast<Row*>(&row->second);
    }
    return static_cast<size_t>(index) < m_rowIndex.size() ? m_rowIndex[static_cast<size_t>(index)] : nullptr;
}

void CellStore::MakeRowIndex() const
{
    m_rowIndex.clear();
    // One slot per number from 0 up to the last row: rows 2 and 5 give six slots, four of them
    // null.
    if (!m_rows.empty())
        m_rowIndex.resize(static_cast<size_t>(std::clamp(m_rows.rbegin()->first, 0, kMaxRows)) + 1, nullptr);
    // Map nodes stay where they are when other rows come or go, so these pointers hold until their
    // own row is erased or renumbered.
    for (const auto& [index, row] : m_rows)
        if (index >= 0 && index <= kMaxRows)
            m_rowIndex[static_cast<size_t>(index)] = const_cast<Row*>(&row);
    m_rowIndexKnown = true;
}

const Cell* CellStore::Find(CellAddress cell) const
{
    const Row* row = CachedRow(cell.row);
    if (!row)
        return nullptr;
    const auto found = ColumnPosition(row->cells, cell.column);
    return found != row->cells.end() && found->column == cell.column ? &*found : nullptr;
}

Cell* CellStore::Find(CellAddress cell)
{
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<Cell*>(std::as_const(*this).Find(cell));
}

// Returns the stored cell or inserts a blank one. The style counts only for a new cell. The
// reference holds until the row's vector next grows or shifts.
Cell& CellStore::Obtain(CellAddress cell, uint32_t style)
{
    std::vector<Cell>& cells = ObtainRow(cell.row).cells;
    auto found = ColumnPosition(cells, cell.column);
    if (found != cells.end() && found->column == cell.column)
        return *found;
    if (m_boundsKnown)
        Grow(m_bounds, CellRange::Of(cell));
    ++m_generation;
    // MakeRoom may move the vector and void the iterator, so the place is kept as an offset.
    const auto at = found - cells.begin();
    MakeRoom(cells, cells.size() + 1);
    Cell fresh;
    fresh.column = cell.column;
    fresh.style = style;
    return *cells.insert(cells.begin() + at, fresh);
}

// The new columns must be in ascending order and not yet stored: the ends of the list are taken as
// its extent, and the merge does not look for duplicates.
void CellStore::AddBlankCells(int32_t row, const std::vector<std::pair<int32_t, uint32_t>>& made)
{
    if (made.empty())
        return;
    std::vector<Cell>& cells = ObtainRow(row).cells;
    if (m_boundsKnown)
        Grow(m_bounds, {{row, made.front().first}, {row, made.back().first}});
    ++m_generation;
    // From the back: each stored cell moves at most once, past the new cells that go before it.
    size_t stored = cells.size();
    MakeRoom(cells, cells.size() + made.size());
    cells.resize(cells.size() + made.size());
    size_t to = cells.size();
    // Stored 2, 5 and new 3, 6: 6 goes to slot 3, 5 moves to slot 2, 3 goes to slot 1, and 2 is
    // already in place when the new cells run out.
    for (auto next = made.rbegin(); next != made.rend();)
    {
        if (stored > 0 && cells[stored - 1].column > next->first)
        {
            cells[--to] = cells[--stored];
            continue;
        }
        Cell fresh;
        fresh.column = next->first;
        fresh.style = next->second;
        cells[--to] = fresh;
        ++next;
    }
}

void CellStore::MakeRoom(std::vector<Cell>& cells, size_t needed) const
{
    if (needed <= cells.capacity())
        return;
    // Doubling keeps repeated inserts cheap, as reserving just what is needed could reallocate at
    // each one.
    size_t room = std::max(needed, 2 * cells.capacity());
    if (cells.empty() && m_boundsKnown && m_bounds)
    {
        // A row's first cell makes room for the sheet's known width: bounds from B to K give 10,
        // and wider ones stop at 32.
        const size_t wide =
            static_cast<size_t>(m_bounds->last.column) - static_cast<size_t>(m_bounds->first.column) + 1;
        room = std::max(room, std::min(wide, kMostCellsRoomedAhead));
    }
    cells.reserve(room);
}

// Hands the removed cell back by value, so the caller still has its references into the sheet's
// pools.
std::optional<Cell> CellStore::Erase(CellAddress cell)
{
    const auto row = m_rows.find(cell.row);
    if (row == m_rows.end())
        return std::nullopt;
    std::vector<Cell>& cells = row->second.cells;
    const auto found = ColumnPosition(cells, cell.column);
    if (found == cells.end() || found->column != cell.column)
        return std::nullopt;
    Cell removed = *found;
    cells.erase(found);
    ++m_generation;
    if (cells.empty() && row->second.format.IsDefault())
    {
        // Both cached pointers to the row are cleared before the row itself is destroyed.
        m_lastRow = nullptr;
        if (m_rowIndexKnown && cell.row >= 0 && static_cast<size_t>(cell.row) < m_rowIndex.size())
            m_rowIndex[static_cast<size_t>(cell.row)] = nullptr;
        m_rows.erase(row);
    }
    // Only a cell on the edge can shrink the bounds.
    if (m_bounds && (cell.row == m_bounds->first.row || cell.row == m_bounds->last.row ||
                     cell.column == m_bounds->first.column || cell.column == m_bounds->last.column))
        m_boundsKnown = false;
    return removed;
}

const Row* CellStore::FindRow(int32_t row) const
{
    return CachedRow(row);
}

// A new row without cells changes neither the bounds nor the generation, as both follow cells
// only.
Row& CellStore::ObtainRow(int32_t row)
{
    if (Row* known = CachedRow(row))
        return *known;
    m_lastRowIndex = row;
    m_lastRow = &m_rows[row];
    if (m_rowIndexKnown && row >= 0 && row <= kMaxRows)
    {
        // A known index is extended in place, so adding rows at the bottom does not call for
        // making it again.
        if (static_cast<size_t>(row) >= m_rowIndex.size())
            m_rowIndex.resize(static_cast<size_t>(row) + 1, nullptr);
        m_rowIndex[static_cast<size_t>(row)] = m_lastRow;
    }
    return *m_lastRow;
}

// Visits the stored cells of a range by row, then by column; gaps are passed over. Both forms of
// ForEachIn run through it.
template <class Visit>
void CellStore::Walk(const CellRange& range, const Visit& visit)
{
    const auto visitRow = [&](int32_t index, Row& row) {
        std::vector<Cell>& cells = row.cells;
        for (auto cell = ColumnPosition(cells, range.first.column);
             cell != cells.end() && cell->column <= range.last.column; ++cell)
            visit(CellAddress{index, cell->column}, *cell);
    };
    const bool indexed = range.first.row >= 0 && range.last.row <= kMaxRows;
    // The difference is compared, not the count: rows 1 to 65 qualify on their own, rows 1 to 64
    // only if the index already exists.
    if (indexed && (m_rowIndexKnown || range.last.row - range.first.row >= kRowsWorthTheIndex))
    {
        if (!m_rowIndexKnown)
            MakeRowIndex();
        // The index is read afresh at each row, as a visit may add rows. The rows a few ahead are asked for early,
        // so that a long range waits less for memory: first each row, then its cells.
        for (auto index = static_cast<size_t>(range.first.row);
             index <= static_cast<size_t>(range.last.row) && index < m_rowIndex.size(); ++index)
        {
            if (index + kRowsAheadForRow < m_rowIndex.size())
                __builtin_prefetch(m_rowIndex[index + kRowsAheadForRow]);
            // This slot is tested because its row is dereferenced; the prefetch above may be given
            // null, which does not fault.
            if (index + kRowsAheadForCells < m_rowIndex.size())
                if (const Row* ahead = m_rowIndex[index + kRowsAheadForCells])
                    __builtin_prefetch(ahead->cells.data());
            if (Row* row = m_rowIndex[index])
                visitRow(static_cast<int32_t>(index), *row);
        }
        return;
    }
    for (auto row = m_rows.lower_bound(range.first.row); row != m_rows.end() && row->first <= range.last.row; ++row)
        visitRow(row->first, row->second);
}

void CellStore::ForEachIn(const CellRange& range, const std::function<void(CellAddress, Cell&)>& visit)
{
    Walk(range, visit);
}

void CellStore::ForEachIn(const CellRange& range, const std::function<void(CellAddress, const Cell&)>& visit) const
{
    // The cast only lets both forms share one walk; this visitor receives each cell as const.
    const_cast<CellStore&>(*this).Walk(range, visit);
}

std::optional<CellRange> CellStore::Bounds() const
{
    if (m_boundsKnown)
        return m_bounds;
    m_bounds.reset();
    for (const auto& [index, row] : m_rows)
    {
        // Cells are sorted, so the first and last give the row's whole extent. A row that has only
        // a format does not count.
        if (!row.cells.empty())
            Grow(m_bounds, {{index, row.cells.front().column}, {index, row.cells.back().column}});
    }
    m_boundsKnown = true;
    return m_bounds;
}

size_t CellStore::CellCount() const
{
    size_t count = 0;
    for (const auto& [index, row] : m_rows)
        count += row.cells.size();
    return count;
}

void CellStore::InsertRows(int32_t before, int32_t count, const RemovedCell& removed)
{
    // The index goes by row number, so it cannot outlive a renumbering.
    ForgetRowIndex();
    std::map<int32_t, Row> moved;
    for (auto row = m_rows.lower_bound(before); row != m_rows.end();)
    {
        // The iterator steps on before its node is taken out. The node is moved whole, so no cells
        // are copied.
        auto node = m_rows.extract(row++);
        // Inserting 2 rows moves row 1,048,574 to the last row; row 1,048,575 would pass it, so
        // its cells are reported and dropped.
        if (node.key() + count > kMaxRows)
        {
            for (const Cell& cell : node.mapped().cells)
                removed(cell);
            continue;
        }
        node.key() += count;
        moved.insert(moved.end(), std::move(node));
    }
    // The rows left in the tree all lie before the insertion and the moved ones after it, so no
    // key collides and merge takes every node.
    m_rows.merge(moved);
    m_boundsKnown = false;
    ++m_generation;
}

void CellStore::DeleteRows(int32_t first, int32_t count, const RemovedCell& removed)
{
    ForgetRowIndex();
    std::map<int32_t, Row> moved;
    for (auto row = m_rows.lower_bound(first); row != m_rows.end();)
    {
        auto node = m_rows.extract(row++);
        // Deleting 3 rows from row 5 drops rows 5 to 7 and turns row 8 into row 5.
        if (node.key() < first + count)
        {
            for (const Cell& cell : node.mapped().cells)
                removed(cell);
            continue;
        }
        node.key() -= count;
        moved.insert(moved.end(), std::move(node));
    }
    m_rows.merge(moved);
    m_boundsKnown = false;
    ++m_generation;
}

void CellStore::InsertColumns(int32_t before, int32_t count, const RemovedCell& removed)
{
    m_lastRow = nullptr;
    for (auto& [index, row] : m_rows)
    {
        std::vector<Cell>& cells = row.cells;
        for (auto cell = ColumnPosition(cells, before); cell != cells.end(); ++cell)
            cell->column += count;
        // The shifted cells are still in order, so those past the last column form the tail. They
        // are reported before they are erased.
        const auto off = ColumnPosition(cells, kMaxColumns + 1);
        std::for_each(off, cells.end(), removed);
        cells.erase(off, cells.end());
    }
    m_boundsKnown = false;
    ++m_generation;
}

void CellStore::DeleteColumns(int32_t first, int32_t count, const RemovedCell& removed)
{
    m_lastRow = nullptr;
    for (auto& [index, row] : m_rows)
    {
        std::vector<Cell>& cells = row.cells;
        const auto start = ColumnPosition(cells, first);
        const auto end = ColumnPosition(cells, first + count);
        std::for_each(start, end, removed);
        // The numbers change before the erase, which would void the iterators. Deleting columns 3
        // and 4 from 2, 3, 5 leaves 2 and 3.
        for (auto cell = end; cell != cells.end(); ++cell)
            cell->column -= count;
        cells.erase(start, end);
    }
    m_boundsKnown = false;
    ++m_generation;
}

// Searches down each column in turn and wraps round at the end, so the starting cell itself is
// tried last.
std::optional<CellAddress> CellStore::NextByColumns(CellAddress after,
                                                    const std::function<bool(CellAddress, const Cell&)>& match) const
{
    // Only addresses are listed, so a changed value needs no new list; match is given the cell as
    // it stands now.
    if (m_indexedGeneration != m_generation)
    {
        m_byColumns.clear();
        for (const auto& [index, row] : m_rows)
            for (const Cell& cell : row.cells)
                m_byColumns.push_back({index, cell.column});
        std::sort(m_byColumns.begin(), m_byColumns.end(), [](const CellAddress& a, const CellAddress& b) {
            return a.column != b.column ? a.column < b.column : a.row < b.row;
        });
        m_indexedGeneration = m_generation;
    }
    if (m_byColumns.empty())
        return std::nullopt;
    const auto start =
        std::upper_bound(m_byColumns.begin(), m_byColumns.end(), after, [](const CellAddress& a, const CellAddress& b) {
            return a.column != b.column ? a.column < b.column : a.row < b.row;
        });
    // With A1, A3, B2 stored and a start at A3, the order is B2, A1, A3. A start past every cell
    // gives the list's size, which the remainder turns into 0.
    const size_t first = static_cast<size_t>(start - m_byColumns.begin());
    for (size_t step = 0; step < m_byColumns.size(); ++step)
    {
        const CellAddress at = m_byColumns[(first + step) % m_byColumns.size()];
        if (const Cell* cell = Find(at); cell && match(at, *cell))
            return at;
    }
    return std::nullopt;
}

} // namespace Office
