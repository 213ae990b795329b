#pragma once

// Features that can be turned off without a new release. The switches are "[Feature]" sections of the host's
// features file (ledgerhawk-features.ini in the settings folder) with flags such as "IsEnabled=false". A feature
// that no switch names is on.

class KillSwitchHelper
{
public:
    static KillSwitchHelper& getInstance();

    /// False only when the feature's flag says false, off, no or 0.
    bool IsFeatureEnabled(const char* feature, const char* flag) const;
};
