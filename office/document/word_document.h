#pragma once

#include "office/package/package.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Office
{

enum class HeaderFooterKind
{
    Header,
    Footer,
};

/// The three headers (and footers) of a section, numbered as the automation model numbers them from 1.
enum class HeaderFooterType
{
    Primary = 1,
    FirstPage = 2,
    EvenPages = 3,
};

struct PageSetup
{
    int32_t widthTwips = 0;
    int32_t heightTwips = 0;
    bool landscape = false;
    int32_t leftMarginTwips = 0;
    int32_t rightMarginTwips = 0;
    int32_t topMarginTwips = 0;
    int32_t bottomMarginTwips = 0;

    int32_t TextWidthTwips() const { return widthTwips - leftMarginTwips - rightMarginTwips; }
};

/// A word-processing document: its main story, sections, headers and footers, and custom properties, over the parts
/// of its package. Every part it does not edit is saved as it was read. Errors are DocumentError.
class WordDocument
{
public:
    /// Opens a document by its content, whatever its name: a binary document is refused.
    static WordDocument Open(const std::filesystem::path& file);
    /// A new, empty document: one empty paragraph on a US Letter page.
    static WordDocument CreateBlank();

    WordDocument(WordDocument&&) noexcept;
    WordDocument& operator=(WordDocument&&) noexcept;
    ~WordDocument();

    Package& Parts() { return m_package; }
    const std::string& MainPart() const { return m_mainPart; }
    pugi::xml_document& Main() { return XmlPart(m_mainPart); }
    pugi::xml_node Body();

    /// A part parsed for editing; it is written back when the document is saved.
    pugi::xml_document& XmlPart(const std::string& part);
    /// Takes a part out of the editing cache without writing it: its bytes were written some other way.
    void ForgetXmlPart(const std::string& part);

    /// The section properties in document order; the last is the body's own, made when it is missing.
    std::vector<pugi::xml_node> Sections();
    /// The part that holds a section's header or footer of a type, following the link to earlier sections as the
    /// word processor does; empty when no section up to this one has one.
    std::string HeaderFooterPart(size_t section, HeaderFooterKind kind, HeaderFooterType type);
    /// Gives the section a header or footer of its own (empty when new) and returns its part.
    std::string AddHeaderFooter(size_t section, HeaderFooterKind kind, HeaderFooterType type);

    PageSetup GetPageSetup(size_t section);
    void SetPageSetup(size_t section, const PageSetup& setup);
    /// Turns the page as the word processor does: the sides swap when the orientation changes.
    void SetOrientation(size_t section, bool landscape);

    std::optional<std::string> CustomProperty(std::string_view name);
    /// Every custom property as name and text, in the document's order.
    std::vector<std::pair<std::string, std::string>> CustomProperties();
    void SetCustomProperty(std::string_view name, std::string_view value);

    /// Saves every edited part, replacing the file in one step. On failure the file is as it was.
    void Save(const std::filesystem::path& file);

private:
    WordDocument(Package package, std::string mainPart);

    Package m_package;
    std::string m_mainPart;
    struct XmlPartEntry
    {
        std::string name;
        std::unique_ptr<pugi::xml_document> document;
    };
    std::map<std::string, XmlPartEntry> m_xmlParts; ///< by the part's key
};

/// The part names and relationship types that the documents use.
namespace WordParts
{
inline constexpr std::string_view kDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr std::string_view kHeaderType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
inline constexpr std::string_view kFooterType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
inline constexpr std::string_view kOfficeDocumentRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view kHeaderRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr std::string_view kFooterRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
} // namespace WordParts

} // namespace Office
