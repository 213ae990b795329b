/*
 * Holds column settings as sorted spans that don't overlap, where a column in no span has the
 * defaults. Range edits share one pattern: Split cuts the spans at the range's edges, whole spans
 * are then changed, moved or erased, and Join drops default spans and merges equal neighbours. The
 * binary search in Find depends on that order.
 */
#include "office/workbook/column_set.h"

#include "office/workbook/cell_reference.h"

#include <algorithm>

namespace Office
{

bool ColumnSpan::SameAs(const ColumnSpan& other) const
{
    return width == other.width && style == other.style && customWidth == other.customWidth && hidden == other.hidden &&
           bestFit == other.bestFit && collapsed == other.collapsed && outlineLevel == other.outlineLevel &&
           attributes == other.attributes;
}

const ColumnSpan* ColumnSet::Find(int32_t column) const
{
    // The first span ending at or after the column is the only one that can hold it. With spans
    // 2-4 and 8-9, column 6 lands on 8-9, which starts too late, so the result is null.
    const auto found = std::lower_bound(m_spans.begin(), m_spans.end(), column,
                                        [](const ColumnSpan& span, int32_t wanted) { return span.last < wanted; });
    return found != m_spans.end() && found->first <= column ? &*found : nullptr;
}

void ColumnSet::Add(ColumnSpan span)
{
    span.first = std::clamp(span.first, 1, kMaxColumns);
    // Uses the clamped first column as lower bound, so a reversed span such as 5 to 3 becomes 5 to
    // 5.
    span.last = std::clamp(span.last, span.first, kMaxColumns);
    // A damaged file may repeat or overlap spans: a later one only covers what is still free.
    if (!m_spans.empty() && span.first <= m_spans.back().last)
        span.first = m_spans.back().last + 1;
    // A span already covered is dropped here: after 1-10, a span 4-8 has become 11-8, while 4-12
    // has become 11-12 and is kept.
    if (span.first <= span.last)
        m_spans.push_back(std::move(span));
}

// Afterwards no span crosses either edge of the range, so callers can treat each span as wholly
// inside or outside. Splitting 1-10 at 4 to 6 gives 1-3, 4-6 and 7-10.
void ColumnSet::Split(int32_t first, int32_t last)
{
    std::vector<ColumnSpan> spans;
    spans.reserve(m_spans.size() + 3);
    int32_t next = 1;
    auto fill = [&](int32_t upTo) {
        // Columns without settings inside the range get a default span, so that the change reaches them.
        const int32_t from = std::max(next, first);
        const int32_t to = std::min(upTo, last);
        if (from <= to)
            spans.push_back(ColumnSpan{from, to});
    };
    for (const ColumnSpan& span : m_spans)
    {
        fill(span.first - 1);
        // The parts before, inside and after the range; a part that doesn't exist has from > to
        // and is skipped.
        for (const auto& [from, to] : {std::pair{span.first, std::min(span.last, first - 1)},
                                       std::pair{std::max(span.first, first), std::min(span.last, last)},
                                       std::pair{std::max(span.first, last + 1), span.last}})
            if (from <= to)
            {
                ColumnSpan piece = span;
                piece.first = from;
                piece.last = to;
                spans.push_back(std::move(piece));
            }
        next = span.last + 1;
    }
    fill(kMaxColumns);
    m_spans = std::move(spans);
}

void ColumnSet::Join()
{
    std::vector<ColumnSpan> spans;
    for (ColumnSpan& span : m_spans)
    {
        if (span.SameAs(ColumnSpan{}))
            continue;
        // Equal spans merge only when they touch: 1-3 and 5-6 stay apart, because column 4 between
        // them has the defaults.
        if (!spans.empty() && spans.back().last + 1 == span.first && spans.back().SameAs(span))
            spans.back().last = span.last;
        else
            spans.push_back(std::move(span));
    }
    m_spans = std::move(spans);
}

void ColumnSet::InsertColumns(int32_t before, int32_t count)
{
    // Cuts a span that straddles the insertion point, so that only its right part moves. Inserting
    // 2 columns before 4 in a span 1-10 leaves 1-3, shifts the rest to 6-12, and the copy for 4-5
    // lets Join make 1-12.
    Split(before, before);
    for (ColumnSpan& span : m_spans)
        if (span.first >= before)
        {
            span.first += count;
            span.last += count;
        }
    // The inserted columns take the settings of the column before them, as a user expects.
    if (const ColumnSpan* left = before > 1 ? Find(before - 1) : nullptr)
    {
        // Copied by value, since the insert below may move the elements that `left` points into.
        ColumnSpan copy = *left;
        copy.first = before;
        copy.last = before + count - 1;
        m_spans.insert(std::upper_bound(m_spans.begin(), m_spans.end(), copy,
                                        [](const ColumnSpan& a, const ColumnSpan& b) { return a.first < b.first; }),
                       copy);
    }
    // Spans pushed wholly off the sheet go first; clamping their ends instead would leave them
    // with last before first.
    std::erase_if(m_spans, [](const ColumnSpan& span) { return span.first > kMaxColumns; });
    for (ColumnSpan& span : m_spans)
        span.last = std::min(span.last, kMaxColumns);
    Join();
}

// Deleting columns 3 and 4 from a span 1-10 cuts it into 1-2, 3-4 and 5-10, erases the middle,
// shifts the last to 3-8 and joins the rest into 1-8.
void ColumnSet::DeleteColumns(int32_t first, int32_t count)
{
    const int32_t last = first + count - 1;
    Split(first, last);
    std::erase_if(m_spans, [&](const ColumnSpan& span) { return span.first >= first && span.last <= last; });
    for (ColumnSpan& span : m_spans)
        if (span.first > last)
        {
            span.first -= count;
            span.last -= count;
        }
    Join();
}

} // namespace Office
