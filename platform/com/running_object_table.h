#pragma once

// The one running-object table of the process, and the names under which active objects are registered.

#include "include/platform/com/moniker.h"

namespace Com::Detail
{

IRunningObjectTable& TheRunningObjectTable();

/// A new moniker for the active object of a class ("!{clsid}"); the caller owns its reference.
IMoniker* ClassMoniker(REFCLSID clsid);

} // namespace Com::Detail
