#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace Office::WordMl
{

// Element names as the parts write them. Documents written by other programs use the same "w" prefix in practice;
// the readers below find elements by these names.
inline constexpr const char* kBody = "w:body";
inline constexpr const char* kParagraph = "w:p";
inline constexpr const char* kParagraphProperties = "w:pPr";
inline constexpr const char* kRun = "w:r";
inline constexpr const char* kRunProperties = "w:rPr";
inline constexpr const char* kText = "w:t";
inline constexpr const char* kTab = "w:tab";
inline constexpr const char* kBreak = "w:br";
inline constexpr const char* kCarriageReturn = "w:cr";
inline constexpr const char* kTable = "w:tbl";
inline constexpr const char* kTableProperties = "w:tblPr";
inline constexpr const char* kTableGrid = "w:tblGrid";
inline constexpr const char* kRow = "w:tr";
inline constexpr const char* kCell = "w:tc";
inline constexpr const char* kSectionProperties = "w:sectPr";
inline constexpr const char* kSimpleField = "w:fldSimple";
inline constexpr const char* kFieldChar = "w:fldChar";
inline constexpr const char* kInstructionText = "w:instrText";
inline constexpr const char* kTextBoxContent = "w:txbxContent";

inline constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

/// The first child element of that name, or a null node.
inline pugi::xml_node Child(pugi::xml_node parent, const char* name)
{
    return parent.child(name);
}

/// The child of that name, made as the first child when it is missing: property elements come first in their parent.
pugi::xml_node FirstChildOrNew(pugi::xml_node parent, const char* name);

/// Appends the text to a run as Word's own markup: a TAB becomes w:tab, a line feed or carriage return (or the pair)
/// becomes w:br, and the rest w:t elements that keep their blanks.
void AppendRunText(pugi::xml_node run, std::string_view text);

/// A new run after `after` (or at the end of `parent` when `after` is null) with a copy of the run properties and the
/// text. Returns the run.
pugi::xml_node InsertRun(pugi::xml_node parent, pugi::xml_node after, pugi::xml_node runProperties,
                         std::string_view text);

/// How a run's content reads as text: w:t as it stands, w:tab as TAB, w:br and w:cr as a line feed.
void AppendTextOfRun(pugi::xml_node run, std::string& text);

/// The text of a paragraph's runs, in order, including runs inside hyperlinks, smart tags, insertions and fields'
/// results. Field codes and deleted text are not part of it.
std::string ParagraphText(pugi::xml_node paragraph);

/// Whether a node is one of the containers whose runs are read as part of the paragraph's text.
bool IsRunContainer(std::string_view name);

} // namespace Office::WordMl

namespace Office::WordMl
{

/// The next node in document order that still lies below `root`; null after the last one.
pugi::xml_node NextWithin(pugi::xml_node node, pugi::xml_node root);

/// The first paragraph at or after `node` in document order below `root`: `node` itself when it is one.
pugi::xml_node ParagraphAtOrAfter(pugi::xml_node node, pugi::xml_node root);

} // namespace Office::WordMl
