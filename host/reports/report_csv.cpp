/*
 * Turns a report table into CSV text in memory, which saving then hands over whole to replace the
 * file. Every record goes through one line writer that puts the row title first, so the header
 * lines start with an empty field to stay aligned with the rows below.
 */
#include "host/reports/report_csv.h"

#include "host/reports/safe_file.h"

namespace Host::Reports
{
namespace
{

std::string Field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // A quote inside the text is doubled: 5" pipe becomes "5"" pipe".
    std::string quoted = "\"";
    for (const char character : text)
        quoted += character == '"' ? std::string("\"\"") : std::string(1, character);
    return quoted + "\"";
}

void Line(std::string& out, const std::string& first, const std::vector<std::string>& rest)
{
    out += Field(first);
    for (const std::string& field : rest)
        out += "," + Field(field);
    out += "\r\n";
}

} // namespace

std::string ReportCsv(const ReportTable& table)
{
    std::string out;
    if (!table.groups.empty())
    {
        // The texts over the column titles stand over the first column of their group.
        std::vector<std::string> groups(table.columns.size());
        // With three columns, a group whose first column is 1 gives the line ",,Title,". A group
        // that starts past the last column is left out.
        for (const ColumnGroup& group : table.groups)
            if (group.first < groups.size())
                groups[group.first] = group.title;
        Line(out, "", groups);
    }
    std::vector<std::string> titles;
    for (const ReportColumn& column : table.columns)
        titles.push_back(column.title);
    Line(out, "", titles);
    for (const ReportRow& row : table.rows)
    {
        std::vector<std::string> cells;
        for (const CellValue& cell : row.cells)
            cells.push_back(PlainText(cell));
        Line(out, row.title, cells);
    }
    return out;
}

bool SaveReportCsv(const ReportTable& table, const std::filesystem::path& file)
{
    return ReplaceFileContent(file, ReportCsv(table));
}

} // namespace Host::Reports
