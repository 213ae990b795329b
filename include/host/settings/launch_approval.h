#pragma once

// Whether the host lets a program feature start now. A feature starts while a company file is open, unless the
// features file turns its launch off ("[LaunchApproval]" with "53=off").

#include "include/host/util/status.h"

#include <cstdint>

class ApproveLaunchFeature
{
public:
    ApproveLaunchFeature(std::int32_t feature, std::int32_t action, bool ask);

    /// Success when every condition for the launch holds; otherwise a failure that says which does not.
    Util::Status ApproveAll() const;

private:
    std::int32_t m_feature;
};
