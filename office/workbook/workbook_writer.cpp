/*
 * Brings an Open XML package up to date with the workbook in memory and saves it. Workbook::Save
 * calls WorkbookWriter::Write, which refuses what it can't write, stores formula results, lets
 * Prepare update the parts, saves the package and then clears the sheets' change marks. Prepare
 * gives sheets their parts and relationship ids first, because the workbook part, written last,
 * lists sheets by those ids. Change flags decide which parts are written again. The workbook part
 * is edited as parsed XML, so children that this code doesn't handle stay in it.
 */
#include "office/package/package_error.h"
#include "office/package/xml.h"
#include "office/workbook/sheet_comments.h"
#include "office/workbook/sheet_formula_text.h"
#include "office/workbook/sheet_writer.h"
#include "office/workbook/spreadsheet_types.h"
#include "office/workbook/workbook.h"
#include "office/workbook/workbook_calculation.h"
#include "office/workbook/xml_text.h"

#include <algorithm>

namespace Office
{
namespace
{

// The start of a workbook that has no part yet. WriteWorkbookPart fills the empty sheets element,
// and RelationshipsPrefix finds the r prefix declared here.
constexpr std::string_view kNewWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<bookViews><workbookView/></bookViews><sheets/></workbook>)";

// Where each child goes among the others of the workbook part.
constexpr std::string_view kWorkbookOrder[] = {"fileVersion",    "fileSharing",
                                               "workbookPr",     "workbookProtection",
                                               "bookViews",      "sheets",
                                               "functionGroups", "externalReferences",
                                               "definedNames",   "calcPr",
                                               "oleSize",        "customWorkbookViews",
                                               "pivotCaches",    "smartTagPr",
                                               "smartTagTypes",  "webPublishing",
                                               "fileRecoveryPr", "webPublishObjects",
                                               "extLst"};

// A name that isn't in the list gets 19, the length of the list, and so ranks after every known
// one.
size_t OrderOf(std::string_view name)
{
    const auto* found = std::find(std::begin(kWorkbookOrder), std::end(kWorkbookOrder), name);
    return static_cast<size_t>(found - std::begin(kWorkbookOrder));
}

// Finds the child or makes it at its place in the order, so the caller needn't know which siblings
// exist. With sheets (5) and extLst (18) present, a new calcPr (9) goes before extLst; with
// nothing of a higher rank it goes last.
pugi::xml_node Child(pugi::xml_node root, std::string_view name, const std::string& prefix)
{
    if (pugi::xml_node found = ChildNamed(root, name))
        return found;
    const size_t order = OrderOf(name);
    // Comments and text between the elements have no rank and are passed over.
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element && OrderOf(LocalName(child)) > order)
            return root.insert_child_before((prefix + std::string(name)).c_str(), child);
    return root.append_child((prefix + std::string(name)).c_str());
}

// The prefix under which the root declares the relationships namespace, declaring one when it has none.
std::string RelationshipsPrefix(pugi::xml_node root)
{
    // The prefix is returned with its colon, ready to be put before a name: xmlns:r gives "r:".
    // Another prefix bound to the same namespace serves as well, so r isn't assumed.
    for (const pugi::xml_attribute attribute : root.attributes())
    {
        const std::string_view name = attribute.name();
        if (name.starts_with("xmlns:") && attribute.value() == SpreadsheetTypes::kRelationshipsNamespace)
            return std::string(name.substr(6)) + ":";
    }
    root.append_attribute("xmlns:r") = std::string(SpreadsheetTypes::kRelationshipsNamespace).c_str();
    return "r:";
}

// Null means that no state attribute is written, which readers take as visible.
const char* VisibilityName(SheetVisibility visibility)
{
    switch (visibility)
    {
    case SheetVisibility::Hidden:
        return "hidden";
    case SheetVisibility::VeryHidden:
        return "veryHidden";
    default:
        return nullptr;
    }
}

// True when some formula has no stored result, so that whoever opens the file has to calculate.
// Formulas of the Shared kind are not looked at, and the first hit ends the search.
bool NeedsCalculation(const Worksheet& sheet)
{
    for (const auto& [index, row] : sheet.Cells().Rows())
        for (const Cell& cell : row.cells)
            if (cell.kind == CellKind::Formula && sheet.FormulaOf(cell).kind != FormulaKind::Shared &&
                std::holds_alternative<std::monostate>(sheet.FormulaOf(cell).cached))
                return true;
    return false;
}

} // namespace

