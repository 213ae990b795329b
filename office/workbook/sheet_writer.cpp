/*
 * Turns one worksheet into the XML text of its part, cut into pieces that can be written
 * independently. The constructor of the producer first plans the part as a list of steps, either
 * finished text or the place of the rows, and then cuts that list into pieces that point into the
 * sheet's row map. Producing a piece appends its text, or formats its rows cell by cell, from
 * state that stays fixed after construction. The producer keeps a reference to the sheet and
 * iterators into its rows, so the sheet must outlive it and keep its rows until the last piece is
 * written. The pieces form a valid part only when joined in index order.
 */
#include "office/workbook/sheet_writer.h"

#include "office/workbook/shared_strings.h"
#include "office/workbook/xml_text.h"

#include <algorithm>
#include <charconv>

namespace Office
{
namespace
{

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                          "\n";
constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// A piece of rows holds about this many cells, some 200 KB of text: enough to keep a thread busy for a while, few
// enough that the pieces ahead of the compression stay small.
constexpr size_t kCellsPerPiece = 4096;
// Room for the longest text of both kinds: 20 digits for a 64-bit integer, 24 characters for the
// shortest exact form of a double. The error codes of to_chars are therefore not looked at.
constexpr size_t kNumberBuffer = 32;
constexpr int32_t kLettersInAlphabet = 26;
// Three letters reach column 18278 (ZZZ), beyond the last column of a sheet, XFD or 16384.
constexpr size_t kMostColumnLetters = 3;

// A sheet of a million cells writes these for each: they append straight to the chunk, as NumberText and
// ColumnLetters would spell them.
void AppendInteger(std::string& out, uint64_t value)
{
    char buffer[kNumberBuffer];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void AppendNumber(std::string& out, double value)
{
    // Negative zero also compares equal to 0, so it is written as "0" and not as "-0".
    if (value == 0)
    {
        out += '0';
        return;
    }
    char buffer[kNumberBuffer];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // whatever the locale. 1e20 comes out as "1e+20" and leaves here as "1E+20".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::replace(buffer, end, 'e', 'E');
    out.append(buffer, end);
}

void AppendColumnLetters(std::string& out, int32_t column)
{
    char letters[kMostColumnLetters];
    size_t count = 0;
    // Columns count from 1 and the letters have no zero digit, hence the decrement before each
    // division. Column 28: 27 % 26 = 1 gives B, 27 / 26 = 1, then 0 gives A. The letters arrive
    // last first, so the loop below appends them backwards as "AB". Column 0 appends nothing.
    while (column > 0 && count < kMostColumnLetters)
    {
        --column;
        letters[count++] = static_cast<char>('A' + column % kLettersInAlphabet);
        column /= kLettersInAlphabet;
    }
    while (count > 0)
        out += letters[--count];
}

// Gives the value of the t attribute of a formula element, or null for an ordinary formula, which
// WriteFormula then writes without that attribute.
const char* FormulaKindName(FormulaKind kind)
{
    switch (kind)
    {
    case FormulaKind::Shared:
        return "shared";
    case FormulaKind::Array:
        return "array";
    case FormulaKind::DataTable:
        return "dataTable";
    default:
        return nullptr;
    }
}

class SheetProducer : public PartProducer
{
public:
    explicit SheetProducer(const Worksheet& sheet)
        : m_sheet(sheet), m_p(sheet.Prefix()), m_rowOpen(Open("row") + " r=\""), m_rowClose(Close("row")),
          m_cellOpen(Open("c") + " r=\""), m_cellClose(Close("c")), m_valueOpen(Open("v") + ">"),
          m_valueClose(Close("v"))
    {
        // The order matters: CutPieces walks the plan that PlanSections makes.
        PlanSections();
        CutPieces();
    }

    // Serves a caller that wants the pieces one after another; the result tells whether more
    // remain. The plan has at least the root's start and end, so the first call always finds a
    // piece, but a call after false would index past the end.
    bool Produce(std::string& chunk) override
    {
        ProducePiece(m_next++, chunk);
        return m_next < m_pieces.size();
    }

    size_t IndependentPieces() const override { return m_pieces.size(); }

    // Changes nothing but `text`, and leaves m_next alone, so different pieces can be produced at
    // the same time into different strings. A piece of text has an empty row range, so the loop
    // does nothing for it.
    void ProducePiece(size_t index, std::string& text) const override
    {
        const Piece& piece = m_pieces[index];
        if (m_plan[piece.step].kind == StepKind::Text)
            text += m_plan[piece.step].text;
        for (auto row = piece.firstRow; row != piece.endRow; ++row)
            WriteRow(text, row->first, row->second);
    }

private:
    enum class StepKind
    {
        Text,
        Rows,
    };
    // One entry of the plan. For Rows the text stays empty, as the rows are formatted only when
    // their piece is produced.
    struct Step
    {
        StepKind kind;
        std::string text;
    };
    using RowIterator = std::map<int32_t, Row>::const_iterator;
    /// A text of the plan, or some of the rows.
    struct Piece
    {
        size_t step;
        RowIterator firstRow;
        RowIterator endRow;
    };

    // Leaves the start tag unfinished so that the caller can add attributes, and must close it.
    // The prefix has to bring its own colon: "x:" gives "<x:row".
    std::string Open(std::string_view name) const { return "<" + m_p + std::string(name); }
    std::string Close(std::string_view name) const { return "</" + m_p + std::string(name) + ">"; }

    std::string RootStart() const
    {
        if (!m_sheet.RootStart().empty())
            return m_sheet.RootStart();
        return "<worksheet xmlns=\"" + std::string(kMainNamespace) + "\" xmlns:r=\"" +
               std::string(kRelationshipsNamespace) + "\">";
    }

    // Merges the elements that the sheet keeps as XML with the four sections written from its
    // model, by rank. With modelled ranks 2, 5, 6 and 9, a kept element of rank 7 first lets out
    // the three below it, while the fourth waits for a higher rank or for the end.
    void PlanSections()
    {
        m_plan.push_back({StepKind::Text, std::string(kDeclaration) + RootStart()});
        struct Modelled
        {
            std::string_view name;
            int rank;
        };
        std::vector<Modelled> modelled;
        // These must stand in ascending rank, because the loops below stop at the first one that
        // is not yet due.
        for (const std::string_view name : {"dimension", "cols", "sheetData", "mergeCells"})
            modelled.push_back({name, SheetElementRank(name)});
        size_t next = 0;
        int lastRank = 0;
        for (const SheetElement& element : m_sheet.Elements())
        {
            const int rank = std::max(SheetElementRank(element.name), lastRank);
            while (next < modelled.size() && modelled[next].rank < rank)
                PlanModelled(modelled[next++].name);
            m_plan.push_back({StepKind::Text, element.xml});
            lastRank = rank;
        }
        // Sections that rank after the last kept element, or all four when the sheet keeps none.
        while (next < modelled.size())
            PlanModelled(modelled[next++].name);
        // The root's own name may carry a prefix, so it is cut to the local name before Close adds
        // the sheet's prefix.
        m_plan.push_back({StepKind::Text, Close(LocalName(RootName()))});
    }

    // Gives each text one piece and splits the rows into runs that end once they reach
    // kCellsPerPiece. Three rows of 2000 cells make one piece: 2000 and 4000 are below 4096, and
    // the third row takes the count to 6000 and closes it. A row is not split, so a piece can
    // exceed the limit by almost a whole row.
    void CutPieces()
    {
        const std::map<int32_t, Row>& rows = m_sheet.Cells().Rows();
        for (size_t step = 0; step < m_plan.size(); ++step)
        {
            if (m_plan[step].kind == StepKind::Text)
            {
                m_pieces.push_back({step, rows.end(), rows.end()});
                continue;
            }
            size_t cells = 0;
            RowIterator first = rows.begin();
            for (auto row = rows.begin(); row != rows.end(); ++row)
            {
                // A row without cells still takes its own few bytes.
                cells += std::max<size_t>(1, row->second.cells.size());
                if (cells < kCellsPerPiece)
                    continue;
                m_pieces.push_back({step, first, std::next(row)});
                first = std::next(row);
                cells = 0;
            }
            // The rest that did not fill a piece. A sheet without rows gets no row piece at all,
            // only the texts around them.
            if (first != rows.end())
                m_pieces.push_back({step, first, rows.end()});
        }
    }

    // Takes what stands between "<" and the first space, ">" or "/": "<x:worksheet xmlns..." gives
    // "x:worksheet".
    std::string RootName() const
    {
        const std::string& start = RootStart();
        const size_t end = start.find_first_of(" >/", 1);
        return start.substr(1, end - 1);
    }

    // Plans one section. Columns and merged areas are left out when there are none, while the
    // dimension and sheetData are written even for an empty sheet, the dimension then as A1. A
    // name that is none of the first three is taken as mergeCells, so a new section needs its own
    // branch.
    void PlanModelled(std::string_view name)
    {
        if (name == "dimension")
        {
            const std::optional<CellRange> bounds = m_sheet.Cells().Bounds();
            m_plan.push_back({StepKind::Text, Open("dimension") + " ref=\"" +
                                                  (bounds ? RangeName(*bounds) : std::string("A1")) + "\"/>"});
        }
        else if (name == "cols")
            PlanColumns();
        else if (name == "sheetData")
        {
            // The tags are steps of their own, so that the rows between them can be cut into
            // several pieces.
            m_plan.push_back({StepKind::Text, Open("sheetData") + ">"});
            m_plan.push_back({StepKind::Rows, {}});
            m_plan.push_back({StepKind::Text, Close("sheetData")});
        }
        else if (!m_sheet.Merges().empty())
        {
            std::string text = Open("mergeCells") + " count=\"" + std::to_string(m_sheet.Merges().size()) + "\">";
            for (const CellRange& merge : m_sheet.Merges())
                text += Open("mergeCell") + " ref=\"" + RangeName(merge) + "\"/>";
            m_plan.push_back({StepKind::Text, text + Close("mergeCells")});
        }
    }

    void PlanColumns()
    {
        if (m_sheet.Columns().Spans().empty())
            return;
        std::string text = Open("cols") + ">";
        for (const ColumnSpan& span : m_sheet.Columns().Spans())
        {
            text +=
                Open("col") + " min=\"" + std::to_string(span.first) + "\" max=\"" + std::to_string(span.last) + "\"";
            // A width is required; a span that only formats or hides keeps the sheet's default.
            text += " width=\"" + NumberText(span.width > 0 ? span.width : m_sheet.DefaultColumnWidth()) + "\"";
            if (span.style != 0)
                text += " style=\"" + std::to_string(span.style) + "\"";
            if (span.hidden)
                text += " hidden=\"1\"";
            if (span.bestFit)
                text += " bestFit=\"1\"";
            if (span.customWidth)
                text += " customWidth=\"1\"";
            if (span.outlineLevel != 0)
                text += " outlineLevel=\"" + std::to_string(span.outlineLevel) + "\"";
            if (span.collapsed)
                text += " collapsed=\"1\"";
            // The kept attributes go straight behind the others, so they must start with a space;
            // the same holds for those of rows, cells and formulas.
            text += span.attributes + "/>";
        }
        m_plan.push_back({StepKind::Text, text + Close("cols")});
    }

    // Appends one row with its cells. Settings at their default are left out, and the style index
    // is written only together with customFormat. A row without cells becomes a single closed tag
    // that still carries its format.
    void WriteRow(std::string& out, int32_t index, const Row& row) const
    {
        const RowFormat& format = row.format;
        out += m_rowOpen;
        AppendInteger(out, static_cast<uint32_t>(index));
        out += '"';
        if (format.customFormat)
        {
            out += " s=\"";
            AppendInteger(out, format.style);
            out += "\" customFormat=\"1\"";
        }
        if (format.height > 0)
            out += " ht=\"" + NumberText(format.height) + "\"";
        if (format.customHeight)
            out += " customHeight=\"1\"";
        if (format.hidden)
            out += " hidden=\"1\"";
        if (format.outlineLevel != 0)
            out += " outlineLevel=\"" + std::to_string(format.outlineLevel) + "\"";
        if (format.collapsed)
            out += " collapsed=\"1\"";
        out += format.attributes;
        if (row.cells.empty())
        {
            out += "/>";
            return;
        }
        out += '>';
        for (const Cell& cell : row.cells)
            WriteCell(out, index, cell);
        out += m_rowClose;
    }

    // Names the type of a formula's cached result. "str" means that the text stands in the cell
    // itself, where "s" would make it an index into the shared strings. A number or a missing
    // result gets no attribute, since a number is the default.
    static void AppendValueType(std::string& out, const CellValue& value)
    {
        if (std::holds_alternative<std::string>(value))
            out += " t=\"str\"";
        else if (std::holds_alternative<bool>(value))
            out += " t=\"b\"";
        else if (std::holds_alternative<CellError>(value))
            out += " t=\"e\"";
    }

    void AppendValue(std::string& out, const CellValue& value) const
    {
        if (std::holds_alternative<std::monostate>(value))
            return;
        out += Open("v") + ">";
        if (const auto* number = std::get_if<double>(&value))
            out += NumberText(*number);
        else if (const auto* text = std::get_if<std::string>(&value))
            AppendEscapedText(out, *text);
        else if (const auto* truth = std::get_if<bool>(&value))
            out += *truth ? "1" : "0";
        else
            out += ErrorText(std::get<CellError>(value));
        out += Close("v");
    }

    // Writes the start tag up to the type, which depends on the kind, then the value. Number,
    // text, boolean and error cells share the closing tags at the end; formulas and cells without
    // a value finish on their own and return. For the kinds other than Number, `aux` holds the
    // value: the shared string's index, the truth value or the error code.
    void WriteCell(std::string& out, int32_t row, const Cell& cell) const
    {
        out += m_cellOpen;
        AppendColumnLetters(out, cell.column);
        AppendInteger(out, static_cast<uint32_t>(row));
        out += '"';
        if (cell.style != 0)
        {
            out += " s=\"";
            AppendInteger(out, cell.style);
            out += '"';
        }
        switch (cell.kind)
        {
        case CellKind::Number:
            out += m_sheet.ExtraOf(cell);
            out += '>';
            out += m_valueOpen;
            AppendNumber(out, cell.number);
            break;
        case CellKind::Text:
            out += " t=\"s\"";
            out += m_sheet.ExtraOf(cell);
            out += '>';
            out += m_valueOpen;
            AppendInteger(out, cell.aux);
            break;
        case CellKind::Boolean:
            out += " t=\"b\"";
            out += m_sheet.ExtraOf(cell);
            out += '>';
            out += m_valueOpen;
            out += cell.aux ? '1' : '0';
            break;
        case CellKind::Error:
            out += " t=\"e\"";
            out += m_sheet.ExtraOf(cell);
            out += '>';
            out += m_valueOpen;
            out += ErrorText(static_cast<CellError>(cell.aux));
            break;
        case CellKind::Formula:
            WriteFormula(out, m_sheet.FormulaOf(cell), cell);
            out += m_cellClose;
            return;
        default:
            out += m_sheet.ExtraOf(cell);
            out += "/>";
            return;
        }
        out += m_valueClose;
        out += m_cellClose;
    }

    // Finishes the start tag of the cell, then writes formula and cached value. The result's type
    // has to come first, as an attribute of the cell. A formula A1 with the cached text "ok" in B2
    // gives <c r="B2" t="str"><f>A1</f><v>ok</v>, and WriteCell adds the end tag.
    void WriteFormula(std::string& out, const CellFormula& formula, const Cell& cell) const
    {
        AppendValueType(out, formula.cached);
        out += m_sheet.ExtraOf(cell) + ">" + Open("f");
        if (const char* kind = FormulaKindName(formula.kind))
            out += std::string(" t=\"") + kind + "\"";
        if (!formula.ref.empty())
            out += " ref=\"" + formula.ref + "\"";
        // Index 0 is a real shared group; a negative index means none.
        if (formula.sharedIndex >= 0)
            out += " si=\"" + std::to_string(formula.sharedIndex) + "\"";
        out += formula.attributes;
        // A formula may come without text, as the later cells of a shared group do, which carry
        // just the index.
        if (formula.text.empty())
            out += "/>";
        else
        {
            out += ">";
            AppendEscapedText(out, formula.text);
            out += Close("f");
        }
        AppendValue(out, formula.cached);
    }

    const Worksheet& m_sheet;
    // Must stay declared before the tags below: members are initialised in the order of
    // declaration, and Open and Close read this prefix.
    std::string m_p;
    // The tags that each row and cell repeats, with the sheet's prefix.
    std::string m_rowOpen;
    std::string m_rowClose;
    std::string m_cellOpen;
    std::string m_cellClose;
    std::string m_valueOpen;
    std::string m_valueClose;
    std::vector<Step> m_plan;
    std::vector<Piece> m_pieces;
    size_t m_next = 0;
};

} // namespace

std::unique_ptr<PartProducer> WorksheetProducer(const Worksheet& sheet)
{
    return std::make_unique<SheetProducer>(sheet);
}

} // namespace Office
