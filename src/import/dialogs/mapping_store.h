#pragma once

// A store of a mapping that the company file refuses (a full disk, a file that another program locked) throws from
// deep inside the company layer. The dialogs that store mappings turn that into a failed status that they can say.

#include "include/host/util/status.h"
#include "include/platform/windows/hresult.h"

#include <exception>
#include <string>

/// Runs the store and answers its status; a refusal answers a failure that starts with `failed`.
template <class Store>
Util::Status GuardedMappingStore(Store&& store, const char* failed)
{
    try
    {
        Util::Status status = store();
        if (status.Failed() && status.Text().empty())
            status.SetFailure(status.Code(), failed);
        return status;
    }
    catch (const std::exception& refused)
    {
        return Util::Status::Failure(E_FAIL, std::string(failed) + " " + refused.what());
    }
}
