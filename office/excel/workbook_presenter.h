#pragma once

// What shows a workbook to the user once its application is made visible: the host installs one that opens a window
// of its own for it. Without one, a visible application shows nothing, as on a machine without a display.

#include <memory>

namespace ExcelServer
{

class Application;
class Workbook;

class WorkbookPresenter
{
public:
    virtual ~WorkbookPresenter() = default;

    /// The application became visible with `workbook` in front.
    virtual void Show(Application& application, Workbook& workbook) = 0;
    /// The application quit: whatever shows its workbooks goes away.
    virtual void Quitting(Application& application) = 0;
};

/// Makes `presenter` the one in use and answers the one it replaces; null removes it.
std::shared_ptr<WorkbookPresenter> InstallWorkbookPresenter(std::shared_ptr<WorkbookPresenter> presenter);
/// The presenter in use, or null.
WorkbookPresenter* CurrentWorkbookPresenter();

} // namespace ExcelServer
