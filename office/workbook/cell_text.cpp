/*
 * Reads a cell out as the text it shows, and writes typed text back into a cell. The number format
 * of the cell's style steers both directions. Writing classifies the text first, then stores a
 * formula or value, and touches the style last, while clearing returns before that step.
 */
#include "office/workbook/cell_text.h"

#include "office/workbook/formula/formula.h"
#include "office/workbook/number_format.h"
#include "office/workbook/style_edit.h"
#include "office/workbook/typed_input.h"
#include "office/workbook/workbook.h"

namespace Office
{

std::string TextOf(const Workbook& workbook, const Worksheet& sheet, CellAddress cell)
{
    return FormatValue(sheet.Value(cell), workbook.Styles().FormatCodeOf(sheet.StyleAt(cell)),
                       workbook.Uses1904Dates());
}

void WriteText(Workbook& workbook, Worksheet& sheet, CellAddress cell, std::string_view text)
{
    const std::string_view format = workbook.Styles().FormatCodeOf(sheet.StyleAt(cell));
    const TypedInput typed = TypeWrittenText(text, format, workbook.Uses1904Dates());
    switch (typed.kind)
    {
    case TypedInput::Kind::Clear:
        sheet.ClearContents(CellRange::Of(cell));
        return;
    case TypedInput::Kind::Formula: {
        // Read first, so that a formula Excel would refuse changes nothing; kept as Excel shows it.
        const Formula::Formula parsed = Formula::Formula::Parse("=" + typed.formula);
        // The "=" is put in front only for the parser, so the first character comes off again
        // before the text is stored.
        sheet.SetFormula(cell, CellFormula{.text = parsed.Text().substr(1)});
        break;
    }
    case TypedInput::Kind::Value:
        sheet.SetValue(cell, typed.value);
        break;
    }
    const bool quoted = workbook.Styles().Format(sheet.StyleAt(cell)).quotePrefix;
    // Skips the style edit when no format came with the text and the quote flag already matches. A
    // flag left from earlier text still counts as a change, so it gets reset.
    if (typed.numberFormat.empty() && quoted == typed.quoted)
        return;
    EditFormats(workbook, sheet, CellRange::Of(cell), [&](CellFormat& edited) {
        if (!typed.numberFormat.empty())
            edited.numberFormat = workbook.Styles().InternNumberFormat(typed.numberFormat);
        edited.quotePrefix = typed.quoted;
    });
}

} // namespace Office
