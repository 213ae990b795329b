#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Office
{

class Workbook;
class Worksheet;

struct DrawingShape
{
    std::string name;
    std::string kind; ///< "textBox", "shape", "picture", "chart", "group", "connector" or what the file calls it
    bool hidden = false;
};

/// The shapes of a sheet's drawing, in their order: text boxes, pictures, charts and the rest. Changes go back into
/// the package with Save; a sheet without a drawing gets one when its first shape is added.
class SheetDrawing
{
public:
    SheetDrawing(Workbook& workbook, Worksheet& sheet);

    size_t Count() const { return m_anchors.size(); }
    DrawingShape Shape(size_t index) const;
    /// The shape of that name, ignoring case.
    std::optional<size_t> Find(std::string_view name) const;
    /// The text of a shape, its paragraphs joined by line breaks; empty for a shape without text.
    std::string TextOf(size_t index) const;
    /// The text of a shape with its paragraphs joined end to end: for a one-line text such as the blobs that the
    /// export hides in text boxes, which another spreadsheet program breaks into paragraphs of about 16,000
    /// characters when it saves the workbook.
    std::string JoinedTextOf(size_t index) const;

    /// Adds a text box of that name, or gives the existing one the text. It sits at a fixed place, keeps its text
    /// on one line (a long text that wraps takes other programs ages to lay out) and always has a size.
    size_t SetTextBox(std::string_view name, std::string_view text, bool hidden);
    void SetHidden(size_t index, bool hidden);
    void Delete(size_t index);

    void Save();

private:
    pugi::xml_node ShapeNode(size_t index) const;
    std::string Text(size_t index, std::string_view separator) const;
    void Index();
    std::string EnsurePart();

    Workbook& m_workbook;
    Worksheet& m_sheet;
    std::string m_part;
    pugi::xml_document m_document;
    std::vector<pugi::xml_node> m_anchors;
    std::string m_prefix;
    bool m_changed = false;
};

} // namespace Office
