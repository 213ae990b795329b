#pragma once

// How a sheet is printed: header and footer codes, margins and repeated titles.

#include "include/platform/excel/object.h"

#include <string>

namespace Xl
{

class PageSetup : public Object
{
public:
    using Object::Object;

    std::string LeftHeader() const { return Get<std::string>(Excel::DispId::kLeftHeader); }
    void SetLeftHeader(const std::string& code) const { Put(Excel::DispId::kLeftHeader, code); }
    std::string CenterHeader() const { return Get<std::string>(Excel::DispId::kCenterHeader); }
    void SetCenterHeader(const std::string& code) const { Put(Excel::DispId::kCenterHeader, code); }
    std::string RightHeader() const { return Get<std::string>(Excel::DispId::kRightHeader); }
    void SetRightHeader(const std::string& code) const { Put(Excel::DispId::kRightHeader, code); }
    std::string LeftFooter() const { return Get<std::string>(Excel::DispId::kLeftFooter); }
    void SetLeftFooter(const std::string& code) const { Put(Excel::DispId::kLeftFooter, code); }
    std::string CenterFooter() const { return Get<std::string>(Excel::DispId::kCenterFooter); }
    void SetCenterFooter(const std::string& code) const { Put(Excel::DispId::kCenterFooter, code); }
    std::string RightFooter() const { return Get<std::string>(Excel::DispId::kRightFooter); }
    void SetRightFooter(const std::string& code) const { Put(Excel::DispId::kRightFooter, code); }
    /// Margins in points.
    double HeaderMargin() const { return Get<double>(Excel::DispId::kHeaderMargin); }
    void SetHeaderMargin(double points) const { Put(Excel::DispId::kHeaderMargin, points); }
    double TopMargin() const { return Get<double>(Excel::DispId::kTopMargin); }
    void SetTopMargin(double points) const { Put(Excel::DispId::kTopMargin, points); }
    /// Rows or columns repeated on every page: "4:6", "A:B".
    std::string PrintTitleRows() const { return Get<std::string>(Excel::DispId::kPrintTitleRows); }
    void SetPrintTitleRows(const std::string& rows) const { Put(Excel::DispId::kPrintTitleRows, rows); }
    std::string PrintTitleColumns() const { return Get<std::string>(Excel::DispId::kPrintTitleColumns); }
    void SetPrintTitleColumns(const std::string& columns) const { Put(Excel::DispId::kPrintTitleColumns, columns); }
    int32_t Orientation() const { return Get<int32_t>(Excel::DispId::kOrientation); }
    void SetOrientation(int32_t orientation) const { Put(Excel::DispId::kOrientation, orientation); }
};

} // namespace Xl
