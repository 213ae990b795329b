/*
 * Moves values, texts and formulas between cells and the variants that callers exchange. Reading
 * goes through ReadAll, which asks a small function for each cell of the first area and returns
 * one variant or a two-dimensional array. Writing goes through WriteAll, which spreads a single
 * value or an array over all areas and passes each element to WriteVariant, where texts are sent
 * on to WriteText to be interpreted as typed input. Formulas are stored as A1 text without the
 * equals sign, whichever notation they came in. Text and HasFormula answer VT_NULL when the cells
 * disagree.
 */
#include "office/excel/calculation.h"
#include "office/excel/cell_variant.h"
#include "office/excel/range.h"
#include "office/excel/server_error.h"
#include "office/excel/workbook.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/number_format.h"
#include "office/workbook/typed_input.h"

#include "include/platform/com/safearray.h"
#include "include/platform/com/variant_value.h"
#include "platform/com/text.h"

namespace ExcelServer
{

namespace
{

// Passed in place of a cell's own format where that format must not affect the result, as in
// Value2.
constexpr std::string_view kGeneral = "General";

/// A block of variants for a rectangle, 1-based in both dimensions as callers index it.
class VariantBlock
{
public:
    // Both dimensions start at 1, the second number of each bound, and the array is released by
    // the destructor unless Take has handed it over.
    VariantBlock(int32_t rows, int32_t columns)
    {
        const SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows), 1}, {static_cast<ULONG>(columns), 1}};
        m_array = SafeArrayCreate(VT_VARIANT, 2, bounds);
        if (!m_array)
            throw _com_error(E_OUTOFMEMORY);
    }
    VariantBlock(const VariantBlock&) = delete;
    VariantBlock& operator=(const VariantBlock&) = delete;
    ~VariantBlock()
    {
        if (m_array)
            SafeArrayDestroy(m_array);
    }

    // SafeArrayPutElement stores a copy, so the caller keeps and releases its own value.
    void Put(int32_t row, int32_t column, _variant_t& value)
    {
        const LONG indexes[2] = {row, column};
        SafeArrayPutElement(m_array, indexes, &value);
    }
    _variant_t Take()
    {
        _variant_t result;
        result.vt = VT_ARRAY | VT_VARIANT;
        // Ownership moves to the variant. The member becomes null, so the destructor doesn't
        // destroy the array a second time.
        result.parray = std::exchange(m_array, nullptr);
        return result;
    }

private:
    SAFEARRAY* m_array = nullptr;
};

/// A block of variants given to a range, read by position from 0 within the block.
class GivenBlock
{
public:
    // Only points at the caller's array, without copying or owning it, so the variant must outlive
    // the block.
    explicit GivenBlock(const VARIANT& value) : m_array((value.vt & VT_BYREF) ? *value.pparray : value.parray)
    {
        const UINT dimensions = SafeArrayGetDim(m_array);
        if (dimensions != 1 && dimensions != 2)
            Refuse("Only arrays of one or two dimensions can be written to cells");
        SafeArrayGetVartype(m_array, &m_type);
        Bounds(1, m_firstRow, m_rows);
        if (dimensions == 2)
            Bounds(2, m_firstColumn, m_columns);
        else
        {
            // A one-dimensional array is one row.
            m_firstColumn = m_firstRow;
            // Bounds has put the only dimension into the row fields, so it is moved over to the
            // columns. An array with indexes 0 to 2 becomes one row of 3 columns starting at 0.
            m_columns = m_rows;
            m_firstRow = 0;
            m_rows = 1;
            m_oneDimension = true;
        }
    }

    bool Holds(int32_t row, int32_t column) const { return row < m_rows && column < m_columns; }
    /// The element where it stands in the array, read without a copy.
    const VARIANT& At(int32_t row, int32_t column) const
    {
        // Adds the array's own lower bounds to the position: in an array that starts at 1 and 1,
        // position (0, 2) is element (1, 3). With one dimension only the first index is read, so
        // it has to hold the column.
        LONG indexes[2] = {m_oneDimension ? m_firstColumn + column : m_firstRow + row, m_firstColumn + column};
        if (m_type != VT_VARIANT)
            Refuse("Only arrays of variants can be written to cells");
        // Static because a reference to it is returned; its zeroed type is VT_EMPTY.
        static const VARIANT kNothing{};
        void* element = nullptr;
        if (FAILED(SafeArrayPtrOfIndex(m_array, indexes, &element)) || !element)
            return kNothing;
        return *static_cast<const VARIANT*>(element);
    }

private:
    void Bounds(UINT dimension, LONG& first, LONG& count) const
    {
        LONG last = 0;
        SafeArrayGetLBound(m_array, dimension, &first);
        SafeArrayGetUBound(m_array, dimension, &last);
        // Both bounds are inclusive. An empty array has its upper bound one below the lower, which
        // gives 0, so Holds is false for every position.
        count = last - first + 1;
    }

