#pragma once

// A small report drawn by hand into a drawer, in the order that the host's engine uses, and a reader of the output
// that is not ours.

#include "include/host/reports/report_draw_xaml.h"
#include "src/frame/module_targets.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <memory>
#include <string>
#include <vector>

namespace PreviewTesting
{

using namespace Testing;

struct PreviewCell
{
    std::string text;
    LONG column;
    LONG row;
    CellDataType type = kCellAmount;
};

struct PreviewReport
{
    std::string title = "Profit & Loss";
    std::vector<std::string> twoTitles;
    std::vector<std::string> columnTitles = {"Jan 2026", "Total"};
    std::vector<std::pair<std::string, LONG>> rowTitles = {{"Income", 1}, {"Design Income", 2}, {"Total Income", 1}};
    std::vector<PreviewCell> cells = {{"1,200.00", 1, 1}, {"1,200.00", 2, 1}, {"1,200.00", 1, 2}, {"1,200.00", 2, 2}};
};

inline void DrawInto(CReportDraw& drawer, const PreviewReport& report)
{
    drawer.PutHeaderText("Fern & Stone", kHeaderStyleCentre, 0, 2, 1);
    drawer.PutHeaderText(report.title.c_str(), kHeaderStyleCentre, 0, 2, 2);
    drawer.PutHeaderText("January 2026", kHeaderStyleCentre, 0, 2, 3);
    for (const std::string& text : report.twoTitles)
        drawer.PutTwoTitlesText(text.c_str(), 0, 0, 0);
    for (std::size_t index = 0; index < report.columnTitles.size(); ++index)
        drawer.PutColumnTitle(report.columnTitles[index].c_str(), 0, 0, static_cast<LONG>(index + 1), 1);
    LONG row = 0;
    for (const auto& [text, level] : report.rowTitles)
        drawer.PutRowTitle(text.c_str(), 0, 0, level, row++);
    for (const PreviewCell& cell : report.cells)
        drawer.PutDataCell(cell.text.c_str(), kHeaderStyleRight, 0, cell.type, cell.column, cell.row);
}

template <class Drawer>
struct Destroy
{
    void operator()(Drawer* drawer) const { delete static_cast<CReportDraw*>(drawer); }
};

template <class Drawer>
using Owned = std::unique_ptr<Drawer, Destroy<Drawer>>;

inline std::string Text(const Util::TString<char>& text)
{
    return std::string(static_cast<const char*>(text), text.GetLength());
}

/// Parses the file with Python's own XML reader and prints what the script asks of its root `root`.
inline std::string ReadXml(const std::string& file, const std::string& script)
{
    return RunPython("import sys, xml.etree.ElementTree as ET\n"
                     "root = ET.parse(sys.argv[1]).getroot()\n" +
                         script,
                     {file});
}

} // namespace PreviewTesting
