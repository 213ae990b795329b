#pragma once

// Texts and figures gathered in blocks of rows, so that a column of them costs one assignment per run of rows
// instead of one call per cell. A block only ever writes the cells that it received: a formula, mark or other value
// written directly into the same column between two flushes stays as it was.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ReportDraw
{

/// The most rows one block holds: it bounds the memory of a block and the size of one assignment.
inline constexpr int32_t kBlockRows = 500;

/// The height of a block that starts at sheet-relative index `start` of a range whose last index is `lastIndex`:
/// never past the range's end, and never more than a block holds.
int32_t BlockHeight(int32_t start, int32_t lastIndex);

/// Consecutive rows of one column, or of all columns, and their values in row order.
template <class Value>
struct RunOf
{
    int32_t firstColumn = 0; // 0-based within the block
    int32_t columns = 1;
    int32_t firstRow = 0; // sheet row
    int32_t rows = 0;
    /// Row by row, `columns` values each; an empty value where a row of a wide run has none in that column.
    std::vector<const Value*> values;
};

/// The cells of a block of rows, each holding a value of one kind: texts, or figures.
template <class Value>
class BlockOf
{
public:
    enum class Runs
    {
        /// Each column on its own: the cells of a column between two of its texts may hold other things.
        PerColumn,
        /// All columns together: the block owns its columns' cells in the rows it covers.
        Across,
    };

    explicit BlockOf(Runs runs) : m_runs(runs) {}

    void Open(int32_t firstSheetRow, int32_t height, int32_t columns);
    bool IsOpen() const { return m_height > 0; }
    int32_t FirstRow() const { return m_firstRow; }
    /// The sheet row just below the block.
    int32_t EndRow() const { return m_firstRow + m_height; }
    bool Covers(int32_t sheetRow) const { return IsOpen() && sheetRow >= m_firstRow && sheetRow < EndRow(); }
    bool HasColumn(int32_t column) const { return column >= 0 && column < m_columns; }

    /// Keeps the value of a cell in the block; false when the block doesn't cover the cell.
    bool Put(int32_t sheetRow, int32_t column, Value value);
    /// A cell written directly after its value was gathered: the direct value wins, as it was written last.
    void Forget(int32_t sheetRow, int32_t column);
    /// The runs of cells that received values, in column order, then row order.
    void ForEachRun(const std::function<void(const RunOf<Value>&)>& write) const;
    void Close();

private:
    std::size_t Index(int32_t sheetRow, int32_t column) const
    {
        return static_cast<std::size_t>(sheetRow - m_firstRow) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column);
    }

    Runs m_runs;
    int32_t m_firstRow = 0;
    int32_t m_height = 0;
    int32_t m_columns = 0;
    std::vector<Value> m_values;
    std::vector<bool> m_held;
    int32_t m_heldCount = 0;
};

using BlockRun = RunOf<std::string>;
using CellBlock = BlockOf<std::string>;
using FigureRun = RunOf<double>;
using FigureBlock = BlockOf<double>;

} // namespace ReportDraw