    SAFEARRAY* m_array;
    VARTYPE m_type = VT_EMPTY;
    LONG m_firstRow = 0;
    LONG m_rows = 0;
    LONG m_firstColumn = 0;
    LONG m_columns = 0;
    bool m_oneDimension = false;
};

bool IsArray(const VARIANT& value)
{
    return (value.vt & VT_ARRAY) != 0;
}

// Follows a reference to a variant by one level; other references are returned as they are.
const VARIANT& Dereferenced(const VARIANT& value)
{
    return value.vt == (VT_BYREF | VT_VARIANT) ? *value.pvarVal : value;
}

// A missing format code counts as General, and letter case makes no difference.
bool IsGeneral(std::string_view format)
{
    return format.empty() || Office::FoldCase(format) == "GENERAL";
}

_variant_t Null()
{
    _variant_t null;
    null.vt = VT_NULL;
    return null;
}

} // namespace

namespace
{

/// What a cell shows: a constant, or its formula's result (the saved one while ours can't be computed).
Office::CellValue ShownValue(Workbook& workbook, Office::Worksheet& sheet, Office::CellAddress cell)
{
    const Office::CellFormula* formula = sheet.FormulaAt(cell);
    if (!formula)
        return sheet.Value(cell);
    const size_t index = *workbook.Model().IndexOf(sheet);
    const Office::Formula::Value result = workbook.Results().ValueOf(index, cell);
    // A result of type Unknown falls back to the value saved with the formula, so the cell still
    // shows something.
    if (result.type == Office::Formula::Value::Type::Unknown)
        return formula->cached;
    return ToCellValue(result);
}

} // namespace

_variant_t Range::ReadAll(const std::function<_variant_t(Office::CellAddress)>& read)
{
    const Office::CellRange& area = First();
    // A single cell gives the bare value, not an array of one element, so callers have to expect
    // both shapes.
    if (area.first == area.last)
        return read(area.first);
    const int64_t rows = area.last.row - area.first.row + 1;
    const int64_t columns = area.last.column - area.first.column + 1;
    VariantBlock block(static_cast<int32_t>(rows), static_cast<int32_t>(columns));
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column)
        {
            // Offsets count from 0 and the block from 1: for C5:D6, offsets (1, 0) read C6 and
            // fill element (2, 1).
            _variant_t value = read({area.first.row + row, area.first.column + column});
            block.Put(row + 1, column + 1, value);
        }
    return block.Take();
}

_variant_t Range::Value(const VARIANT&)
{
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    return ReadAll([&](Office::CellAddress cell) {
        return CellToVariant(ShownValue(*m_workbook, sheet, cell), model.Styles().FormatCodeOf(sheet.StyleAt(cell)),
                             model.Uses1904Dates(), ValueKind::Typed);
    });
}

_variant_t Range::Value2()
{
    Office::Worksheet& sheet = Sheet();
    return ReadAll([&](Office::CellAddress cell) {
        // General and a false date flag keep the cell's format and the workbook's date system out
        // of the result, unlike in Value.
        return CellToVariant(ShownValue(*m_workbook, sheet, cell), kGeneral, false, ValueKind::Plain);
    });
}

_variant_t Range::Text()
{
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    std::optional<std::string> shown;
    bool mixed = false;
    ForEachCell([&](Office::CellAddress cell) {
        // The walk over the cells isn't broken off here; once two texts differ, the remaining
        // calls return at once and skip the costly formatting.
        if (mixed)
            return;
        std::string text = Office::FormatValue(ShownValue(*m_workbook, sheet, cell),
                                               model.Styles().FormatCodeOf(sheet.StyleAt(cell)), model.Uses1904Dates());
        if (shown && *shown != text)
            mixed = true;
        shown = std::move(text);
    });
    return mixed ? Null() : _variant_t(shown.value_or("").c_str());
}

