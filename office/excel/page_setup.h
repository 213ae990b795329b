/*
 * Declares the page setup object that COM clients read and set for one sheet. The six header and
 * footer properties are thin wrappers that pass a header flag and a section letter to Section and
 * SetSection, and the margin properties do the same with a name through Margin and SetMargin. The
 * object holds the workbook and a sheet id.
 */
#pragma once

// How a sheet is printed: the codes of its header and footer, its margins, its orientation and the rows and columns
// repeated on every page.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace ExcelServer
{

class Workbook;

class PageSetup : public Com::DispatchObject<PageSetup, Excel::PageSetup>
{
public:
    static const Com::DispatchTable<PageSetup>& Table();

    PageSetup(_com_ptr_t<Workbook> workbook, uint32_t sheetId);

    // 'L', 'C' and 'R' pick the left, center and right part; true means the header and false the
    // footer.
    std::string LeftHeader() { return Section(true, 'L'); }
    void SetLeftHeader(const std::string& code) { SetSection(true, 'L', code); }
    std::string CenterHeader() { return Section(true, 'C'); }
    void SetCenterHeader(const std::string& code) { SetSection(true, 'C', code); }
    std::string RightHeader() { return Section(true, 'R'); }
    void SetRightHeader(const std::string& code) { SetSection(true, 'R', code); }
    std::string LeftFooter() { return Section(false, 'L'); }
    void SetLeftFooter(const std::string& code) { SetSection(false, 'L', code); }
    std::string CenterFooter() { return Section(false, 'C'); }
    void SetCenterFooter(const std::string& code) { SetSection(false, 'C', code); }
    std::string RightFooter() { return Section(false, 'R'); }
    void SetRightFooter(const std::string& code) { SetSection(false, 'R', code); }
    double HeaderMargin() { return Margin("header"); }
    // Margins cross this interface in points.
    void SetHeaderMargin(double points) { SetMargin("header", points); }
    double TopMargin() { return Margin("top"); }
    void SetTopMargin(double points) { SetMargin("top", points); }
    std::string PrintTitleRows();
    void SetPrintTitleRows(const std::string& rows);
    std::string PrintTitleColumns();
    void SetPrintTitleColumns(const std::string& columns);
    int32_t Orientation();
    void SetOrientation(int32_t orientation);

private:
    std::string Section(bool header, char section);
    void SetSection(bool header, char section, const std::string& code);
    double Margin(const char* name);
    void SetMargin(const char* name, double points);
    /// The rows ("$4:$6") and columns ("$A:$B") of the print titles.
    std::pair<std::string, std::string> Titles();
    // Takes rows and columns together, in the same order as the pair that Titles returns.
    void SetTitles(const std::string& rows, const std::string& columns);

    _com_ptr_t<Workbook> m_workbook;
    // The sheet is named by id, so no pointer to it is kept between calls.
    uint32_t m_sheetId;
};

} // namespace ExcelServer
