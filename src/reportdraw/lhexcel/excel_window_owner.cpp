#include "src/reportdraw/lhexcel/excel_window_owner.h"

#include "include/platform/com/com_error.h"

namespace ReportDraw
{

namespace
{

constexpr const char* kMainWindowClass = "XLMAIN";
/// A caption no other window has, by which Excel's main window is found.
constexpr const char* kSearchCaption = "-unique caption-";

} // namespace

ExcelWindowOwner::ExcelWindowOwner(const Xl::Application& application)
{
    try
    {
        application.SetCaption(kSearchCaption);
        const std::string caption = application.Caption();
        m_excelWindow = FindWindowA(kMainWindowClass, caption.c_str());
        application.SetCaption("");
    }
    catch (const _com_error&)
    {
        // Without its window Excel is left where it is; the copies are made all the same.
        m_excelWindow = nullptr;
    }
    m_hidden.CreateEx(WS_EX_CLIENTEDGE, "STATIC", "", WS_POPUPWINDOW, 0, 0, 0, 0, nullptr, nullptr);
    m_hidden.ShowWindow(SW_HIDE);
    if (m_excelWindow)
        m_previousParent = SetParent(m_excelWindow, m_hidden.GetSafeHwnd());
}

void ExcelWindowOwner::GiveBack()
{
    if (!m_previousParent)
        return;
    SetParent(m_excelWindow, m_previousParent);
    m_previousParent = nullptr;
}

ExcelWindowOwner::~ExcelWindowOwner()
{
    GiveBack();
}

} // namespace ReportDraw
