#include "src/reportdraw/lhexcel/block_buffer.h"

#include <algorithm>

namespace ReportDraw
{

int32_t BlockHeight(int32_t start, int32_t lastIndex)
{
    return std::clamp(lastIndex - start + 1, 1, kBlockRows);
}

void CellBlock::Open(int32_t firstSheetRow, int32_t height, int32_t columns)
{
    m_firstRow = firstSheetRow;
    m_height = std::max(height, 1);
    m_columns = std::max(columns, 1);
    const std::size_t cells = static_cast<std::size_t>(m_height) * static_cast<std::size_t>(m_columns);
    m_texts.assign(cells, std::string());
    m_held.assign(cells, false);
    m_heldCount = 0;
}

bool CellBlock::Put(int32_t sheetRow, int32_t column, std::string text)
{
    if (!Covers(sheetRow) || !HasColumn(column))
        return false;
    const std::size_t at = Index(sheetRow, column);
    m_texts[at] = std::move(text);
    if (!m_held[at])
        ++m_heldCount;
    m_held[at] = true;
    return true;
}

void CellBlock::Forget(int32_t sheetRow, int32_t column)
{
    if (!Covers(sheetRow) || !HasColumn(column))
        return;
    const std::size_t at = Index(sheetRow, column);
    if (m_held[at])
        --m_heldCount;
    m_held[at] = false;
    m_texts[at].clear();
}

void CellBlock::ForEachRun(const std::function<void(const BlockRun&)>& write) const
{
    if (m_heldCount == 0)
        return;
    static const std::string kNothing;
    BlockRun run;
    const auto flush = [&] {
        if (run.rows > 0)
            write(run);
        run.rows = 0;
        run.texts.clear();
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
                run.texts.push_back(m_held[at] ? &m_texts[at] : &kNothing);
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
            if (!m_held[at])
            {
                flush();
                continue;
            }
            if (run.rows == 0)
                run.firstRow = row;
            ++run.rows;
            run.texts.push_back(&m_texts[at]);
        }
        flush();
    }
}

void CellBlock::Close()
{
    m_height = 0;
    m_heldCount = 0;
    m_texts.clear();
    m_held.clear();
}

} // namespace ReportDraw
