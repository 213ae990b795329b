#include "office/workbook/sheet_drawing.h"

#include "office/package/xml.h"
#include "office/workbook/defined_names.h"
#include "office/workbook/spreadsheet_types.h"
#include "office/workbook/workbook.h"
#include "office/workbook/xml_text.h"

#include <algorithm>

namespace Office
{
namespace
{

constexpr std::string_view kDrawingType = "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr std::string_view kDrawingRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
constexpr std::string_view kSpreadsheetDrawingNamespace =
    "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr std::string_view kDrawingMainNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
// A text box always has a size: one of none is dropped or misplaced by other programs. In EMUs (12,700 a point).
constexpr int64_t kTextBoxWidth = 952'500;
constexpr int64_t kTextBoxHeight = 190'500;

constexpr std::string_view kShapeElements[] = {"sp", "pic", "graphicFrame", "grpSp", "cxnSp", "contentPart"};

bool IsShapeElement(std::string_view name)
{
    return std::find(std::begin(kShapeElements), std::end(kShapeElements), name) != std::end(kShapeElements);
}

bool IsAnchor(const pugi::xml_node& node)
{
    const std::string_view name = LocalName(node);
    return name == "twoCellAnchor" || name == "oneCellAnchor" || name == "absoluteAnchor" || name == "AlternateContent";
}

pugi::xml_node FindShape(const pugi::xml_node& anchor)
{
    for (const pugi::xml_node child : anchor.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        if (IsShapeElement(LocalName(child)))
            return child;
        // Alternate content holds the shape a level down.
        if (pugi::xml_node inner = FindShape(child))
            return inner;
    }
    return {};
}

pugi::xml_node Properties(const pugi::xml_node& shape)
{
    for (const pugi::xml_node child : shape.children())
        if (LocalName(child).starts_with("nv"))
            return ChildNamed(child, "cNvPr");
    return {};
}

std::string KindOf(const pugi::xml_node& shape)
{
    const std::string_view name = LocalName(shape);
    if (name == "sp")
    {
        const pugi::xml_node nonVisual = ChildNamed(ChildNamed(shape, "nvSpPr"), "cNvSpPr");
        return BooleanAttribute(nonVisual, "txBox") ? "textBox" : "shape";
    }
    if (name == "pic")
        return "picture";
    if (name == "graphicFrame")
        return "chart";
    if (name == "grpSp")
        return "group";
    if (name == "cxnSp")
        return "connector";
    return std::string(name);
}

std::string TextBoxXml(const std::string& p, uint32_t id, std::string_view name, std::string_view text, bool hidden)
{
    std::string xml = "<" + p + "absoluteAnchor xmlns:a=\"" + std::string(kDrawingMainNamespace) + "\"><" + p +
                      "pos x=\"0\" y=\"0\"/><" + p + "ext cx=\"" + std::to_string(kTextBoxWidth) + "\" cy=\"" +
                      std::to_string(kTextBoxHeight) + "\"/><" + p + "sp macro=\"\" textlink=\"\"><" + p + "nvSpPr><" +
                      p + "cNvPr id=\"" + std::to_string(id) + "\" name=\"" + EscapedAttribute(name) + "\"" +
                      (hidden ? " hidden=\"1\"" : "") + "/><" + p + "cNvSpPr txBox=\"1\"/></" + p + "nvSpPr><" + p +
                      "spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + std::to_string(kTextBoxWidth) + "\" cy=\"" +
                      std::to_string(kTextBoxHeight) +
                      "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></" + p + "spPr><" + p +
                      "txBody><a:bodyPr wrap=\"square\" rtlCol=\"0\" anchor=\"t\"/><a:lstStyle/>";
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        xml += "<a:p>";
        if (!line.empty())
        {
            xml += "<a:r><a:t>";
            AppendEscapedText(xml, line);
            xml += "</a:t></a:r>";
        }
        xml += "</a:p>";
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return xml + "</" + p + "txBody></" + p + "sp><" + p + "clientData/></" + p + "absoluteAnchor>";
}

} // namespace

SheetDrawing::SheetDrawing(Workbook& workbook, Worksheet& sheet) : m_workbook(workbook), m_sheet(sheet)
{
    Package& package = workbook.Parts();
    if (!sheet.PartName().empty())
        if (const Relationship* drawing = package.RelationshipsOf(sheet.PartName()).FirstOfKind("drawing"))
            m_part = package.TargetOf(sheet.PartName(), *drawing);
    if (!m_part.empty() && package.Has(m_part))
        m_document = package.ReadXml(m_part);
    else
    {
        m_part.clear();
        const std::string xml = "<xdr:wsDr xmlns:xdr=\"" + std::string(kSpreadsheetDrawingNamespace) + "\" xmlns:a=\"" +
                                std::string(kDrawingMainNamespace) + "\"/>";
        m_document = NewXmlDocument();
        pugi::xml_document root;
        root.load_buffer(xml.data(), xml.size());
        m_document.append_copy(root.document_element());
    }
    m_prefix = std::string(PrefixOf(m_document.document_element().name()));
    Index();
}

void SheetDrawing::Index()
{
    m_anchors.clear();
    for (const pugi::xml_node child : m_document.document_element().children())
        if (child.type() == pugi::node_element && IsAnchor(child))
            m_anchors.push_back(child);
}

pugi::xml_node SheetDrawing::ShapeNode(size_t index) const
{
    return FindShape(m_anchors.at(index));
}

DrawingShape SheetDrawing::Shape(size_t index) const
{
    const pugi::xml_node shape = ShapeNode(index);
    const pugi::xml_node properties = Properties(shape);
    return {properties.attribute("name").value(), KindOf(shape), BooleanAttribute(properties, "hidden")};
}

std::optional<size_t> SheetDrawing::Find(std::string_view name) const
{
    const std::string folded = FoldCase(name);
    for (size_t index = 0; index < m_anchors.size(); ++index)
        if (FoldCase(Shape(index).name) == folded)
            return index;
    return std::nullopt;
}

std::string SheetDrawing::TextOf(size_t index) const
{
    return Text(index, "\n");
}

std::string SheetDrawing::JoinedTextOf(size_t index) const
{
    return Text(index, "");
}

std::string SheetDrawing::Text(size_t index, std::string_view separator) const
{
    const pugi::xml_node body = ChildNamed(ShapeNode(index), "txBody");
    std::string text;
    bool first = true;
    for (const pugi::xml_node paragraph : body.children())
    {
        if (LocalName(paragraph) != "p")
            continue;
        if (!first)
            text += separator;
        first = false;
        for (const pugi::xpath_node run : paragraph.select_nodes(".//*[local-name()='t']"))
            text += run.node().text().get();
    }
    return text;
}

size_t SheetDrawing::SetTextBox(std::string_view name, std::string_view text, bool hidden)
{
    m_changed = true;
    uint32_t nextId = 1;
    for (size_t index = 0; index < m_anchors.size(); ++index)
        nextId = std::max(nextId, Properties(ShapeNode(index)).attribute("id").as_uint() + 1);
    const std::optional<size_t> existing = Find(name);
    const uint32_t id = existing ? Properties(ShapeNode(*existing)).attribute("id").as_uint() : nextId;
    const std::string xml =
        TextBoxXml(m_prefix, id, existing ? Shape(*existing).name : std::string(name), text, hidden);
    pugi::xml_document fragment;
    fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    pugi::xml_node root = m_document.document_element();
    if (existing)
    {
        const pugi::xml_node old = m_anchors[*existing];
        root.insert_copy_before(fragment.document_element(), old);
        root.remove_child(old);
    }
    else
        root.append_copy(fragment.document_element());
    Index();
    return existing ? *existing : m_anchors.size() - 1;
}

void SheetDrawing::SetHidden(size_t index, bool hidden)
{
    pugi::xml_node properties = Properties(ShapeNode(index));
    properties.remove_attribute("hidden");
    if (hidden)
        properties.append_attribute("hidden") = "1";
    m_changed = true;
}

void SheetDrawing::Delete(size_t index)
{
    m_document.document_element().remove_child(m_anchors.at(index));
    Index();
    m_changed = true;
}

std::string SheetDrawing::EnsurePart()
{
    if (!m_part.empty())
        return m_part;
    Package& package = m_workbook.Parts();
    m_workbook.GivePart(m_sheet);
    m_part = package.UnusedPartName("/xl/drawings/drawing#.xml");
    const std::string id = package.RelationshipsOf(m_sheet.PartName())
                               .Add(kDrawingRelationship, RelativeTarget(m_sheet.PartName(), m_part));
    m_sheet.SetElementXml("drawing", "<" + m_sheet.Prefix() + "drawing xmlns:r=\"" +
                                         std::string(SpreadsheetTypes::kRelationshipsNamespace) + "\" r:id=\"" + id +
                                         "\"/>");
    return m_part;
}

void SheetDrawing::Save()
{
    if (!m_changed)
        return;
    m_workbook.Parts().Write(EnsurePart(), m_document, kDrawingType);
    m_changed = false;
}

} // namespace Office
