#pragma once

// The spreadsheet application: the root of its objects.

#include "include/platform/excel/window.h"
#include "include/platform/excel/workbook.h"

#include <string>

namespace Xl
{

class Application : public Object
{
public:
    using Object::Object;

    /// "16.0".
    std::string Version() const { return Get<std::string>(Excel::DispId::kVersion); }
    bool Visible() const { return Get<bool>(Excel::DispId::kVisible); }
    void SetVisible(bool visible) const { Put(Excel::DispId::kVisible, visible); }
    bool UserControl() const { return Get<bool>(Excel::DispId::kUserControl); }
    void SetUserControl(bool user) const { Put(Excel::DispId::kUserControl, user); }
    std::string Caption() const { return Get<std::string>(Excel::DispId::kCaption); }
    void SetCaption(const std::string& caption) const { Put(Excel::DispId::kCaption, caption); }
    bool DisplayAlerts() const { return Get<bool>(Excel::DispId::kDisplayAlerts); }
    void SetDisplayAlerts(bool display) const { Put(Excel::DispId::kDisplayAlerts, display); }
    bool ScreenUpdating() const { return Get<bool>(Excel::DispId::kScreenUpdating); }
    void SetScreenUpdating(bool updating) const { Put(Excel::DispId::kScreenUpdating, updating); }
    int32_t WindowState() const { return Get<int32_t>(Excel::DispId::kWindowState); }
    void SetWindowState(int32_t state) const { Put(Excel::DispId::kWindowState, state); }
    int32_t Calculation() const { return Get<int32_t>(Excel::DispId::kCalculation); }
    void SetCalculation(int32_t calculation) const { Put(Excel::DispId::kCalculation, calculation); }
    int32_t SheetsInNewWorkbook() const { return Get<int32_t>(Excel::DispId::kSheetsInNewWorkbook); }
    void SetSheetsInNewWorkbook(int32_t count) const { Put(Excel::DispId::kSheetsInNewWorkbook, count); }
    Xl::Workbooks Workbooks() const { return Child<Xl::Workbooks>(Excel::DispId::kWorkbooks); }
    Workbook ActiveWorkbook() const { return Child<Workbook>(Excel::DispId::kActiveWorkbook); }
    Window ActiveWindow() const { return Child<Window>(Excel::DispId::kActiveWindow); }
    double InchesToPoints(double inches) const { return Call<double>(Excel::DispId::kInchesToPoints, inches); }
    /// Runs a macro of an open workbook by name; the first arguments are given, the rest left out.
    template <class... Args>
    _variant_t Run(const std::string& macro, const Args&... args) const
    {
        return Call<_variant_t>(Excel::DispId::kRun, macro, args...);
    }
    void Quit() const { Call(Excel::DispId::kQuit); }
    /// The main window's handle, as a 32-bit integer.
    int32_t Hwnd() const { return Get<int32_t>(Excel::DispId::kHwnd); }
};

} // namespace Xl
