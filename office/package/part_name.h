#pragma once

#include <string>
#include <string_view>

namespace Office
{

/// Part names are absolute ("/xl/workbook.xml") and compared without regard to ASCII case, as packages require.
/// The package itself, as the source of its own relationships, is "/".
inline constexpr std::string_view kPackageRoot = "/";

/// Removes "." and ".." steps and doubled slashes, and adds the leading slash.
std::string NormalizePartName(std::string_view name);

/// The part that a relationship's relative or absolute target names, seen from its source part.
std::string ResolveTarget(std::string_view sourcePart, std::string_view target);

/// The relative target under which `sourcePart` refers to `targetPart` ("worksheets/sheet1.xml", "../media/a.png").
std::string RelativeTarget(std::string_view sourcePart, std::string_view targetPart);

/// The part that holds the relationships of a part: "/xl/_rels/workbook.xml.rels", "/_rels/.rels" for the package.
std::string RelationshipsPartOf(std::string_view part);

/// The key under which part names are compared: lower case.
std::string PartKey(std::string_view name);

/// The extension of the last step of a part name, lower case, without the dot; empty when it has none.
std::string PartExtension(std::string_view name);

/// The zip entry name of a part (without the leading slash) and back.
std::string EntryNameOf(std::string_view part);
std::string PartNameOfEntry(std::string_view entry);

} // namespace Office
