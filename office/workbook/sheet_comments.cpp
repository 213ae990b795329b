/*
 * Moves a sheet's notes between the worksheet model and two package parts: a comments part with
 * authors and texts, and a VML drawing with a hidden box for each note. Reading uses the comments
 * part alone. Writing runs when the notes are marked as changed; it rebuilds the whole comments
 * part, replaces the note shapes in the drawing and ties both parts to the sheet through
 * relationships. The sheet needs its part name by then, since its relationships are looked up
 * under it.
 */
#include "office/workbook/sheet_comments.h"

#include "office/package/xml.h"
#include "office/workbook/spreadsheet_types.h"
#include "office/workbook/xml_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace Office
{
namespace
{

constexpr std::string_view kCommentsType = "application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml";
constexpr std::string_view kCommentsRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";
constexpr std::string_view kVmlType = "application/vnd.openxmlformats-officedocument.vmlDrawing";
constexpr std::string_view kVmlRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing";
constexpr int kFirstShapeNumber = 1025;
// A note's box starts one column right of its cell and covers the columns and rows that its size takes, counted in
// the default ones.
constexpr double kNoteColumnPoints = 54;
constexpr double kNoteRowPoints = 15;

constexpr std::string_view kNewVml =
    R"(<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" )"
    R"(xmlns:x="urn:schemas-microsoft-com:office:excel"><o:shapelayout v:ext="edit">)"
    R"(<o:idmap v:ext="edit" data="1"/></o:shapelayout></xml>)";
constexpr std::string_view kNoteShapeType =
    R"(<v:shapetype id="_x0000_t202" coordsize="21600,21600" o:spt="202" path="m,l,21600r21600,l21600,xe">)"
    R"(<v:stroke joinstyle="miter"/><v:path gradientshapeok="t" o:connecttype="rect"/></v:shapetype>)";

// Joins the t elements at any depth and under any prefix, in document order, so the runs "To" and
// "tal" give "Total". Unescaping comes last, on the joined text.
std::string PlainText(const pugi::xml_node& text)
{
    std::string plain;
    for (const pugi::xpath_node found : text.select_nodes(".//*[local-name()='t']"))
    {
        // Phonetic runs are not part of what the note says.
        bool phonetic = false;
        for (pugi::xml_node parent = found.node().parent(); parent && parent != text; parent = parent.parent())
            phonetic = phonetic || LocalName(parent) == "rPh";
        if (!phonetic)
            plain += found.node().text().get();
    }
    return UnescapeStoredText(plain);
}

const Relationship* RelationshipOfKind(const Package& package, const Worksheet& sheet, std::string_view kind)
{
    return package.RelationshipsOf(sheet.PartName()).FirstOfKind(kind);
}

std::string Points(double value)
{
    char text[32];
    // to_chars ignores the locale, so no decimal comma gets into the style, and writes the
    // shortest form: 59.25 becomes "59.25pt". A double takes at most 24 characters that way, which
    // fits the buffer.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr) + "pt";
}

// Builds the box of one note. For C5 at 108 by 60 points, row is 4 and column is 2, the box takes
// 2 columns and 4 rows, and the anchor reads "3, 15, 3, 2, 5, 15, 7, 16": a zero-based column or
// row and an offset into it, for the left, top, right and bottom edges in turn.
std::string NoteShape(int number, CellAddress cell, const SheetComment& comment)
{
    // Cell addresses count from 1, the drawing from 0. The box starts one row above its cell,
    // except in the first row, where it can't go higher.
    const int row = cell.row - 1;
    const int column = cell.column - 1;
    const int columns = std::max(1, static_cast<int>(std::ceil(comment.width / kNoteColumnPoints)));
    const int rows = std::max(1, static_cast<int>(std::ceil(comment.height / kNoteRowPoints)));
    return "<v:shape id=\"_x0000_s" + std::to_string(number) +
           "\" type=\"#_x0000_t202\" style=\"position:absolute;margin-left:59.25pt;margin-top:1.5pt;width:" +
           Points(comment.width) + ";height:" + Points(comment.height) +
           ";z-index:" + std::to_string(number - kFirstShapeNumber + 1) +
           ";visibility:hidden\" fillcolor=\"#ffffe1\" o:insetmode=\"auto\"><v:fill color2=\"#ffffe1\"/>"
           "<v:shadow on=\"t\" color=\"black\" obscured=\"t\"/><v:path o:connecttype=\"none\"/>"
           "<v:textbox style=\"mso-direction-alt:auto\"><div style=\"text-align:left\"></div></v:textbox>"
           "<x:ClientData ObjectType=\"Note\"><x:MoveWithCells/><x:SizeWithCells/><x:Anchor>" +
           std::to_string(column + 1) + ", 15, " + std::to_string(std::max(row - 1, 0)) + ", 2, " +
           std::to_string(column + 1 + columns) + ", 15, " + std::to_string(std::max(row - 1, 0) + rows) +
           ", 16</x:Anchor><x:AutoFill>False</x:AutoFill><x:Row>" + std::to_string(row) + "</x:Row><x:Column>" +
           std::to_string(column) + "</x:Column></x:ClientData></v:shape>";
}

bool IsNote(const pugi::xml_node& shape)
{
    const pugi::xml_node data = ChildNamed(shape, "ClientData");
    return data && std::string_view(data.attribute("ObjectType").value()) == "Note";
}

std::string CommentsXml(const Worksheet& sheet)
{
    std::vector<std::string> authors;
    std::map<std::string, size_t> authorIds;
    // Authors get ids in order of first use: notes by A, B and A give the list A, B and the ids 0,
    // 1, 0. emplace refuses an author already known, which keeps the list and the map in step.
    for (const auto& [cell, comment] : sheet.Comments())
        if (authorIds.emplace(comment.author, authors.size()).second)
            authors.push_back(comment.author);
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                      "\n<comments xmlns=\"" +
                      std::string(SpreadsheetTypes::kMainNamespace) + "\"><authors>";
    for (const std::string& author : authors)
    {
        xml += "<author>";
        AppendEscapedText(xml, author);
        xml += "</author>";
    }
    xml += "</authors><commentList>";
    for (const auto& [cell, comment] : sheet.Comments())
    {
        xml += "<comment ref=\"" + CellName(cell) + "\" authorId=\"" + std::to_string(authorIds[comment.author]) +
               "\"><text>";
        // The markup of a formatted note goes in as it stands; escaping it would turn its tags
        // into visible text.
        if (!comment.richMarkup.empty())
            xml += comment.richMarkup;
        else
        {
            xml += "<t xml:space=\"preserve\">";
            AppendEscapedText(xml, comment.text);
            xml += "</t>";
        }
        xml += "</text></comment>";
    }
    return xml + "</commentList></comments>";
}

// Returns the sheet's drawing with its old note shapes replaced by one for each current note. It
// reads the part itself, so it has to run before the part is overwritten.
pugi::xml_document VmlWithNotes(const Package& package, const std::string& part, const Worksheet& sheet)
{
    pugi::xml_document vml;
    bool parsed = false;
    if (!part.empty() && package.Has(part))
    {
        // Old drawings are not always well-formed; one that isn't is made anew.
        try
        {
            vml = ParseXml(package.Read(part), part);
            parsed = true;
        }
        catch (const std::exception&)
        {
            parsed = false;
        }
    }
    if (!parsed)
        vml.load_buffer(kNewVml.data(), kNewVml.size());
    pugi::xml_node root = vml.document_element();
    std::vector<pugi::xml_node> notes;
    // Only shapes that stay are counted, as the old notes go and their numbers become free. With a
    // button at _x0000_s1030 the first note gets 1031; with no other shapes it gets 1025.
    int number = kFirstShapeNumber - 1;
    bool hasType = false;
    for (pugi::xml_node child : root.children())
    {
        if (LocalName(child) == "shape" && IsNote(child))
            notes.push_back(child);
        else if (LocalName(child) == "shape")
        {
            const std::string id = child.attribute("id").value();
            if (id.starts_with("_x0000_s"))
                number = std::max(number, std::atoi(id.c_str() + 8));
        }
        hasType = hasType ||
                  (LocalName(child) == "shapetype" && std::string_view(child.attribute("id").value()) == "_x0000_t202");
    }
    // Removal waits until the walk is over, because removing a child would invalidate the iterator
    // standing on it.
    for (const pugi::xml_node note : notes)
        root.remove_child(note);
    // The note shapes refer to this type by its id, so it goes in once, ahead of them, when the
    // drawing lacks it.
    std::string added = hasType ? std::string() : std::string(kNoteShapeType);
    for (const auto& [cell, comment] : sheet.Comments())
        added += NoteShape(++number, cell, comment);
    pugi::xml_document fragment;
    // The wrapper gives the new shapes a single root to parse under and declares their prefixes;
    // only its children are copied.
    const std::string wrapped =
        "<w xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">" +
        added + "</w>";
    fragment.load_buffer(wrapped.data(), wrapped.size());
    for (const pugi::xml_node child : fragment.document_element().children())
        root.append_copy(child);
    return vml;
}

std::string EnsurePart(Package& package, Worksheet& sheet, std::string_view kind, std::string_view type,
                       std::string_view pattern)
{
    // An existing relationship is reused with its target, so saving again writes to the same part
    // instead of adding another.
    if (const Relationship* existing = RelationshipOfKind(package, sheet, kind))
        return package.TargetOf(sheet.PartName(), *existing);
    const std::string part = package.UnusedPartName(pattern);
    package.RelationshipsOf(sheet.PartName()).Add(type, RelativeTarget(sheet.PartName(), part));
    return part;
}

} // namespace