// Serves a single save. Prepare sets m_part before it calls the other methods, as they look up
// relationships and relative targets from that part.
class WorkbookWriter
{
public:
    static void Write(Workbook& workbook, const std::filesystem::path& file, FormulaResults results)
    {
        // Both refusals come before anything is touched, so a workbook that can't be written stays
        // as it was.
        if (workbook.m_format == WorkbookFormat::BinaryReadOnly)
            throw PackageError(PackageFault::Unwritable, "a binary workbook is read-only; save it as a new workbook");
        if (workbook.m_sheets.empty())
            throw PackageError(PackageFault::Unwritable, "a workbook needs at least one sheet");
        // Formulas go out with the results they give now, or with none where we can't tell.
        WorkbookCalculation(workbook).StoreResults(results);
        // The results have to be stored by now, because NeedsCalculation judges formulas by their
        // cached values.
        WorkbookWriter writer(workbook);
        writer.Prepare();
        // The marks are cleared only after this returns. An exception here leaves the sheets
        // changed, and the next save writes them again.
        workbook.m_package.Save(file);
        for (const auto& sheet : workbook.m_sheets)
            sheet->MarkSaved();
        workbook.m_format = WorkbookFormat::OpenXml;
    }

private:
    explicit WorkbookWriter(Workbook& workbook) : m_workbook(workbook), m_package(workbook.m_package) {}

    // Brings every part in line with the workbook but writes no file; Write does that afterwards.
    void Prepare()
    {
        // An empty part name means the workbook has no place in the package yet. The relationship
        // from the package root is how readers find the main part; its target is relative to the
        // root and so has no leading slash.
        if (m_workbook.m_workbookPart.empty())
        {
            m_workbook.m_workbookPart = "/xl/workbook.xml";
            m_workbook.m_workbookXml = std::string(kNewWorkbook);
            m_package.RelationshipsOf(kPackageRoot)
                .Add(SpreadsheetTypes::kOfficeDocumentRelationship, "xl/workbook.xml");
        }
        m_part = m_workbook.m_workbookPart;
        // Starts from the workbook's own wish and can only turn true in the loop below.
        bool calculate = m_workbook.m_calculateOnLoad;
        for (const auto& sheet : m_workbook.m_sheets)
        {
            // Comes first because the steps below use the sheet's part name, and because a newly
            // placed sheet is marked as changed and so gets written in this same pass.
            PlaceSheet(*sheet);
            if (sheet->Kind() == SheetKind::Worksheet)
                WriteComments(m_package, *sheet);
            if (sheet->Changed())
            {
                // The sheet is handed over as a function that makes a producer, not as finished
                // text. The function holds a bare pointer, so the sheet must live until it has
                // been run.
                const Worksheet* written = sheet.get();
                m_package.WriteStreamed(
                    sheet->PartName(), [written] { return WorksheetProducer(*written); }, SpreadsheetTypes::kWorksheet);
                // Looks only at sheets being written again, and stops looking once a calculation
                // is known to be needed.
                calculate = calculate || NeedsCalculation(*sheet);
            }
        }
        WriteStrings();
        WriteStyles();
        WriteCustomProperties();
        DropCalculationChain();
        // When the list of sheets and the names are unchanged and no calculation is wanted, the
        // workbook part stays as the package has it.
        if (m_workbook.m_sheetsChanged || m_workbook.m_names.Changed() || calculate)
            WriteWorkbookPart(calculate);
    }

    // Gives a sheet its part and its relationship from the workbook part. A sheet with a
    // relationship id already has both and is left alone, so saving again adds no second
    // relationship.
    void PlaceSheet(Worksheet& sheet)
    {
        if (!sheet.Stored().relationshipId.empty())
            return;
        m_workbook.GivePart(sheet);
        sheet.Stored().relationshipId = m_package.RelationshipsOf(m_part).Add(SpreadsheetTypes::kWorksheetRelationship,
                                                                              RelativeTarget(m_part, sheet.PartName()));
        // Without this mark Prepare would skip the sheet, and the new relationship would lead to a
        // part that was never written.
        sheet.MarkChanged();
    }

    // Returns the part that the workbook part relates to by this kind, or names a new one and
    // registers its relationship and content type. The caller still has to write the content.
    std::string RelatedPart(std::string_view kind, std::string_view type, std::string_view pattern,
                            std::string_view contentType)
    {
        Relationships& relationships = m_package.RelationshipsOf(m_part);
        if (const Relationship* existing = relationships.FirstOfKind(kind))
            return m_package.TargetOf(m_part, *existing);
        // The usual name where it is free: some readers look for the part there and nowhere else.
        std::string part(pattern);
        // The pattern must hold a '#', or erase throws. "/xl/styles#.xml" becomes
        // "/xl/styles.xml", and only if that is taken is a name made from the whole pattern.
        part.erase(part.find('#'), 1);
        if (m_package.Has(part))
            part = m_package.UnusedPartName(pattern);
        relationships.Add(type, RelativeTarget(m_part, part));
        m_package.Types().SetOverride(part, contentType);
        return part;
    }

