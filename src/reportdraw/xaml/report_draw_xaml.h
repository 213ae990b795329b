#pragma once

#include "include/host/reports/report_draw_xaml.h"
#include "src/reportdraw/xaml/collected_report.h"

#include <string>

/// The preview drawer: it collects the report and writes a 417 by 336 canvas with the title, a "SAMPLE" mark and
/// a grid of at most 16 rows and 7 columns.
class ReportDrawXaml : public CollectingDrawer<CReportDrawXaml>
{
public:
    Util::TString<char> EscapeXmlText(const Util::TString<char>& text) override;
    /// Writes the picture to `path`; returns the path, or an empty string when no file was written.
    Util::TString<char> GetXaml(int rowCount, int rowTitleColumns, unsigned char* path) override;
};

/// The picture of a collected report. Outside the sample company every title that is not a standard caption
/// becomes "XYZ" and every value a placeholder of its type.
std::string PreviewXaml(const CollectedReport& report, int rowCount, int rowTitleColumns, bool sample);

/// Writes a picture to a file, and returns the path or an empty string.
Util::TString<char> WriteXamlFile(const CollectedReport& report, int rowCount, int rowTitleColumns,
                                  unsigned char* path);
