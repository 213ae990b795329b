#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Office
{

/// What a run of columns carries: width, format, visibility and outline.
struct ColumnSpan
{
    int32_t first = 1;
    int32_t last = 1;
    double width = 0; ///< in characters of the default font; 0 for the sheet's default
    uint32_t style = 0;
    bool customWidth = false;
    bool hidden = false;
    bool bestFit = false;
    bool collapsed = false;
    uint8_t outlineLevel = 0;
    std::string attributes; ///< other attributes as written

    /// Equal apart from where they are.
    bool SameAs(const ColumnSpan& other) const;
};

/// The sheet's column settings, as non-overlapping spans in order. Formatting all 16,384 columns is one span.
class ColumnSet
{
public:
    const std::vector<ColumnSpan>& Spans() const { return m_spans; }
    /// The settings of one column; nothing when it has the sheet's defaults.
    const ColumnSpan* Find(int32_t column) const;
    /// Changes the columns first to last; columns without a span get a default one first.
    template <typename Change>
    void Update(int32_t first, int32_t last, Change change)
    {
        Split(first, last);
        for (ColumnSpan& span : m_spans)
            if (span.first >= first && span.last <= last)
                change(span);
        Join();
    }
    void Add(ColumnSpan span); ///< as read from a file, in order
    void InsertColumns(int32_t before, int32_t count);
    void DeleteColumns(int32_t first, int32_t count);

private:
    void Split(int32_t first, int32_t last);
    void Join();

    std::vector<ColumnSpan> m_spans;
};

} // namespace Office