    // Writes the whole string table in entry order, since text cells refer to their string by its
    // index.
    void WriteStrings()
    {
        SharedStrings& strings = *m_workbook.m_strings;
        // An unchanged table is skipped if it is empty or already has a part. One that holds
        // strings but has no part is written even when unchanged.
        if (!strings.Changed() &&
            (strings.Count() == 0 || m_package.RelationshipsOf(m_part).FirstOfKind("sharedStrings")))
            return;
        std::string text = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                           "\n<sst xmlns=\"" +
                           std::string(SpreadsheetTypes::kMainNamespace) + "\" uniqueCount=\"" +
                           std::to_string(strings.Count()) + "\">";
        for (uint32_t entry = 0; entry < strings.Count(); ++entry)
        {
            text += "<si>";
            // Rich markup is ready XML and goes out as it is; escaping it would turn its tags into
            // visible text.
            if (!strings.RichMarkup(entry).empty())
                text += strings.RichMarkup(entry);
            else
            {
                const std::string& plain = strings.Text(entry);
                // Readers may trim the outer spaces of a text unless told to keep them. " a" and
                // lines joined by a newline get the attribute, "a b" doesn't need it.
                const bool keepSpaces = !plain.empty() && (plain.front() == ' ' || plain.back() == ' ' ||
                                                           plain.find('\n') != std::string::npos);
                text += keepSpaces ? "<t xml:space=\"preserve\">" : "<t>";
                AppendEscapedText(text, plain);
                text += "</t>";
            }
            text += "</si>";
        }
        text += "</sst>";
        const std::string part = RelatedPart("sharedStrings", SpreadsheetTypes::kSharedStringsRelationship,
                                             "/xl/sharedStrings#.xml", SpreadsheetTypes::kSharedStrings);
        m_package.Write(part, std::move(text), SpreadsheetTypes::kSharedStrings);
    }

    void WriteStyles()
    {
        // A package without a styles part gets one even if no style has changed, as cells refer to
        // styles by number.
        const bool missing = !m_package.RelationshipsOf(m_part).FirstOfKind("styles");
        if (!m_workbook.m_styles.Changed() && !missing)
            return;
        const std::string part =
            RelatedPart("styles", SpreadsheetTypes::kStylesRelationship, "/xl/styles#.xml", SpreadsheetTypes::kStyles);
        m_package.Write(part, m_workbook.m_styles.Serialize(), SpreadsheetTypes::kStyles);
    }

    void WriteCustomProperties()
    {
        if (!m_workbook.m_custom.Changed())
            return;
        // These properties belong to the package as a whole, so the relationship starts at the
        // root and not at the workbook part.
        Relationships& relationships = m_package.RelationshipsOf(kPackageRoot);
        std::string part;
        if (const Relationship* existing = relationships.FirstOfKind("custom-properties"))
            part = m_package.TargetOf(kPackageRoot, *existing);
        else
        {
            part = "/docProps/custom.xml";
            relationships.Add(SpreadsheetTypes::kCustomPropertiesRelationship, "docProps/custom.xml");
        }
        m_package.Write(part, m_workbook.m_custom.Serialize(), SpreadsheetTypes::kCustomProperties);
    }

    // The calculation order refers to cells by place; after any change it may name cells without formulas, which
    // makes the file need repair. It is rebuilt by whoever calculates next.
    void DropCalculationChain()
    {
        Relationships& relationships = m_package.RelationshipsOf(m_part);
        // Asks again after each removal until none is left. The target is read while the
        // relationship still exists, and the id is copied because chain points at the entry being
        // removed.
        while (const Relationship* chain = relationships.FirstOfKind("calcChain"))
        {
            m_package.Remove(m_package.TargetOf(m_part, *chain));
            relationships.Remove(std::string(chain->id));
        }
    }