_variant_t Range::FormulaOf(Office::CellAddress cell, bool r1c1)
{
    Office::Worksheet& sheet = Sheet();
    if (const Office::Cell* stored = sheet.Cells().Find(cell); stored && stored->kind == Office::CellKind::Formula)
    {
        const Office::CellFormula& storedFormula = sheet.FormulaOf(*stored);
        // A shared formula with no text of its own belongs to a cell that relies on its group's
        // master, so the text has to be derived from there.
        if (storedFormula.kind == Office::FormulaKind::Shared && storedFormula.text.empty())
            return SharedFormulaText(cell, storedFormula.sharedIndex, r1c1);
        const Office::Formula::Formula* parsed = sheet.ParsedFormulaOf(*stored);
        if (parsed)
            return _variant_t((r1c1 ? parsed->TextR1C1({cell.row, cell.column}) : parsed->Text()).c_str());
        // When no parsed form is available the stored text is returned, in A1 even if R1C1 was
        // asked for. The equals sign is added because it isn't stored.
        return _variant_t(("=" + storedFormula.text).c_str());
    }
    const Office::CellValue value = sheet.Value(cell);
    if (std::holds_alternative<std::monostate>(value))
        return _variant_t("");
    if (const auto* text = std::get_if<std::string>(&value))
        return _variant_t(text->c_str());
    // A constant is written out in General, so a cell showing 50% gives 0.5 here.
    return _variant_t(Office::FormatValue(value, kGeneral, m_workbook->Model().Uses1904Dates()).c_str());
}

_variant_t Range::SharedFormulaText(Office::CellAddress cell, int32_t group, bool r1c1)
{
    // A cell of a shared formula takes its master's text, moved by the distance between them.
    Office::Worksheet& sheet = Sheet();
    const auto& masters = m_workbook->SharedFormulasOf(m_sheetId).masters;
    const auto master = masters.find(group);
    const Office::Cell* stored = master == masters.end() ? nullptr : sheet.Cells().Find(master->second);
    const Office::Formula::Formula* parsed = stored ? sheet.ParsedFormulaOf(*stored) : nullptr;
    if (!parsed)
        Refuse("The shared formula of the cell has no master");
    // The distance runs from the master to the cell: with the master in B2 and the cell in B5 the
    // formula is shifted by 3 rows and 0 columns, so a relative A2 becomes A5.
    const Office::Formula::Formula shifted =
        parsed->Shifted(cell.row - master->second.row, cell.column - master->second.column);
    return _variant_t((r1c1 ? shifted.TextR1C1({cell.row, cell.column}) : shifted.Text()).c_str());
}

_variant_t Range::Formula()
{
    return ReadAll([&](Office::CellAddress cell) { return FormulaOf(cell, false); });
}

_variant_t Range::FormulaR1C1()
{
    return ReadAll([&](Office::CellAddress cell) { return FormulaOf(cell, true); });
}

_variant_t Range::HasFormula()
{
    Office::Worksheet& sheet = Sheet();
    bool some = false;
    bool all = true;
    ForEachCell([&](Office::CellAddress cell) {
        const bool formula = sheet.FormulaAt(cell) != nullptr;
        some = some || formula;
        all = all && formula;
    });
    // Some cells with formulas and some without give VT_NULL; otherwise the answer holds for all
    // of them.
    if (some && !all)
        return Null();
    return _variant_t(all);
}

// Interprets a text as if typed into the cell: it may clear the cell, set a value or become a
// formula, and may bring a number format along. The format the cell already has takes part in that
// decision.
void Range::WriteText(Office::CellAddress cell, std::string_view text, bool r1c1)
{
    Office::Worksheet& sheet = Sheet();
    Office::Workbook& model = m_workbook->Model();
    const std::string_view formatCode = model.Styles().FormatCodeOf(sheet.StyleAt(cell));
    // In a cell formatted as text, a text stays the text it is: the drawers' blocks of texts go this way.
    if (!text.empty() && Office::IsTextFormat(formatCode))
    {
        sheet.SetText(cell, text);
        return;
    }
    const Office::TypedInput typed = Office::TypeWrittenText(text, formatCode, model.Uses1904Dates());
    switch (typed.kind)
    {
    case Office::TypedInput::Kind::Clear:
        sheet.ClearContents(Office::CellRange::Of(cell));
        break;
    case Office::TypedInput::Kind::Value:
        sheet.SetValue(cell, typed.value);
        break;
    case Office::TypedInput::Kind::Formula:
        try
        {
            Office::Formula::ParseOptions options;
            options.notation = r1c1 ? Office::Formula::Notation::R1C1 : Office::Formula::Notation::A1;
            // Relative R1C1 references count from this cell, so R[-1]C written in B5 means B4.
            options.base = {cell.row, cell.column};
            // Parsing and printing turn either notation into A1 text. It happens before
            // SetFormula, so a formula with an error leaves the cell's content as it was.
            const std::string printed = Office::Formula::Formula::Parse("=" + typed.formula, options).Text();
            Office::CellFormula formula;
            // Drops the leading equals sign, which FormulaOf puts back when it returns unparsed
            // text.
            formula.text = printed.substr(1);
            sheet.SetFormula(cell, std::move(formula));
        }
        catch (const Office::Formula::FormulaError& error)
        {
            if (error.GetKind() == Office::Formula::FormulaError::Kind::TooLong)
                throw _com_error(E_OUTOFMEMORY);
            Refuse("The formula contains an error: " + std::string(error.what()));
        }
        break;
    }
    if (!typed.numberFormat.empty() || typed.quoted)
    {
        // The 0 is only a filler for a text that was quoted but brings no format; the check inside
        // the function keeps it from being used.
        const uint32_t numberFormat =
            typed.numberFormat.empty() ? 0 : model.Styles().InternNumberFormat(typed.numberFormat);
        sheet.ChangeStyle(Office::CellRange::Of(cell), [&](uint32_t style) {
            // Works on a copy and interns the result, as a style index may be shared by other
            // cells that must keep their look.
            Office::CellFormat format = model.Styles().Format(style);
            if (!typed.numberFormat.empty())
                format.numberFormat = numberFormat;
            format.quotePrefix = typed.quoted;
            return model.Styles().Intern(format);
        });
    }
}