void ReadComments(const Package& package, Worksheet& sheet)
{
    const Relationship* relationship = RelationshipOfKind(package, sheet, "comments");
    if (!relationship)
        return;
    const std::string part = package.TargetOf(sheet.PartName(), *relationship);
    if (!package.Has(part))
        return;
    const pugi::xml_document document = package.ReadXml(part);
    const pugi::xml_node root = document.document_element();
    std::vector<std::string> authors;
    for (const pugi::xml_node author : ChildNamed(root, "authors").children())
        if (author.type() == pugi::node_element)
            authors.push_back(author.text().get());
    for (const pugi::xml_node comment : ChildNamed(root, "commentList").children())
    {
        const std::optional<CellAddress> cell = ParseCellAddress(comment.attribute("ref").value());
        if (comment.type() != pugi::node_element || !cell)
            continue;
        const pugi::xml_node text = ChildNamed(comment, "text");
        const size_t authorId = comment.attribute("authorId").as_uint();
        const bool rich = static_cast<bool>(ChildNamed(text, "r"));
        // A second entry for the same cell replaces the first. An author id past the end of the
        // list gives an empty author, and markup is kept only for a note with runs, so empty
        // markup means plain text.
        sheet.Comments()[*cell] = {authorId < authors.size() ? authors[authorId] : std::string(), PlainText(text),
                                   rich ? InnerXml(text) : std::string()};
    }
}

