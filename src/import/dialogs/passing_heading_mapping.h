#pragma once

// A mapping made from a data file's headings and stored for one run of the import command, so that an import
// without a mapping of the user's own can choose it in the dialogs like any other. It is removed when the run ends.

#include "include/host/commands/arguments.h"
#include "src/import/engine/import_manager.h"

#include <memory>
#include <string>

class PassingHeadingMapping
{
public:
    /// Reads the arguments "headingsMapping" (the name to store it under), "headingsFile" and "headingsSheet".
    static bool IsAsked(const CArguments& arguments);

    /// Stores the mapping for `type`; throws std::runtime_error with the reason when it can't.
    PassingHeadingMapping(const CArguments& arguments, ImportTypeId type);
    ~PassingHeadingMapping();
    PassingHeadingMapping(const PassingHeadingMapping&) = delete;
    PassingHeadingMapping& operator=(const PassingHeadingMapping&) = delete;

private:
    std::unique_ptr<ImportManager> m_manager;
    std::int32_t m_id = 0;
};
