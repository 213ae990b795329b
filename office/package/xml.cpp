#include "office/package/xml.h"

#include "office/package/package_error.h"

namespace Office
{
namespace
{

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype |
                                   pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;
constexpr unsigned kWriteOptions = pugi::format_raw | pugi::format_no_declaration;

class StringWriter : public pugi::xml_writer
{
public:
    explicit StringWriter(std::string& target) : m_target(target) {}
    void write(const void* data, size_t size) override { m_target.append(static_cast<const char*>(data), size); }

private:
    std::string& m_target;
};

bool HasDocumentType(const pugi::xml_document& document)
{
    for (const pugi::xml_node node : document.children())
        if (node.type() == pugi::node_doctype)
            return true;
    return false;
}

} // namespace

pugi::xml_document ParseXml(std::string_view bytes, std::string_view partName)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_auto);
    if (!result)
        throw PackageError(PackageFault::Damaged, std::string(partName) + " is not well-formed XML (" +
                                                      result.description() + " at byte " +
                                                      std::to_string(result.offset) + ")");
    if (HasDocumentType(document))
        throw PackageError(PackageFault::Unsafe, std::string(partName) + " has a document type declaration");
    if (!document.document_element())
        throw PackageError(PackageFault::Damaged, std::string(partName) + " has no root element");
    return document;
}

std::string SerializeXml(const pugi::xml_document& document)
{
    std::string bytes;
    StringWriter writer(bytes);
    document.save(writer, "", kWriteOptions, pugi::encoding_utf8);
    return bytes;
}

pugi::xml_document NewXmlDocument()
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    return document;
}

} // namespace Office
