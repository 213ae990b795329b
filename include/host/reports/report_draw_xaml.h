#pragma once

// The module's drawers that render a report as a XAML preview picture or as XML text instead of a workbook. The
// host gets them from the module functions, draws a report into one, asks it for its output and destroys it through
// the drawer interface.

#include "include/host/reports/report_draw.h"
#include "include/host/util/tstring.h"

/// Collects a report's titles and cells, and writes a small preview picture of its layout.
class CReportDrawXaml : public CReportDraw
{
public:
    /// The text with the XML entities in place of "&", quotes, "<", ">" and apostrophes.
    virtual Util::TString<char> EscapeXmlText(const Util::TString<char>& text) = 0;
};

/// Writes the collected column titles, row titles and cells as an XML document in memory.
class CReportDrawXML : public CReportDrawXaml
{
public:
    /// Builds the document and hands it over in `out`; the integer is not read.
    virtual void BuildXml(int unused, Util::TString<char>& out) = 0;
    virtual void WriteXmlText(const char* text) = 0;
};

/// Writes the document to a file, with every row title a name.
class CReportDrawSimpleXML : public CReportDrawXML
{
public:
    /// True when the whole document reached the file.
    virtual bool WriteXmlFile(const char* path) = 0;
};
