#pragma once

// The link interface of the contact-synchronisation component, as the component publishes it.

#include "include/platform/com/dispatch.h"

/// LhcsConnector::Launch's statuses of ILHCSLink::Synchronize; anything else is success.
namespace ContactSyncStatus
{
inline constexpr LONG Error = 1;
inline constexpr LONG FromOutlook = 2;
} // namespace ContactSyncStatus

struct ILHCSLink : IDispatch
{
    static constexpr IID kIid = Com::Guid("C00C0CB9-3BCF-4BAF-A87E-FAE902ED72EF");

    /// Runs the synchronisation and answers its status.
    virtual HRESULT Synchronize(LONG* status) = 0;
    /// True when only the stub is installed, and the synchronisation must be started from Outlook.
    virtual HRESULT IsStubInstalled(VARIANT_BOOL* stub) = 0;
};

inline constexpr const char* kContactSyncProgId = "LHCSLib.LHCSLink";
