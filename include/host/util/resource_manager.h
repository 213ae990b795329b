#pragma once

// The host's resource manager: loads a text of a binary's message table, found by the binary's instance handle.

#include "include/host/util/status.h"
#include "include/host/util/tstring_fwd.h"
#include "include/platform/windows/types.h"

namespace Util
{

/// The resource type of a message table.
inline constexpr WORD kMessageTableResourceType = 319;

class IResourceManager
{
public:
    /// Sets `text` to entry `id` of table `table` (a resource of `type` named by the table number) of the binary
    /// `module`. A missing table or entry fails the status and leaves `text` as it was.
    virtual void LoadText(Status& status, HINSTANCE module, SHORT table, SHORT id, TString<char>& text, WORD type) = 0;

protected:
    ~IResourceManager() = default;
};

IResourceManager& GetResourceManager();

} // namespace Util
