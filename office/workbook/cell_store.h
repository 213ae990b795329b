#pragma once

#include "office/workbook/cell.h"
#include "office/workbook/cell_reference.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Office
{

/// What a row carries besides its cells.
struct RowFormat
{
    uint32_t style = 0;
    bool customFormat = false; ///< the row's style applies to its empty cells
    double height = 0;         ///< in points; 0 for the sheet's default
    bool customHeight = false;
    bool hidden = false;
    uint8_t outlineLevel = 0;
    bool collapsed = false;
    std::string attributes; ///< other attributes as written (" x14ac:dyDescent=\"0.25\"")

    bool IsDefault() const;
};

struct Row
{
    RowFormat format;
    std::vector<Cell> cells; ///< ordered by column
};

/// The cells of one sheet: only those that exist are stored, row by row.
class CellStore
{
public:
    using RemovedCell = std::function<void(const Cell&)>;

    CellStore() = default;
    // A copy or a move finds its rows afresh: the row found last belongs to the store it was found in.
    CellStore(const CellStore& other)
        : m_rows(other.m_rows), m_bounds(other.m_bounds), m_boundsKnown(other.m_boundsKnown)
    {
    }
    CellStore(CellStore&& other) noexcept
        : m_rows(std::move(other.m_rows)), m_bounds(other.m_bounds), m_boundsKnown(other.m_boundsKnown)
    {
        other.ForgetRowIndex();
    }
    CellStore& operator=(const CellStore& other)
    {
        if (this == &other)
            return *this;
        m_rows = other.m_rows;
        m_bounds = other.m_bounds;
        m_boundsKnown = other.m_boundsKnown;
        ForgetRowIndex();
        m_indexedGeneration = UINT64_MAX;
        Touch();
        return *this;
    }
    CellStore& operator=(CellStore&& other) noexcept
    {
        m_rows = std::move(other.m_rows);
        m_bounds = other.m_bounds;
        m_boundsKnown = other.m_boundsKnown;
        ForgetRowIndex();
        other.ForgetRowIndex();
        m_indexedGeneration = UINT64_MAX;
        Touch();
        return *this;
    }

    const Cell* Find(CellAddress cell) const;
    Cell* Find(CellAddress cell);
    /// The cell, made blank with the style it shows when it did not exist.
    Cell& Obtain(CellAddress cell, uint32_t style);
    /// Makes blank cells in a row, each with its style, in one pass over the row's cells: `made` holds (column,
    /// style) in ascending columns, none of which has a cell yet.
    void AddBlankCells(int32_t row, const std::vector<std::pair<int32_t, uint32_t>>& made);
    /// Removes the cell; returns it when there was one.
    std::optional<Cell> Erase(CellAddress cell);

    const Row* FindRow(int32_t row) const;
    /// The row whose cells are to change in place; none are added or removed through it.
    Row* FindRow(int32_t row) { return CachedRow(row); }
    Row& ObtainRow(int32_t row);
    const std::map<int32_t, Row>& Rows() const { return m_rows; }
    /// The rows to change; the caller may also remove some.
    std::map<int32_t, Row>& Rows()
    {
        ForgetRowIndex();
        return m_rows;
    }

    /// Calls `visit` for each stored cell in the range, row by row.
    void ForEachIn(const CellRange& range, const std::function<void(CellAddress, Cell&)>& visit);
    void ForEachIn(const CellRange& range, const std::function<void(CellAddress, const Cell&)>& visit) const;

    /// The smallest range that holds every stored cell; formatted rows and columns don't count. Nothing for an
    /// empty sheet.
    std::optional<CellRange> Bounds() const;
    size_t CellCount() const;

    /// Moves rows and columns; cells pushed off the sheet or deleted are handed to `removed`.
    void InsertRows(int32_t before, int32_t count, const RemovedCell& removed);
    void DeleteRows(int32_t first, int32_t count, const RemovedCell& removed);
    void InsertColumns(int32_t before, int32_t count, const RemovedCell& removed);
    void DeleteColumns(int32_t first, int32_t count, const RemovedCell& removed);

    /// Tells the store that cells were changed through pointers it handed out, so that its bounds are measured again.
    void Touch() const
    {
        m_boundsKnown = false;
        ++m_generation;
    }

    /// The first stored cell after `after` in column order (down each column, then the next column), wrapping round
    /// at the end of the sheet, for which `match` holds; nothing when none does. Repeated searches cost no more than
    /// their own steps.
    std::optional<CellAddress> NextByColumns(CellAddress after,
                                             const std::function<bool(CellAddress, const Cell&)>& match) const;

private:
    template <class Visit>
    void Walk(const CellRange& range, const Visit& visit);
    /// Room for `needed` cells in a row: a row's first cells make room for as many as the sheet's rows are wide,
    /// since formats and values given column by column add a cell to each row every time.
    void MakeRoom(std::vector<Cell>& cells, size_t needed) const;
    /// The row found last: writes go row by row, so most look-ups ask for it again.
    Row* CachedRow(int32_t index) const;
    /// The row by its number, through the index of rows once it is worth making.
    Row* IndexedRow(int32_t index) const;
    void MakeRowIndex() const;
    /// After the rows were handed out for changes, which may have removed some.
    void ForgetRowIndex() const
    {
        m_lastRow = nullptr;
        m_rowIndexKnown = false;
        m_rowIndex.clear();
        m_lookupsWithoutIndex = 0;
    }

    std::map<int32_t, Row> m_rows;
    mutable Row* m_lastRow = nullptr;
    mutable int32_t m_lastRowIndex = 0;
    /// Each row by its number, so that a look-up costs no search among a million rows. Made again after the rows
    /// were handed out for changes, once enough look-ups have asked for rows to pay for it.
    mutable std::vector<Row*> m_rowIndex;
    mutable bool m_rowIndexKnown = false;
    mutable size_t m_lookupsWithoutIndex = 0;
    mutable uint64_t m_generation = 0;
    mutable uint64_t m_indexedGeneration = UINT64_MAX;
    mutable std::vector<CellAddress> m_byColumns; ///< every stored cell, ordered by column and then row
    mutable std::optional<CellRange> m_bounds;
    mutable bool m_boundsKnown = true;
};

} // namespace Office
