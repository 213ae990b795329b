#pragma once

// The device on which a tab list draws a cell: the form system keeps what was drawn, to show it or to read it.

#include "include/host/forms/lists.h"

#include <string>

struct DrawDeviceTag
{
    bool checked = false;
    std::string text;
};
