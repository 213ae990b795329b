/*
 * Holds the fixed strings that identify the parts of a workbook inside its package: content types,
 * relationship types and XML namespaces. They are identifiers to be matched character by
 * character, not addresses to load, so any change to one makes the part unrecognisable to other
 * programs.
 */
#pragma once

#include <string_view>

namespace Office
{

/// Content and relationship types of the parts of a workbook.
namespace SpreadsheetTypes
{

// The next four are alternatives for the main workbook part. The content type, not the XML inside,
// tells a workbook from a template and marks either as able to hold macros.
inline constexpr std::string_view kWorkbook =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
inline constexpr std::string_view kTemplate =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
inline constexpr std::string_view kMacroWorkbook = "application/vnd.ms-excel.sheet.macroEnabled.main+xml";
inline constexpr std::string_view kMacroTemplate = "application/vnd.ms-excel.template.macroEnabled.main+xml";
inline constexpr std::string_view kWorksheet =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
inline constexpr std::string_view kSharedStrings =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
inline constexpr std::string_view kStyles = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
inline constexpr std::string_view kCustomProperties =
    "application/vnd.openxmlformats-officedocument.custom-properties+xml";

// Relationship types say what role a target plays for the part that refers to it; content types
// say what the target is.
inline constexpr std::string_view kOfficeDocumentRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view kWorksheetRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr std::string_view kSharedStringsRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
inline constexpr std::string_view kStylesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::string_view kCustomPropertiesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
// The namespace of r:id attributes in the XML. It is also the beginning of the relationship types
// above, but not one itself.
inline constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

} // namespace SpreadsheetTypes

} // namespace Office
