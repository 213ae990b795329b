#pragma once

#include "office/workbook/cell_store.h"
#include "office/workbook/column_set.h"
#include "office/workbook/formula/formula.h"

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Office
{

class SharedStrings;

enum class SheetKind : uint8_t
{
    Worksheet,
    Chartsheet,
    Other, ///< dialog and macro sheets: kept, never edited
};

/// Numbered as automation reports them.
enum class SheetVisibility : int32_t
{
    Visible = -1,
    Hidden = 0,
    VeryHidden = 2,
};

/// A note on a cell.
struct SheetComment
{
    std::string author;
    std::string text;
    std::string richMarkup; ///< formatted runs as written inside the comment's text; empty for a plain one
    double width = 108;     ///< the size of its box in points, as a user's new note has it
    double height = 59.25;
};

/// A child element of the sheet that the model does not take apart: kept as written, in its place.
struct SheetElement
{
    std::string name; ///< its local name
    std::string xml;
};

/// One sheet of a workbook: its cells, columns and rows, merged areas, and everything else it was read with.
class Worksheet
{
public:
    Worksheet(SheetKind kind, std::string name, uint32_t id, SharedStrings& strings);
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    uint32_t Id() const { return m_id; } ///< stays the same while the workbook is open
    SheetKind Kind() const { return m_kind; }
    const std::string& Name() const { return m_name; }
    SheetVisibility Visibility() const { return m_visibility; }
    void SetVisibility(SheetVisibility visibility) { m_visibility = visibility; }

    /// The sheet's part; empty for a sheet that has none yet (GivePart gives it one).
    const std::string& PartName() const { return m_partName; }
    void SetPartName(std::string name) { m_partName = std::move(name); }
    /// Whether the sheet's part must be written again; a sheet nothing touched is saved as it was read.
    bool Changed() const { return m_changed; }
    void MarkChanged() { m_changed = true; }
    void MarkSaved() { m_changed = false; }

    // Values. A text value is a text, never taken for a number or a formula here: typing belongs to the caller.
    CellValue Value(CellAddress cell) const;
    const CellFormula* FormulaAt(CellAddress cell) const;
    void SetValue(CellAddress cell, const CellValue& value);
    void SetFormula(CellAddress cell, CellFormula formula);
    /// Sets a plain text, as SetValue does with a text.
    void SetText(CellAddress cell, std::string_view text);
    /// Empties the cells' values and keeps their formats.
    void ClearContents(const CellRange& range);
    /// Removes the cells, values and formats.
    void Clear(const CellRange& range);

    // Formats, layered: a cell's own, else its row's, else its column's.
    uint32_t StyleAt(CellAddress cell) const;
    /// Changes the style of every cell in the range through `change` (old style to new). Whole rows and whole
    /// columns change the row or column format and the cells that exist, without making cells.
    void ChangeStyle(const CellRange& range, const std::function<uint32_t(uint32_t)>& change);

    CellStore& Cells() { return m_cells; }
    const CellStore& Cells() const { return m_cells; }
    ColumnSet& Columns() { return m_columns; }
    const ColumnSet& Columns() const { return m_columns; }
    std::vector<CellRange>& Merges() { return m_merges; }
    const std::vector<CellRange>& Merges() const { return m_merges; }
    /// The merged area that holds the cell, or the cell itself.
    CellRange MergeAreaOf(CellAddress cell) const;

    /// Notes by cell. After changing them, MarkCommentsChanged so that they are written again.
    std::map<CellAddress, SheetComment>& Comments() { return m_comments; }
    const std::map<CellAddress, SheetComment>& Comments() const { return m_comments; }
    bool CommentsChanged() const { return m_commentsChanged; }
    void MarkCommentsChanged()
    {
        m_commentsChanged = true;
        m_changed = true;
    }
    void MarkCommentsSaved() { m_commentsChanged = false; }

    /// The formula stored with a cell of kind Formula.
    const CellFormula& FormulaOf(const Cell& cell) const { return m_formulas[cell.aux]; }
    CellFormula& FormulaOf(const Cell& cell) { return m_formulas[cell.aux]; }
    uint32_t AddFormula(CellFormula formula);
    /// Other attributes of a cell as written.
    const std::string& ExtraOf(const Cell& cell) const;
    uint32_t AddExtra(std::string attributes);
    /// Gives back what a cell held in the pools when it is removed.
    void Release(const Cell& cell);
    /// The cell that a value is written to, made when it doesn't exist.
    Cell& CellToWrite(CellAddress address);
    /// The formula of a cell parsed, kept so that moving rows and columns parses each formula only once; null for a
    /// text that is not a formula we can read, which then stays as it is.
    Formula::Formula* ParsedFormulaOf(const Cell& cell);
    /// Tells the sheet that the text of a formula changed.
    void Reparse(const Cell& cell) { m_parsed.erase(cell.aux); }

    /// The sheet's other elements, in their order; the writer places the modelled ones among them.
    std::vector<SheetElement>& Elements() { return m_elements; }
    const std::vector<SheetElement>& Elements() const { return m_elements; }
    /// The element's XML, or empty when the sheet has none.
    std::string ElementXml(std::string_view name) const;
    /// Sets, adds (in schema order) or, with empty XML, removes an element.
    void SetElementXml(std::string_view name, std::string xml);

    /// The start tag of the sheet's root element as read, with its namespace declarations.
    const std::string& RootStart() const { return m_rootStart; }
    void SetRootStart(std::string start) { m_rootStart = std::move(start); }
    /// The prefix of the sheet's elements ("x:"), when it uses one.
    const std::string& Prefix() const { return m_prefix; }
    void SetPrefix(std::string prefix) { m_prefix = std::move(prefix); }

    /// Default row height in points and column width in characters, from the sheet's format element.
    double DefaultRowHeight() const;
    double DefaultColumnWidth() const;

    SharedStrings& Strings() const { return m_strings; }

    /// How the workbook part refers to the sheet: its number there (0 for a new sheet) and its relationship.
    struct StoredAs
    {
        uint32_t sheetId = 0;
        std::string relationshipId;
    };
    StoredAs& Stored() { return m_stored; }
    const StoredAs& Stored() const { return m_stored; }

private:
    void SetCellValue(Cell& cell, const CellValue& value);

    uint32_t m_id;
    SheetKind m_kind;
    std::string m_name;
    SheetVisibility m_visibility = SheetVisibility::Visible;
    std::string m_partName;
    bool m_changed = true;

    SharedStrings& m_strings;
    CellStore m_cells;
    ColumnSet m_columns;
    std::vector<CellRange> m_merges;
    std::vector<CellFormula> m_formulas;
    std::vector<uint32_t> m_freeFormulas;
    std::unordered_map<uint32_t, std::optional<Formula::Formula>> m_parsed;
    std::vector<std::string> m_extras;

    std::map<CellAddress, SheetComment> m_comments;
    bool m_commentsChanged = false;
    std::vector<SheetElement> m_elements;
    std::string m_rootStart;
    std::string m_prefix;
    StoredAs m_stored;

    friend class Workbook;
    void Rename(std::string name) { m_name = std::move(name); }
};

/// Where a child element goes among the others of a worksheet; unknown names rank 0.
int SheetElementRank(std::string_view name);

} // namespace Office