    // Edits the stored XML of the workbook part, rebuilding the sheets and names and adjusting
    // single attributes elsewhere. The new text goes both to the package and back to the workbook.
    void WriteWorkbookPart(bool calculate)
    {
        pugi::xml_document document = ParseXml(m_workbook.m_workbookXml, m_part);
        pugi::xml_node root = document.document_element();
        // New elements take the root's prefix, so they land in the same namespace as their
        // siblings.
        const std::string prefix(PrefixOf(root.name()));
        const std::string relationshipsPrefix = RelationshipsPrefix(root);

        pugi::xml_node sheets = Child(root, "sheets", prefix);
        // The list is built anew in workbook order. Positions in it are what activeTab and
        // localSheetId count, from zero.
        sheets.remove_children();
        // The highest id in use must be known before a new one is given. With stored ids 1 and 4
        // and a new sheet at 0, nextId becomes 5 and the new sheet gets 5; sheets that have an id
        // keep it.
        uint32_t nextId = 1;
        for (const auto& sheet : m_workbook.m_sheets)
            nextId = std::max(nextId, sheet->Stored().sheetId + 1);
        for (const auto& sheet : m_workbook.m_sheets)
        {
            if (sheet->Stored().sheetId == 0)
                sheet->Stored().sheetId = nextId++;
            pugi::xml_node entry = sheets.append_child((prefix + "sheet").c_str());
            entry.append_attribute("name") = sheet->Name().c_str();
            entry.append_attribute("sheetId") = sheet->Stored().sheetId;
            if (const char* state = VisibilityName(sheet->Visibility()))
                entry.append_attribute("state") = state;
            entry.append_attribute((relationshipsPrefix + "id").c_str()) = sheet->Stored().relationshipId.c_str();
        }
        WriteNames(root, prefix);
        pugi::xml_node view = ChildNamed(Child(root, "bookViews", prefix), "workbookView");
        if (!view)
            view = ChildNamed(root, "bookViews").append_child((prefix + "workbookView").c_str());
        SetAttribute(view, "activeTab", static_cast<unsigned>(m_workbook.m_activeSheet));
        // The first visible tab may lie past the end once sheets are gone. A missing attribute
        // reads as 0, which is below the count because Write refuses a workbook without sheets.
        if (view.attribute("firstSheet").as_uint() >= m_workbook.m_sheets.size())
            view.remove_attribute("firstSheet");
        // Asks the program that opens the file to calculate everything, since some results may be
        // missing.
        if (calculate)
            SetAttribute(Child(root, "calcPr", prefix), "fullCalcOnLoad", 1u);
        pugi::xml_node properties = ChildNamed(root, "workbookPr");
        if (m_workbook.m_dates1904 && !properties)
            SetAttribute(Child(root, "workbookPr", prefix), "date1904", 1u);
        std::string xml = SerializeXml(document);
        // The next save starts from this text, so it has to match what the package was given.
        m_workbook.m_workbookXml = xml;
        m_package.Write(m_part, std::move(xml), MainType());
    }

    // The content type tells readers whether to expect macros and whether this is a template, so
    // it follows those two flags.
    std::string_view MainType() const
    {
        if (m_workbook.m_macros)
            return m_workbook.m_template ? SpreadsheetTypes::kMacroTemplate : SpreadsheetTypes::kMacroWorkbook;
        return m_workbook.m_template ? SpreadsheetTypes::kTemplate : SpreadsheetTypes::kWorkbook;
    }

    // Changes the attribute in place where it exists; appending blindly would give the element two
    // of the same name, which is not well-formed XML.
    static void SetAttribute(pugi::xml_node node, const char* name, unsigned value)
    {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute)
            attribute = node.append_attribute(name);
        attribute.set_value(value);
    }

    // Replaces the whole list of names. With no names left the element is dropped and not written
    // empty.
    void WriteNames(pugi::xml_node root, const std::string& prefix)
    {
        if (pugi::xml_node old = ChildNamed(root, "definedNames"))
            root.remove_child(old);
        if (m_workbook.m_names.Count() == 0)
            return;
        pugi::xml_node names = Child(root, "definedNames", prefix);
        m_workbook.m_names.ForEach([&](const DefinedName& name) {
            size_t local = 0;
            // A name kept to one sheet holds that sheet's lasting id, while the file wants its
            // position: the third sheet gives 2. A name whose sheet no longer exists is left out.
            if (name.sheet)
            {
                Worksheet* sheet = m_workbook.SheetById(*name.sheet);
                if (!sheet)
                    return;
                local = *m_workbook.IndexOf(*sheet);
            }
            std::string xml = "<" + prefix + "definedName name=\"" + EscapedAttribute(name.name) + "\"";
            if (!name.comment.empty())
                xml += " comment=\"" + EscapedAttribute(name.comment) + "\"";
            if (name.sheet)
                xml += " localSheetId=\"" + std::to_string(local) + "\"";
            if (name.hidden)
                xml += " hidden=\"1\"";
            // The kept attributes are added unescaped, so they must be ready XML that begins with
            // a space.
            xml += name.attributes + ">";
            AppendEscapedText(xml, name.formula);
            xml += "</" + prefix + "definedName>";
            pugi::xml_document fragment;
            // By default pugixml drops text made only of white space; the extra flag keeps it. The
            // element is then copied, because fragment ends with this call.
            fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
            names.append_copy(fragment.document_element());
        });
    }

    Workbook& m_workbook;
    Package& m_package;
    std::string m_part;
};

// The marks for the sheet list and the names are cleared only once the write has succeeded; an
// exception leaves them set for the next try.
void Workbook::Save(const std::filesystem::path& file, FormulaResults results)
{
    WorkbookWriter::Write(*this, file, results);
    m_sheetsChanged = false;
    m_names.MarkRead();
}

} // namespace Office
