/*
 * Opens a workbook by what the file contains and fills a Workbook from the package. Workbook::Open
 * picks the reader; for a zip package, WorkbookReader first finds the main part and then reads
 * strings, styles, sheets, names and custom properties. The order matters: sheets are built on the
 * shared strings and read with the date system, while local names and the active tab are indexes
 * into the finished list of sheets. Optional parts that are absent leave their defaults, but a
 * missing main part, a dangling sheet entry or an empty list of sheets throws PackageError.
 */
#include "office/package/file_kind.h"
#include "office/package/package_error.h"
#include "office/package/xml.h"
#include "office/workbook/binary_workbook_reader.h"
#include "office/workbook/sheet_comments.h"
#include "office/workbook/sheet_reader.h"
#include "office/workbook/spreadsheet_types.h"
#include "office/workbook/workbook.h"
#include "office/workbook/xml_text.h"

namespace Office
{

// Lives only for the length of one Read and works directly on the private members of the Workbook
// being built.
class WorkbookReader
{
public:
    static Workbook Read(const std::filesystem::path& file)
    {
        Workbook workbook;
        workbook.m_format = WorkbookFormat::OpenXml;
        workbook.m_package = Package::Open(file);
        WorkbookReader reader(workbook);
        // Sets m_part, against which ReadParts resolves all the relationships of the workbook.
        reader.FindWorkbookPart();
        reader.ReadParts();
        return workbook;
    }

private:
    explicit WorkbookReader(Workbook& workbook) : m_workbook(workbook), m_package(workbook.m_package) {}

    [[noreturn]] static void NotAWorkbook() { throw PackageError(PackageFault::Damaged, "the file is not a workbook"); }

    void FindWorkbookPart()
    {
        const Relationship* main = m_package.RelationshipsOf(kPackageRoot).FirstOfKind("officeDocument");
        if (!main)
            NotAWorkbook();
        // The main part is found through the package's relationships, so it need not be called
        // "/xl/workbook.xml".
        m_part = m_package.TargetOf(kPackageRoot, *main);
        const std::string type = m_package.Types().Of(m_part);
        // A macro template sets both flags, this one and the next.
        m_workbook.m_template = type == SpreadsheetTypes::kTemplate || type == SpreadsheetTypes::kMacroTemplate;
        m_workbook.m_macros = type == SpreadsheetTypes::kMacroWorkbook || type == SpreadsheetTypes::kMacroTemplate;
        // Types other than the four known ones still pass if they mention "spreadsheetml". The
        // macro flags are tested as well because the macro types do not contain that word.
        if (type != SpreadsheetTypes::kWorkbook && !m_workbook.m_template && !m_workbook.m_macros &&
            type.find("spreadsheetml") == std::string::npos)
            NotAWorkbook();
        if (!m_package.Has(m_part))
            NotAWorkbook();
        m_workbook.m_workbookPart = m_part;
    }

    void ReadParts()
    {
        // The text is kept as read besides being parsed, since it is rewritten only after a
        // change.
        m_workbook.m_workbookXml = m_package.Read(m_part);
        const pugi::xml_document document = ParseXml(m_workbook.m_workbookXml, m_part);
        const pugi::xml_node root = document.document_element();
        if (LocalName(root) != "workbook")
            NotAWorkbook();
        // Must be known before ReadSheets, which hands it to ReadWorksheet.
        m_workbook.m_dates1904 = BooleanAttribute(ChildNamed(root, "workbookPr"), "date1904");
        ReadStrings();
        ReadStyles();
        ReadSheets(ChildNamed(root, "sheets"));
        ReadNames(ChildNamed(root, "definedNames"));
        m_workbook.m_activeSheet =
            ChildNamed(ChildNamed(root, "bookViews"), "workbookView").attribute("activeTab").as_uint();
        // A missing activeTab reads as 0, and one past the end falls back to 0. That index is
        // valid because ReadSheets throws when there are no sheets.
        if (m_workbook.m_activeSheet >= m_workbook.m_sheets.size())
            m_workbook.m_activeSheet = 0;
        ReadCustomProperties();
        // What was just read counts as unchanged, so the workbook's XML can be kept on saving.
        m_workbook.m_sheetsChanged = false;
    }

    // Looks among the relationships of the workbook part, not those of the package; null when
    // there is none of that kind.
    const Relationship* Related(std::string_view kind) const
    {
        return m_package.RelationshipsOf(m_part).FirstOfKind(kind);
    }

    void ReadStrings()
    {
        const Relationship* strings = Related("sharedStrings");
        // A workbook without shared strings is valid, so neither a missing relationship nor a
        // missing part is an error.
        if (!strings || !m_package.Has(m_package.TargetOf(m_part, *strings)))
            return;
        const std::unique_ptr<PartReader> reader = m_package.OpenReader(m_package.TargetOf(m_part, *strings));
        ReadSharedStrings(*reader, *m_workbook.m_strings);
    }

    void ReadStyles()
    {
        const Relationship* styles = Related("styles");
        // Without a styles part the default style sheet from the constructor stays in place.
        if (styles && m_package.Has(m_package.TargetOf(m_part, *styles)))
            m_workbook.m_styles = StyleSheet::Parse(m_package.Read(m_package.TargetOf(m_part, *styles)));
    }

