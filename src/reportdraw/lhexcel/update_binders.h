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
    UpdateBinders(std::function<Xl::Worksheet()> worksheet, std::function<void()> pollCancel)
        : m_worksheet(std::move(worksheet)), m_pollCancel(std::move(pollCancel))
    {
    }

    Xl::Worksheet TargetWorksheet() const override { return m_worksheet(); }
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

private:
    std::function<Xl::Worksheet()> m_worksheet;
    std::function<void()> m_pollCancel;
};

} // namespace ReportDraw
