#pragma once

// What the column, row, header and cell-format binders need of the drawer that owns them.

#include "include/platform/excel/worksheet.h"

namespace ReportDraw
{

class BinderOwner
{
public:
    virtual ~BinderOwner() = default;

    /// The worksheet that is exported again.
    virtual Xl::Worksheet TargetWorksheet() const = 0;
    /// Throws the drawer's cancel (the integer 1) when the user has cancelled.
    virtual void PollCancel() = 0;
};

} // namespace ReportDraw
