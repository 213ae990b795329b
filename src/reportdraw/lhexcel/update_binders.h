#pragma once

// What an update export keeps while it prepares the old worksheet, draws and writes back: the binders of the old
// header, columns, rows and cell formats, and the two copies of the old sheet.

#include "src/reportdraw/binders/column_binder.h"
#include "src/reportdraw/binders/data_binder.h"
#include "src/reportdraw/binders/header_binder.h"
#include "src/reportdraw/binders/row_binder.h"

#include <functional>

namespace ReportDraw
{

class UpdateBinders : public BinderOwner
{
public:
    UpdateBinders(Xl::Worksheet target, std::function<void()> pollCancel)
        : m_target(std::move(target)), m_pollCancel(std::move(pollCancel))
    {
    }

    /// The sheet that is updated; a report that runs on over further sheets writes them anew.
    Xl::Worksheet TargetWorksheet() const override { return m_target; }
    void PollCancel() override { m_pollCancel(); }

    CLhXlHeaderBinder header;
    CLhXlColumnBinder columns;
    CLhXlRowBinder rows;
    CLHExcelDataBinder formats{*this, columns, rows};
    /// The hidden copy that receives the notes on formulas, and the copy the user may compare with.
    Xl::Worksheet logSheet;
    Xl::Worksheet originalSheet;
    /// The binders found the old sheet and draw over it.
    bool active = false;
    bool writtenBack = false;

private:
    Xl::Worksheet m_target;
    std::function<void()> m_pollCancel;
};

} // namespace ReportDraw
