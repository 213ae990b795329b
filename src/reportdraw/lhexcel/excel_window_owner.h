#pragma once

// Keeps Excel's main window parented under a hidden window of the module while an update copies the old sheet, so
// that the copying stays out of the user's way.

#include "include/platform/excel/application.h"
#include "include/platform/mfc/cstatic.h"

namespace ReportDraw
{

class ExcelWindowOwner
{
public:
    explicit ExcelWindowOwner(const Xl::Application& application);
    ~ExcelWindowOwner();
    ExcelWindowOwner(const ExcelWindowOwner&) = delete;
    ExcelWindowOwner& operator=(const ExcelWindowOwner&) = delete;

    /// Gives Excel's main window its parent back now.
    void GiveBack();

private:
    HWND m_excelWindow = nullptr;
    HWND m_previousParent = nullptr;
    CStatic m_hidden;
};

} // namespace ReportDraw
