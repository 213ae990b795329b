/*
 * Turns a collected report into the preview picture and puts it in a file. GetXaml only passes its
 * collected data on to WriteXamlFile, a free function so that drawers outside this class can write
 * the same picture from their own data.
 */
#include "src/reportdraw/xaml/report_draw_xaml.h"

#include "include/host/settings/preferences.h"
#include "src/reportdraw/xaml/output_file.h"
#include "src/reportdraw/xaml/xml_escape.h"

#include <cstring>

Util::TString<char> ReportDrawXaml::EscapeXmlText(const Util::TString<char>& text)
{
    return EscapePreviewText(std::string_view(static_cast<const char*>(text), text.GetLength())).c_str();
}

Util::TString<char> ReportDrawXaml::GetXaml(int rowCount, int rowTitleColumns, unsigned char* path)
{
    return WriteXamlFile(m_collected, rowCount, rowTitleColumns, path);
}

Util::TString<char> WriteXamlFile(const CollectedReport& report, int rowCount, int rowTitleColumns, unsigned char* path)
{
    const char* target = reinterpret_cast<const char*>(path);
    // A null or empty path ends here, before the preferences are read or a file object exists.
    if (!target || !*target)
        return "";
    const PrefsTag* preferences = PrefGetPrefHandle();
    // Without a preferences handle the report counts as not being the sample, so its titles and
    // values are masked.
    const bool sample = preferences && preferences->GetCurrentFileIsSample();
    ReplacingOutputFile file{std::filesystem::path(target)};
    file.Write(PreviewXaml(report, rowCount, rowTitleColumns, sample));
    return file.Commit() ? target : "";
}
