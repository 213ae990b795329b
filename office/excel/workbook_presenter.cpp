#include "office/excel/workbook_presenter.h"

#include <utility>

namespace ExcelServer
{

namespace
{

std::shared_ptr<WorkbookPresenter>& Installed()
{
    static std::shared_ptr<WorkbookPresenter> presenter;
    return presenter;
}

} // namespace

std::shared_ptr<WorkbookPresenter> InstallWorkbookPresenter(std::shared_ptr<WorkbookPresenter> presenter)
{
    return std::exchange(Installed(), std::move(presenter));
}

WorkbookPresenter* CurrentWorkbookPresenter()
{
    return Installed().get();
}

} // namespace ExcelServer