// Writes one element. Texts are interpreted by WriteText, while other types are stored as values
// directly. The text buffer belongs to WriteAll and is reused from cell to cell, which saves an
// allocation for each text.
void Range::WriteVariant(Office::CellAddress cell, const VARIANT& given, bool r1c1, std::string& text)
{
    const VARIANT& value = Dereferenced(given);
    // The mask strips the by-reference flag, so a text given by reference is handled here as well.
    if ((value.vt & VT_TYPEMASK) == VT_BSTR)
    {
        Com::Text::AssignUtf8(text, Com::Detail::TextOf(value));
        WriteText(cell, text, r1c1);
        return;
    }
    Office::Workbook& model = m_workbook->Model();
    const std::optional<VariantCell> written = VariantToCell(value, model.Uses1904Dates());
    if (!written)
        Refuse("The value can't be written to a cell");
    Office::Worksheet& sheet = Sheet();
    sheet.SetValue(cell, written->value);
    // The format that comes with a value, if there is one, is applied only to a cell still in
    // General; a format chosen for the cell stays.
    if (!written->impliedFormat.empty() && IsGeneral(model.Styles().FormatCodeOf(sheet.StyleAt(cell))))
    {
        const uint32_t numberFormat = model.Styles().InternNumberFormat(written->impliedFormat);
        sheet.ChangeStyle(Office::CellRange::Of(cell), [&](uint32_t style) {
            Office::CellFormat format = model.Styles().Format(style);
            format.numberFormat = numberFormat;
            return model.Styles().Intern(format);
        });
    }
}

void Range::WriteAll(const VARIANT& given, bool r1c1)
{
    CheckWritable();
    const VARIANT& value = Dereferenced(given);
    std::string text;
    if (IsArray(value))
    {
        const GivenBlock block(value);
        for (const Office::CellRange& area : m_areas)
            for (int32_t row = area.first.row; row <= area.last.row; ++row)
                for (int32_t column = area.first.column; column <= area.last.column; ++column)
                {
                    // Offsets start again in each area, so every area receives the array from its
                    // first element. A 2 by 2 array written to A1:C2 fills A1:B2, and C1:C2 get
                    // #N/A.
                    const int32_t down = row - area.first.row;
                    const int32_t across = column - area.first.column;
                    if (block.Holds(down, across))
                        WriteVariant({row, column}, block.At(down, across), r1c1, text);
                    else
                    {
                        // Cells beyond the array show that nothing was given for them, as the user would see.
                        _variant_t missing;
                        missing.vt = VT_ERROR;
                        missing.scode = ErrorCode(Office::CellError::NA);
                        WriteVariant({row, column}, missing, r1c1, text);
                    }
                }
    }
    else
        ForEachCell([&](Office::CellAddress cell) { WriteVariant(cell, value, r1c1, text); });
    // Reported once after all cells are written, not for each cell.
    Sheet().MarkChanged();
    m_workbook->Changed();
}

void Range::SetValue(const VARIANT&, const VARIANT& value)
{
    // Values and A1 formulas share one path, so a text that reads as a formula becomes one here
    // too.
    WriteAll(value, false);
}

void Range::SetValue2(const VARIANT& value)
{
    WriteAll(value, false);
}

void Range::SetFormula(const VARIANT& formula)
{
    WriteAll(formula, false);
}

void Range::SetFormulaR1C1(const VARIANT& formula)
{
    // The flag matters only for texts that turn out to be formulas; values and arrays are handled
    // as in SetFormula.
    WriteAll(formula, true);
}

} // namespace ExcelServer
