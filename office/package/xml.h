#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace Office
{

/// Parses a part, keeping every node (whitespace, comments, processing instructions) so that writing it back
/// changes nothing that was not edited. A document type declaration is refused: parts never need one, and it is
/// the way in for entity expansion. Throws PackageError.
pugi::xml_document ParseXml(std::string_view bytes, std::string_view partName);

/// The document as UTF-8 bytes, exactly as its nodes stand.
std::string SerializeXml(const pugi::xml_document& document);

/// A new document that starts with the declaration that Office writes.
pugi::xml_document NewXmlDocument();

/// Appends the entity that stands for a character that markup reserves: &, < and >, and the double quote where
/// `quote` asks for it (inside a double-quoted attribute). False, with nothing appended, for any other character:
/// the writers of the two formats differ in what else they escape.
inline bool AppendEntity(std::string& out, char c, bool quote)
{
    switch (c)
    {
    case '&':
        out += "&amp;";
        return true;
    case '<':
        out += "&lt;";
        return true;
    case '>':
        out += "&gt;";
        return true;
    case '"':
        if (!quote)
            return false;
        out += "&quot;";
        return true;
    default:
        return false;
    }
}

} // namespace Office
