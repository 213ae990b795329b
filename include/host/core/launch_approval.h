#pragma once

// The host's approval of a program feature's launch: the host may refuse a feature that it has switched off.

#include "include/host/util/status.h"

#include <cstdint>

class ApproveLaunchFeature
{
public:
    ApproveLaunchFeature(std::int32_t feature, std::int32_t action, bool ask)
        : m_feature(feature), m_action(action), m_ask(ask)
    {
    }

    /// Fails when the host refuses the launch.
    Util::Status ApproveAll() const;

private:
    std::int32_t m_feature;
    std::int32_t m_action;
    bool m_ask;
};
