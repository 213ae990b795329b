#include "office/workbook/sheet_formula_text.h"

#include "office/workbook/defined_names.h"
#include "office/workbook/formula/formula.h"
#include "office/workbook/worksheet.h"

namespace Office
{

void RenameSheetInFormulas(Worksheet& sheet, std::string_view from, std::string_view to)
{
    for (auto& [index, row] : sheet.Cells().Rows())
        for (const Cell& cell : row.cells)
        {
            if (cell.kind != CellKind::Formula)
                continue;
            CellFormula& formula = sheet.FormulaOf(cell);
            if (formula.text.empty())
                continue;
            if (std::optional<std::string> renamed = Formula::RenameSheetInText(formula.text, from, to);
                renamed && *renamed != formula.text)
            {
                formula.text = std::move(*renamed);
                sheet.Reparse(cell);
                sheet.MarkChanged();
            }
        }
}

void RenameSheetInNames(DefinedNames& names, std::string_view from, std::string_view to)
{
    names.ForEach([&](DefinedName& name) {
        if (std::optional<std::string> renamed = Formula::RenameSheetInText(name.formula, from, to);
            renamed && *renamed != name.formula)
        {
            name.formula = std::move(*renamed);
            names.MarkChanged();
        }
    });
}

} // namespace Office