void WriteComments(Package& package, Worksheet& sheet)
{
    if (!sheet.CommentsChanged())
        return;
    const Relationship* commentsRelationship = RelationshipOfKind(package, sheet, "comments");
    // When the last note has been deleted but a part exists, writing goes on and stores an empty
    // list; otherwise the old notes would come back at the next read.
    if (sheet.Comments().empty() && !commentsRelationship)
        return;
    const std::string comments = EnsurePart(package, sheet, "comments", kCommentsRelationship, "/xl/comments#.xml");
    package.Write(comments, CommentsXml(sheet), kCommentsType);

    const std::string vmlPart =
        EnsurePart(package, sheet, "vmlDrawing", kVmlRelationship, "/xl/drawings/vmlDrawing#.vml");
    package.Types().EnsureDefault("vml", kVmlType);
    package.Write(vmlPart, VmlWithNotes(package, vmlPart, sheet));
    // EnsurePart returns the part's name, not its relationship, so the id that the sheet's XML
    // needs is looked up again.
    const std::string id = RelationshipOfKind(package, sheet, "vmlDrawing")->id;
    if (sheet.ElementXml("legacyDrawing").empty())
        sheet.SetElementXml("legacyDrawing", "<" + sheet.Prefix() + "legacyDrawing xmlns:r=\"" +
                                                 std::string(SpreadsheetTypes::kRelationshipsNamespace) + "\" r:id=\"" +
                                                 id + "\"/>");
    sheet.MarkCommentsSaved();
}

} // namespace Office
