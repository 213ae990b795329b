/*
 * Builds an XML document from the collected titles and cells, in memory or straight into a file.
 * BuildXml walks the data in order and sends each piece of text through the virtual WriteXmlText,
 * which adds it to m_output; the override in ReportDrawSimpleXml also empties that buffer into a
 * file while WriteXmlFile is running. StartElement and EndElement share m_depth for the
 * indentation, so their calls must come in pairs.
 */
#include "src/reportdraw/xml/report_draw_xml.h"

#include "src/reportdraw/xaml/output_file.h"
#include "src/reportdraw/xaml/report_draw_xaml.h"
#include "src/reportdraw/xaml/xml_escape.h"

#include <memory>

namespace
{

constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kIndentWidth = 4;
constexpr std::size_t kLevelIndent = 2;

// Just the empty text and a single blank count; two blanks are a title like any other.
bool IsBlankTitle(const std::string& text)
{
    return text.empty() || text == " ";
}

} // namespace

template <class Interface>
Util::TString<char> XmlDrawerBase<Interface>::EscapeXmlText(const Util::TString<char>& text)
{
    return EscapePreviewText(std::string_view(static_cast<const char*>(text), text.GetLength())).c_str();
}

template <class Interface>
Util::TString<char> XmlDrawerBase<Interface>::GetXaml(int rowCount, int rowTitleColumns, unsigned char* path)
{
    // `this->` is needed because m_collected comes from a base class that depends on the template
    // parameter.
    return WriteXamlFile(this->m_collected, rowCount, rowTitleColumns, path);
}

template <class Interface>
void XmlDrawerBase<Interface>::BuildXml(int, Util::TString<char>& out)
{
    // The buffer still holds the previous document after a build, so a second call would append to
    // it without this.
    m_output.clear();
    m_depth = 0;
    StartElement(m_rootName.c_str());
    StartElement("ColumnHeaderField");
    for (const std::string& title : this->m_collected.columnTitles)
        WriteTextElement("Value", title);
    EndElement("ColumnHeaderField");
    StartElement("RowHeaderField");
    WriteRowTitles();
    EndElement("RowHeaderField");
    StartElement("ReportDataValue");
    for (const CollectedCell& cell : this->m_collected.cells)
    {
        StartElement("ReportDataPerCell");
        WriteTextElement("ReportData", cell.text);
        WriteNumberElement("row", cell.row);
        WriteNumberElement("column", cell.column);
        EndElement("ReportDataPerCell");
    }
    EndElement("ReportDataValue");
    EndElement(m_rootName.c_str());
    // Without a file this is the whole document; during WriteXmlFile it is just the text since the
    // last flush.
    out = m_output.c_str();
}

template <class Interface>
void XmlDrawerBase<Interface>::WriteRowTitles()
{
    bool numbering = false;
    std::size_t index = 0;
    for (const CollectedRowTitle& title : this->m_collected.rowTitles)
    {
        // The position counts even when the text is empty and no element is written. "Acme", "",
        // "Baker" give a Name, nothing and a Name, so a missing tax id doesn't shift the tags
        // after it.
        const bool even = index++ % 2 == 0;
        if (!m_numbered)
        {
            WriteTextElement(even ? "Name" : "TaxID", title.text);
            continue;
        }
        // The first blank title switches to numbered names for all titles after it. Blank titles
        // are not written themselves.
        if (IsBlankTitle(title.text))
        {
            numbering = true;
            continue;
        }
        // The blanks for the level come on top of the element's own indent. A level 2 title gets 4
        // here and 8 from the depth of 2, so its tag starts after 12 blanks.
        for (std::int32_t level = 0; level < title.level; ++level)
            this->WriteXmlText(std::string(kLevelIndent, ' ').c_str());
        if (!numbering)
        {
            WriteTextElement("Name", title.text);
            continue;
        }
        // Numbered names follow one another on one line, as the host's readers of this file expect.
        WriteIndent();
        this->WriteXmlText(
            ("<Name row=\"" + std::to_string(title.row) + "\">" + EscapeXmlCharacters(title.text) + "</Name>").c_str());
    }
}

template <class Interface>
void XmlDrawerBase<Interface>::WriteIndent()
{
    if (m_depth > 0)
        this->WriteXmlText(std::string(kIndentWidth * static_cast<std::size_t>(m_depth), ' ').c_str());
}

template <class Interface>
void XmlDrawerBase<Interface>::StartElement(const char* name)
{
    WriteIndent();
    this->WriteXmlText((std::string("<") + name + ">" + kLineEnd).c_str());
    ++m_depth;
}

// The depth drops before the indent is written, so the end tag lines up with its start tag, which
// was indented before the depth rose.
template <class Interface>
void XmlDrawerBase<Interface>::EndElement(const char* name)
{
    --m_depth;
    WriteIndent();
    this->WriteXmlText((std::string("</") + name + ">" + kLineEnd).c_str());
}

// An empty text leaves out the whole element: such a cell has its row and column but no
// ReportData.
template <class Interface>
void XmlDrawerBase<Interface>::WriteTextElement(const char* name, const std::string& text)
{
    if (text.empty())
        return;
    WriteIndent();
    const std::string content = NeedsXmlEscape(text) ? EscapeXmlCharacters(text) : text;
    this->WriteXmlText((std::string("<") + name + ">" + content + "</" + name + ">" + kLineEnd).c_str());
}

template <class Interface>
void XmlDrawerBase<Interface>::WriteNumberElement(const char* name, std::int32_t value)
{
    WriteIndent();
    this->WriteXmlText((std::string("<") + name + ">" + std::to_string(value) + "</" + name + ">" + kLineEnd).c_str());
}

// The member bodies are in this source file, so each interface needs its instantiation here; a
// drawer on another interface would not link without one.
template class XmlDrawerBase<CReportDrawXML>;
template class XmlDrawerBase<CReportDrawSimpleXML>;

ReportDrawXml::ReportDrawXml() : XmlDrawerBase("SummaryReportFor1099Data", false) {}

ReportDrawSimpleXml::ReportDrawSimpleXml() : XmlDrawerBase("Report", true) {}

ReportDrawSimpleXml::~ReportDrawSimpleXml() = default;

namespace
{
/// The buffer goes to the file whenever it holds more than this.
constexpr std::size_t kFlushSize = 4096;
/// What the file's writer passes to the build, which doesn't read it.
constexpr int kFileBuild = 999;
} // namespace

// Text is added whole before the size is tested, so the buffer can pass the limit by one piece. At
// 4090 characters, a piece of 20 makes 4110, and all of it goes to the file; exactly 4096 would
// stay.
void ReportDrawSimpleXml::WriteXmlText(const char* text)
{
    m_output += text;
    // Only a file being written takes the buffer's text; without one the buffer keeps all of it.
    if (m_file && m_output.size() > kFlushSize)
    {
        m_file->Write(m_output);
        m_output.clear();
    }
}

bool ReportDrawSimpleXml::WriteXmlFile(const char* path)
{
    if (!path || !*path)
        return false;
    ReplacingOutputFile file{std::filesystem::path(path)};
    m_file = &file;
    Util::TString<char> rest;
    BuildXml(kFileBuild, rest);
    // `file` ends with this call, so the pointer must not outlast it; a later BuildXml then keeps
    // its text in the buffer again.
    m_file = nullptr;
    // The tail that never passed the flush limit has to be written before the commit, or the
    // document would lose its end.
    file.Write(std::string_view(static_cast<const char*>(rest), rest.GetLength()));
    return file.Commit();
}
