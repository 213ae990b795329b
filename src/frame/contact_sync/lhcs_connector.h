#pragma once

// One run of the contact-sync command: COM for the run, the component's link, and the messages of table 1707.

#include "include/platform/com/com_ptr.h"
#include "src/frame/contact_sync/contact_sync_link.h"

class LhcsConnector
{
public:
    LhcsConnector() = default;
    ~LhcsConnector() { Release(); }
    LhcsConnector(const LhcsConnector&) = delete;
    LhcsConnector& operator=(const LhcsConnector&) = delete;

    /// COM was initialised for this run, and is uninitialised with the link.
    void SetInitialised() { m_initialised = true; }
    /// Releases the link, then COM.
    void Release();

    HRESULT Launch();
    void ShowError();
    void ShowStubInterface();
    void ShowInstallMsg();

private:
    bool m_initialised = false;
    _com_ptr_t<ILHCSLink> m_link;
};
