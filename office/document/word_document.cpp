/*
 * Opens, creates, edits and saves a word-processing package. XmlPart parses a part on first use
 * and caches its tree; the editing methods change these trees, and Save writes them into the
 * package before the package goes to disk. Section methods take an index from 0 into the list that
 * Sections builds, and headers and footers are then reached through the main part's relationships.
 * Package errors while opening, parsing or saving come out as DocumentError.
 */
#include "office/document/word_document.h"

#include "office/document/document_error.h"
#include "office/document/section_properties.h"
#include "office/document/wordml.h"
#include "office/package/file_kind.h"
#include "office/package/package_error.h"
#include "office/package/part_name.h"
#include "office/package/xml.h"

#include <algorithm>
#include <array>

namespace Office
{
namespace
{

using namespace WordMl;

// These names serve for parts created here. In an opened document, the main part and the custom
// properties are found through relationships, whatever they are called.
constexpr std::string_view kMainPartName = "/word/document.xml";
constexpr std::string_view kStylesPart = "/word/styles.xml";
constexpr std::string_view kSettingsPart = "/word/settings.xml";
constexpr std::string_view kCustomPropertiesPart = "/docProps/custom.xml";
constexpr std::string_view kStylesType = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
constexpr std::string_view kSettingsType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
constexpr std::string_view kCustomPropertiesType =
    "application/vnd.openxmlformats-officedocument.custom-properties+xml";
constexpr std::string_view kStylesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr std::string_view kSettingsRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
constexpr std::string_view kCustomPropertiesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
// Lookup by FirstOfKind takes this short kind, while adding a relationship takes the full type
// above.
constexpr std::string_view kCustomPropertiesKind = "custom-properties";
/// Every custom property carries the format id of user-defined properties; numbering starts at 2.
constexpr const char* kUserPropertiesFormat = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";
constexpr int kFirstPropertyId = 2;

// A twip is a twentieth of a point, 1440 to the inch, so this is 8.5 by 11 inches.
constexpr int32_t kLetterWidthTwips = 12240;
constexpr int32_t kLetterHeightTwips = 15840;
// Half an inch, used for the header and footer distances when a section gives none.
constexpr int32_t kHeaderDistanceTwips = 720;

// The leading space lets the string follow an element name directly.
constexpr std::string_view kNamespaces =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

// The section properties come last in the body, where Sections looks for the final section.
// One-inch margins leave a text width of 12240 - 2 * 1440 = 9360 twips.
std::string BlankMain()
{
    return std::string(kDeclaration) + "<w:document" + std::string(kNamespaces) +
           "><w:body><w:p/><w:sectPr><w:pgSz w:w=\"" + std::to_string(kLetterWidthTwips) + "\" w:h=\"" +
           std::to_string(kLetterHeightTwips) +
           "\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\""
           " w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
}

// Font sizes are in half-points, so 24 means 12 points. The two styles marked as default apply to
// paragraphs and tables that name no style.
std::string BlankStyles()
{
    return std::string(kDeclaration) + "<w:styles" + std::string(kNamespaces) +
           "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\""
           " w:cs=\"Times New Roman\"/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr></w:rPrDefault>"
           "<w:pPrDefault/></w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
           "<w:name w:val=\"Normal\"/><w:qFormat/></w:style><w:style w:type=\"table\" w:default=\"1\""
           " w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"
           "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
           "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
           "</w:style></w:styles>";
}

std::string BlankSettings()
{
    return std::string(kDeclaration) + "<w:settings" + std::string(kNamespaces) +
           "><w:defaultTabStop w:val=\"720\"/><w:compat/></w:settings>";
}

// The empty paragraph is needed because a header or footer must hold at least one block.
std::string EmptyHeaderFooter(HeaderFooterKind kind)
{
    const char* root = kind == HeaderFooterKind::Header ? "w:hdr" : "w:ftr";
    return std::string(kDeclaration) + "<" + root + std::string(kNamespaces) + "><w:p/></" + root + ">";
}

// Gives the w:type value used in header and footer references; Primary is written as "default".
std::string_view TypeName(HeaderFooterType type)
{
    switch (type)
    {
    case HeaderFooterType::FirstPage:
        return "first";
    case HeaderFooterType::EvenPages:
        return "even";
    case HeaderFooterType::Primary:
        break;
    }
    return "default";
}

const char* ReferenceName(HeaderFooterKind kind)
{
    return kind == HeaderFooterKind::Header ? "w:headerReference" : "w:footerReference";
}

// Runs the action and passes its result through. A PackageError becomes a DocumentError with the
// given fault, except that an unwritable one stays Unwritable whatever the caller passed.
template <typename Action>
auto AsDocumentError(DocumentFault fault, Action action)
{
    try
    {
        return action();
    }
    catch (const PackageError& error)
    {
        throw DocumentError(error.Fault() == PackageFault::Unwritable ? DocumentFault::Unwritable : fault,
                            error.what());
    }
}

// A missing element or attribute reads as 0, because pugixml's null handles return defaults.
int32_t Twips(pugi::xml_node element, const char* attribute)
{
    return element.attribute(attribute).as_int();
}

void SetTwips(pugi::xml_node element, const char* attribute, int32_t value)
{
    // Reusing an existing attribute keeps its position and avoids a second one of the same name.
    pugi::xml_attribute existing = element.attribute(attribute);
    (existing ? existing : element.append_attribute(attribute)) = value;
}

} // namespace

WordDocument::WordDocument(Package package, std::string mainPart)
    : m_package(std::move(package)), m_mainPart(std::move(mainPart))
{
}

// The trees sit behind unique_ptr in the map, so node handles taken from a document still point at
// live trees after it is moved into another.
WordDocument::WordDocument(WordDocument&&) noexcept = default;
WordDocument& WordDocument::operator=(WordDocument&&) noexcept = default;
WordDocument::~WordDocument() = default;

WordDocument WordDocument::Open(const std::filesystem::path& file)
{
    // Sorting out the other kinds first gives a missing, binary or non-package file its own fault
    // and message before any attempt to read a package.
    switch (SniffFileKind(file))
    {
    case FileKind::Missing:
        throw DocumentError(DocumentFault::Missing, file.string() + " is not there");
    case FileKind::CompoundFile:
        throw DocumentError(DocumentFault::Binary, file.string() + " is a binary document, which cannot be read");
    case FileKind::Empty:
    case FileKind::Text:
        throw DocumentError(DocumentFault::Damaged, file.string() + " is not a document");
    case FileKind::ZipPackage:
        break;
    }
    return AsDocumentError(DocumentFault::Damaged, [&] {
        Package package = Package::Open(file);
        const Relationship* main = package.RelationshipsOf(kPackageRoot).FirstOfKind("officeDocument");
        // The name is kept as a string of its own because the package that `main` points into is
        // moved away below. It stays empty without a main relationship, so one test refuses both a
        // missing link and a link to a part that isn't there.
        const std::string mainPart = main ? package.TargetOf(kPackageRoot, *main) : std::string();
        if (mainPart.empty() || !package.Has(mainPart))
            throw DocumentError(DocumentFault::Damaged, file.string() + " holds no document");
        WordDocument document(std::move(package), mainPart);
        // Parsing the main part now makes a package with some other content fail here and not at a
        // later edit. The tree stays cached for the calls that follow.
        if (!document.Main().child("w:document").child(kBody))
            throw DocumentError(DocumentFault::Damaged, file.string() + " holds no word-processing document");
        return document;
    });
}

// The package root links to the main part, which is how Open finds it again; styles and settings
// are linked from the main part, with targets relative to it.
WordDocument WordDocument::CreateBlank()
{
    Package package = Package::Create();
    package.Write(kMainPartName, BlankMain(), WordParts::kDocumentType);
    package.Write(kStylesPart, BlankStyles(), kStylesType);
    package.Write(kSettingsPart, BlankSettings(), kSettingsType);
    package.RelationshipsOf(kPackageRoot).Add(WordParts::kOfficeDocumentRelationship, EntryNameOf(kMainPartName));
    Relationships& relationships = package.RelationshipsOf(kMainPartName);
    relationships.Add(kStylesRelationship, RelativeTarget(kMainPartName, kStylesPart));
    relationships.Add(kSettingsRelationship, RelativeTarget(kMainPartName, kSettingsPart));
    return WordDocument(std::move(package), std::string(kMainPartName));
}

// Open refuses a document without a body and CreateBlank writes one, so the methods here use the
// node without testing it.
pugi::xml_node WordDocument::Body()
{
    return Main().child("w:document").child(kBody);
}

// The returned reference stays good while other parts are loaded, because each tree has its own
// heap object. It ends when the part is forgotten or the document is destroyed.
pugi::xml_document& WordDocument::XmlPart(const std::string& part)
{
    const std::string key = PartKey(part);
    auto found = m_xmlParts.find(key);
    if (found == m_xmlParts.end())
    {
        // Parsing comes before the insertion, so a part that fails to parse leaves no entry
        // behind.
        auto document = std::make_unique<pugi::xml_document>(
            AsDocumentError(DocumentFault::Damaged, [&] { return m_package.ReadXml(part); }));
        found = m_xmlParts.emplace(key, XmlPartEntry{part, std::move(document)}).first;
    }
    return *found->second.document;
}

// Node handles into the part's tree are dead after this, and the next XmlPart call reads the
// package again. Without this call, Save would overwrite the newer bytes with the cached tree. A
// part that isn't cached is no error.
void WordDocument::ForgetXmlPart(const std::string& part)
{
    m_xmlParts.erase(PartKey(part));
}

std::vector<pugi::xml_node> WordDocument::Sections()
{
    std::vector<pugi::xml_node> sections;
    pugi::xml_node body = Body();
    // Section properties inside a paragraph end a section at that paragraph, while the final
    // section's stand directly in the body. One such paragraph therefore gives two entries: index
    // 0 from the paragraph and index 1 from the body.
    for (pugi::xml_node paragraph = body.child(kParagraph); paragraph; paragraph = paragraph.next_sibling(kParagraph))
        if (pugi::xml_node properties = paragraph.child(kParagraphProperties).child(kSectionProperties))
            sections.push_back(properties);
    pugi::xml_node last = body.child(kSectionProperties);
    // The list is never empty, but asking for it can change the tree. New properties are appended
    // because they must be the body's last child.
    sections.push_back(last ? last : body.append_child(kSectionProperties));
    return sections;
}

std::string WordDocument::HeaderFooterPart(size_t section, HeaderFooterKind kind, HeaderFooterType type)
{
    const std::vector<pugi::xml_node> sections = Sections();
    const Relationships& relationships = m_package.RelationshipsOf(m_mainPart);
    // A section without its own reference inherits from the one before, so the walk goes
    // backwards. For section 2 of 5 the index starts at 3 and visits 2, 1 and 0; a section past
    // the end starts at the last one.
    for (size_t index = std::min(section + 1, sections.size()); index-- > 0;)
        for (pugi::xml_node reference = sections[index].child(ReferenceName(kind)); reference;
             reference = reference.next_sibling(ReferenceName(kind)))
        {
            const std::string_view referenceType = reference.attribute("w:type").value();
            // A reference without a w:type counts as the primary one.
            if (referenceType != TypeName(type) && !(referenceType.empty() && type == HeaderFooterType::Primary))
                continue;
            const Relationship* relationship = relationships.ById(reference.attribute("r:id").value());
            // The nearest matching reference settles the result: if its relationship is missing,
            // the answer is empty and earlier sections are not tried.
            return relationship ? m_package.TargetOf(m_mainPart, *relationship) : std::string();
        }
    return {};
}

std::string WordDocument::AddHeaderFooter(size_t section, HeaderFooterKind kind, HeaderFooterType type)
{
    const bool header = kind == HeaderFooterKind::Header;
    const std::string part = m_package.UnusedPartName(header ? "/word/header#.xml" : "/word/footer#.xml");
    m_package.Write(part, EmptyHeaderFooter(kind), header ? WordParts::kHeaderType : WordParts::kFooterType);
    const std::string id = m_package.RelationshipsOf(m_mainPart)
                               .Add(header ? WordParts::kHeaderRelationship : WordParts::kFooterRelationship,
                                    RelativeTarget(m_mainPart, part));
    // The section must exist, as at() throws std::out_of_range otherwise.
    pugi::xml_node sectionProperties = Sections().at(section);
    // A section may have one reference for each kind and type, so one with the same w:type gives
    // way to the new one. Only the reference goes; the part it named stays in the package.
    for (pugi::xml_node old = sectionProperties.child(ReferenceName(kind)); old;)
    {
        pugi::xml_node next = old.next_sibling(ReferenceName(kind));
        if (std::string_view(old.attribute("w:type").value()) == TypeName(type))
            sectionProperties.remove_child(old);
        old = next;
    }
    // References come before the other section properties in the schema's order, hence the
    // prepend.
    pugi::xml_node reference = sectionProperties.prepend_child(ReferenceName(kind));
    reference.append_attribute("w:type") = std::string(TypeName(type)).c_str();
    reference.append_attribute("r:id") = id.c_str();
    // The word processor shows a first-page header or footer only in a section that carries this
    // element.
    if (type == HeaderFooterType::FirstPage)
        SectionChild(sectionProperties, "w:titlePg");
    return part;
}

PageSetup WordDocument::GetPageSetup(size_t section)
{
    const pugi::xml_node properties = Sections().at(section);
    const pugi::xml_node size = properties.child("w:pgSz");
    const pugi::xml_node margins = properties.child("w:pgMar");
    // The values are matched to the fields of PageSetup by position, so the order here must follow
    // the struct: left, right, top, bottom. A blank document gives 12240, 15840, false and four
    // times 1440.
    return {Twips(size, "w:w"),
            Twips(size, "w:h"),
            std::string_view(size.attribute("w:orient").value()) == "landscape",
            Twips(margins, "w:left"),
            Twips(margins, "w:right"),
            Twips(margins, "w:top"),
            Twips(margins, "w:bottom")};
}

// Changes only what PageSetup carries; header, footer and gutter distances already in the section
// are kept.
void WordDocument::SetPageSetup(size_t section, const PageSetup& setup)
{
    pugi::xml_node properties = Sections().at(section);
    pugi::xml_node size = SectionChild(properties, "w:pgSz");
    SetTwips(size, "w:w", setup.widthTwips);
    SetTwips(size, "w:h", setup.heightTwips);
    // A missing w:orient means portrait, so the attribute is removed and added again only for
    // landscape.
    size.remove_attribute("w:orient");
    if (setup.landscape)
        size.append_attribute("w:orient") = "landscape";
    pugi::xml_node margins = SectionChild(properties, "w:pgMar");
    SetTwips(margins, "w:top", setup.topMarginTwips);
    SetTwips(margins, "w:right", setup.rightMarginTwips);
    SetTwips(margins, "w:bottom", setup.bottomMarginTwips);
    SetTwips(margins, "w:left", setup.leftMarginTwips);
    // The schema requires these distances on the margins element, so a newly made one has to be
    // completed.
    for (const char* distance : {"w:header", "w:footer"})
        if (!margins.attribute(distance))
            SetTwips(margins, distance, kHeaderDistanceTwips);
    if (!margins.attribute("w:gutter"))
        SetTwips(margins, "w:gutter", 0);
}

void WordDocument::SetOrientation(size_t section, bool landscape)
{
    PageSetup setup = GetPageSetup(section);
    // Without this test, a repeated call would swap the sides back. Turning a Letter page gives
    // 15840 by 12240, with each margin staying on its named side.
    if (setup.landscape == landscape)
        return;
    std::swap(setup.widthTwips, setup.heightTwips);
    setup.landscape = landscape;
    SetPageSetup(section, setup);
}

namespace
{

// Empty when the package has no such relationship. A name returned here may still belong to a part
// that isn't there, so callers also ask Has.
std::string CustomPropertiesPartOf(Package& package)
{
    const Relationship* relationship = package.RelationshipsOf(kPackageRoot).FirstOfKind(kCustomPropertiesKind);
    return relationship ? package.TargetOf(kPackageRoot, *relationship) : std::string();
}

// Names are compared exactly, including case, and the first match wins.
pugi::xml_node FindProperty(pugi::xml_node properties, std::string_view name)
{
    for (pugi::xml_node property = properties.child("property"); property; property = property.next_sibling("property"))
        if (name == property.attribute("name").value())
            return property;
    return {};
}

} // namespace

std::optional<std::string> WordDocument::CustomProperty(std::string_view name)
{
    const std::string part = CustomPropertiesPartOf(m_package);
    if (part.empty() || !m_package.Has(part))
        return std::nullopt;
    const pugi::xml_node property = FindProperty(XmlPart(part).child("Properties"), name);
    if (!property)
        return std::nullopt;
    // The value sits in a child element named after its type, and the text of the first child is
    // taken whatever that type is, so a number comes back as its digits. A property without a
    // value gives an empty string, not nullopt.
    return std::string(property.first_child().text().get());
}

std::vector<std::pair<std::string, std::string>> WordDocument::CustomProperties()
{
    std::vector<std::pair<std::string, std::string>> all;
    const std::string part = CustomPropertiesPartOf(m_package);
    if (part.empty() || !m_package.Has(part))
        return all;
    const pugi::xml_node properties = XmlPart(part).child("Properties");
    // Properties that share a name are all listed, whereas CustomProperty reports the first.
    for (pugi::xml_node property = properties.child("property"); property; property = property.next_sibling("property"))
        all.emplace_back(property.attribute("name").value(), property.first_child().text().get());
    return all;
}

void WordDocument::SetCustomProperty(std::string_view name, std::string_view value)
{
    std::string part = CustomPropertiesPartOf(m_package);
    // The part has to be in the package before XmlPart below can parse it.
    if (part.empty() || !m_package.Has(part))
    {
        part = kCustomPropertiesPart;
        m_package.Write(part,
                        std::string(kDeclaration) +
                            "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "custom-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "docPropsVTypes\"/>",
                        kCustomPropertiesType);
        m_package.RelationshipsOf(kPackageRoot).Add(kCustomPropertiesRelationship, EntryNameOf(part));
    }
    pugi::xml_node properties = XmlPart(part).child("Properties");
    pugi::xml_node property = FindProperty(properties, name);
    if (!property)
    {
        // Ids must be unique, so a new one follows the highest in use and gaps stay unfilled: 2
        // and 5 lead to 6. With no properties, the start value of 1 leads to 2.
        int id = kFirstPropertyId - 1;
        for (pugi::xml_node other = properties.child("property"); other; other = other.next_sibling("property"))
            id = std::max(id, other.attribute("pid").as_int());
        property = properties.append_child("property");
        property.append_attribute("fmtid") = kUserPropertiesFormat;
        property.append_attribute("pid") = id + 1;
        property.append_attribute("name") = std::string(name).c_str();
    }
    // The old value goes whatever its type, so setting a property that held a number turns it into
    // a string.
    while (property.first_child())
        property.remove_child(property.first_child());
    property.append_child("vt:lpwstr").text().set(std::string(value).c_str());
}

void WordDocument::Save(const std::filesystem::path& file)
{
    AsDocumentError(DocumentFault::Unwritable, [&] {
        // The trees go into the package first, under the names they were first asked for by, since
        // the package writes its own copy of the parts. The cache is kept, so editing can go on
        // after a save.
        for (const auto& [key, entry] : m_xmlParts)
            m_package.Write(entry.name, *entry.document);
        m_package.Save(file);
    });
}

} // namespace Office
