#include "office/workbook/sheet_formula_text.h"

#include "office/package/xml.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/formula/formula.h"
#include "office/workbook/workbook.h"
#include "office/workbook/worksheet.h"
#include "office/workbook/xml_text.h"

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

namespace Office
{
namespace
{

constexpr std::string_view kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";

bool MentionsSheet(std::string_view text, std::string_view sheet)
{
    return FoldCase(text).find(FoldCase(sheet)) != std::string::npos;
}

// Formula texts in kept XML: element texts of formulas, and the places that links point to.
bool RenameInNode(pugi::xml_node node, std::string_view from, std::string_view to)
{
    bool changed = false;
    const std::string_view local = LocalName(node);
    if (local == "formula" || local == "formula1" || local == "formula2" || local == "f")
        if (std::optional<std::string> renamed = Formula::RenameSheetInText(node.text().get(), from, to);
            renamed && *renamed != node.text().get())
        {
            node.text() = renamed->c_str();
            changed = true;
        }
    if (pugi::xml_attribute location = node.attribute("location"))
        if (std::optional<std::string> renamed = Formula::RenameSheetInText(location.value(), from, to);
            renamed && *renamed != location.value())
        {
            location.set_value(renamed->c_str());
            changed = true;
        }
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            changed = RenameInNode(child, from, to) || changed;
    return changed;
}

std::optional<std::string> ForgetSheetInText(std::string_view text, std::string_view sheet)
{
    const bool withSign = text.starts_with('=');
    try
    {
        Formula::Formula formula = Formula::Formula::Parse(withSign ? text : "=" + std::string(text));
        if (!formula.DeleteSheet(sheet))
            return std::nullopt;
        const std::string printed = formula.Text();
        return withSign ? printed : printed.substr(1);
    }
    catch (const Formula::FormulaError&)
    {
        return std::nullopt;
    }
}

} // namespace

void RenameSheetInParts(Workbook& workbook, std::string_view from, std::string_view to)
{
    for (size_t index = 0; index < workbook.SheetCount(); ++index)
    {
        Worksheet& sheet = workbook.Sheet(index);
        for (SheetElement& element : sheet.Elements())
        {
            if (!MentionsSheet(element.xml, from))
                continue;
            pugi::xml_document fragment;
            if (fragment.load_buffer(element.xml.data(), element.xml.size(),
                                     pugi::parse_default | pugi::parse_ws_pcdata) &&
                RenameInNode(fragment.document_element(), from, to))
            {
                element.xml = NodeXml(fragment.document_element());
                sheet.MarkChanged();
            }
        }
    }
    Package& package = workbook.Parts();
    for (const std::string& part : package.PartNames())
    {
        if (package.Types().Of(part) != kChartType || !MentionsSheet(package.Read(part), from))
            continue;
        pugi::xml_document chart = package.ReadXml(part);
        if (RenameInNode(chart.document_element(), from, to))
            package.Write(part, chart);
    }
}

void ForgetSheetInFormulas(Workbook& workbook, std::string_view name)
{
    for (size_t index = 0; index < workbook.SheetCount(); ++index)
    {
        Worksheet& sheet = workbook.Sheet(index);
        if (FoldCase(sheet.Name()) == FoldCase(name))
            continue;
        for (auto& [row, cells] : sheet.Cells().Rows())
            for (const Cell& cell : cells.cells)
            {
                if (cell.kind != CellKind::Formula || !MentionsSheet(sheet.FormulaOf(cell).text, name))
                    continue;
                Formula::Formula* parsed = sheet.ParsedFormulaOf(cell);
                if (parsed && parsed->DeleteSheet(name))
                {
                    sheet.FormulaOf(cell).text = parsed->Text().substr(1);
                    sheet.FormulaOf(cell).cached = std::monostate{};
                    sheet.MarkChanged();
                }
            }
    }
    workbook.Names().ForEach([&](DefinedName& defined) {
        if (!MentionsSheet(defined.formula, name))
            return;
        if (std::optional<std::string> forgotten = ForgetSheetInText(defined.formula, name))
        {
            defined.formula = *forgotten;
            workbook.Names().MarkChanged();
        }
    });
}

} // namespace Office
