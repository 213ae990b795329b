#pragma once

#include "include/host/reports/report_draw_xaml.h"
#include "src/reportdraw/xaml/collected_report.h"

#include <string>

class ReplacingOutputFile;

/// Writes a collected report as XML: column titles, row titles and the data cells with their positions.
template <class Interface>
class XmlDrawerBase : public CollectingDrawer<Interface>
{
public:
    Util::TString<char> EscapeXmlText(const Util::TString<char>& text) override;
    Util::TString<char> GetXaml(int rowCount, int rowTitleColumns, unsigned char* path) override;
    /// Each call builds the one document afresh.
    void BuildXml(int unused, Util::TString<char>& out) override;
    void WriteXmlText(const char* text) override { m_output += text; }

protected:
    XmlDrawerBase(std::string rootName, bool numberedNames) : m_rootName(std::move(rootName)), m_numbered(numberedNames)
    {
    }

    std::string m_output;

private:
    void WriteIndent();
    void StartElement(const char* name);
    void EndElement(const char* name);
    void WriteTextElement(const char* name, const std::string& text);
    void WriteNumberElement(const char* name, std::int32_t value);
    void WriteRowTitles();

    std::int32_t m_depth = 0;
    std::string m_rootName;
    bool m_numbered;
};

/// The document of 1099 summary data: names alternate with tax ids.
class ReportDrawXml : public XmlDrawerBase<CReportDrawXML>
{
public:
    ReportDrawXml();
};

/// The document as a file, its row titles all names; it goes to the file in pieces while it is built.
class ReportDrawSimpleXml : public XmlDrawerBase<CReportDrawSimpleXML>
{
public:
    ReportDrawSimpleXml();
    ~ReportDrawSimpleXml() override;

    void WriteXmlText(const char* text) override;
    bool WriteXmlFile(const char* path) override;

private:
    ReplacingOutputFile* m_file = nullptr;
};