    void ReadSheets(const pugi::xml_node& sheets)
    {
        for (const pugi::xml_node entry : sheets.children())
        {
            if (entry.type() != pugi::node_element || LocalName(entry) != "sheet")
                continue;
            const std::string relationshipId = AttributeNamed(entry, "id").value();
            const Relationship* relationship = m_package.RelationshipsOf(m_part).ById(relationshipId);
            // An entry without a relationship is fatal, whereas a relationship whose part is
            // missing leaves an empty sheet, as the Has check below shows.
            if (!relationship)
                throw PackageError(PackageFault::Damaged, "the workbook names a sheet that it does not hold");
            const std::string_view kind = relationship->Kind();
            // Chartsheets and other kinds keep their place in the list, so that indexes match the
            // file, but no cells are read for them.
            const SheetKind sheetKind = kind == "worksheet"    ? SheetKind::Worksheet
                                        : kind == "chartsheet" ? SheetKind::Chartsheet
                                                               : SheetKind::Other;
            // The sheet gets an id of our own, counted from 1 in file order; the file's sheetId is
            // kept apart in Stored(). Entries with sheetId 7 and 3 thus become 1 and 2.
            auto sheet = std::make_unique<Worksheet>(sheetKind, UnescapeStoredText(entry.attribute("name").value()),
                                                     m_workbook.m_nextSheetId++, *m_workbook.m_strings);
            const std::string_view state = entry.attribute("state").value();
            // A missing or unknown state counts as visible.
            sheet->SetVisibility(state == "hidden"       ? SheetVisibility::Hidden
                                 : state == "veryHidden" ? SheetVisibility::VeryHidden
                                                         : SheetVisibility::Visible);
            sheet->SetPartName(m_package.TargetOf(m_part, *relationship));
            sheet->Stored() = {entry.attribute("sheetId").as_uint(), relationshipId};
            if (sheetKind == SheetKind::Worksheet && m_package.Has(sheet->PartName()))
            {
                const std::unique_ptr<PartReader> reader = m_package.OpenReader(sheet->PartName());
                ReadWorksheet(*reader, *sheet, m_workbook.m_dates1904);
                ReadComments(m_package, *sheet);
            }
            // Comes after the cells and comments are filled in, so that reading them does not
            // count as a change.
            sheet->MarkSaved();
            m_workbook.m_sheets.push_back(std::move(sheet));
        }
        if (m_workbook.m_sheets.empty())
            throw PackageError(PackageFault::Damaged, "the workbook has no sheets");
    }

    // Another spreadsheet program writes some things its own way; they are read as what they stand for.
    static std::string NormalizedNameFormula(std::string formula)
    {
        // Applies only when the call is the whole formula: "TRUE()" is cut from 6 characters to 4,
        // giving "TRUE".
        if (formula == "TRUE()" || formula == "FALSE()")
            formula.resize(formula.size() - 2);
        // The search resumes at the replaced spot and still ends, because it is case-sensitive and
        // "#REF!" no longer matches.
        for (size_t at = formula.find("#ref!"); at != std::string::npos; at = formula.find("#ref!", at))
            formula.replace(at, 5, "#REF!");
        return formula;
    }

    void ReadNames(const pugi::xml_node& names)
    {
        for (const pugi::xml_node entry : names.children())
        {
            if (entry.type() != pugi::node_element || LocalName(entry) != "definedName")
                continue;
            DefinedName name;
            name.name = entry.attribute("name").value();
            if (const pugi::xml_attribute local = entry.attribute("localSheetId"))
            {
                // localSheetId is a position in the list of sheets, not a sheetId: 1 means the
                // second sheet. It is turned into the sheet's own id, which stays right when
                // sheets are inserted or moved.
                const size_t index = local.as_uint();
                // A name local to a sheet that does not exist is dropped, and reading goes on.
                if (index >= m_workbook.m_sheets.size())
                    continue;
                name.sheet = m_workbook.m_sheets[index]->Id();
            }
            name.hidden = BooleanAttribute(entry, "hidden");
            name.comment = entry.attribute("comment").value();
            for (const pugi::xml_attribute attribute : entry.attributes())
            {
                const std::string_view key = attribute.name();
                // Attributes without a field of their own are kept as ready-made XML, such as `
                // function="1"` with its leading space. The parser has already decoded the values,
                // so they are escaped again.
                if (key != "name" && key != "localSheetId" && key != "hidden" && key != "comment")
                    name.attributes += " " + std::string(key) + "=\"" + EscapedAttribute(attribute.value()) + "\"";
            }
            name.formula = NormalizedNameFormula(UnescapeStoredText(entry.text().get()));
            m_workbook.m_names.Set(std::move(name));
        }
        m_workbook.m_names.MarkRead();
    }

    void ReadCustomProperties()
    {
        // Custom properties hang on the package root, not on the workbook part, so Related cannot
        // find them.
        const Relationship* custom = m_package.RelationshipsOf(kPackageRoot).FirstOfKind("custom-properties");
        if (!custom)
            return;
        const std::string part = m_package.TargetOf(kPackageRoot, *custom);
        if (m_package.Has(part))
            m_workbook.m_custom = CustomProperties::Parse(m_package.Read(part));
    }

    // Both references point into the Workbook that is local to Read, so the reader must not be
    // used after that returns.
    Workbook& m_workbook;
    Package& m_package;
    std::string m_part;
};

// The choice rests on the content and not on the extension. A file that cannot be read and one of
// a foreign kind throw different faults, so callers can tell them apart.
Workbook Workbook::Open(const std::filesystem::path& file)
{
    switch (SniffFileKind(file))
    {
    case FileKind::ZipPackage:
        return WorkbookReader::Read(file);
    case FileKind::CompoundFile:
        return BinaryWorkbookReader::Read(file);
    case FileKind::Missing:
        throw PackageError(PackageFault::Unreadable, file.string() + " cannot be read");
    default:
        throw PackageError(PackageFault::Damaged, file.string() + " is not a workbook");
    }
}

} // namespace Office
