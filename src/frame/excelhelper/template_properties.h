#pragma once

#include "include/host/util/tstring.h"

#include <cstdint>

/// What an import template says of itself in its custom document properties.
struct TemplateProperties
{
    /// "LedgerhawkTemplateType": 1 customers, 2 vendors, 3 items.
    int32_t templateType = 0;
    /// "LHVersionNo".
    Util::TString<char> versionNo;
    /// "LHDataStartRow": the first data row of the template's sheet.
    int32_t dataStartRow = 1;
};
