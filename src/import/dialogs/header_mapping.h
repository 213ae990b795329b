#pragma once

// A mapping made from the data file's header row: each column whose heading is the name of one of the list's fields
// takes that field. It is what an import without a chosen mapping uses.

#include "include/host/util/status.h"
#include "src/import/engine/import_manager.h"

#include <cstdint>

/// Binds the file's columns to the type's fields by name, ignoring blanks around a heading and the case of ASCII
/// letters. Fails when no column names a field.
Util::Status MapColumnsByHeader(ImportManager& manager, ImportTypeId type, ImportMapping& mapping);
