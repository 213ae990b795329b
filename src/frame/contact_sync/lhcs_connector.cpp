/*
 * Starts contact synchronisation through a COM component and tells the user about problems in
 * message boxes. Launch creates the link, asks it about a stub, gets the launch approved, asks the
 * user and then synchronises. When the link can't be created, control goes to ShowInstallMsg
 * instead, which can open the download page through a browser command. COM must be initialised on
 * the thread before Launch runs, and Release has to give up the link while COM is still up.
 */
#include "src/frame/contact_sync/lhcs_connector.h"

#include "include/host/commands/execute.h"
#include "include/host/forms/messages.h"
#include "include/host/settings/ini_files.h"
#include "include/host/settings/launch_approval.h"
#include "include/host/tracking/tracking_functions.h"
#include "src/frame/module_instance.h"
#include "src/frame/tracking/tracking_functions.h"

#include <exception>

namespace
{

constexpr SHORT kTable = 1707;
constexpr SHORT kTitle = 1;
constexpr SHORT kStubText = 2;
constexpr SHORT kInstallText = 3;
constexpr SHORT kLaunchText = 4;
constexpr SHORT kErrorText = 5;
constexpr SHORT kIconError = 2;
constexpr SHORT kIconInformation = 4;
constexpr SHORT kButtonsCustom = 0;
constexpr SHORT kButtonsOk = 3;
constexpr SHORT kButtonsOkCancel = 4;
constexpr int kEnd = -1;
constexpr int kCustomButtons = 2;
constexpr SHORT kCancelAnswer = 1;
constexpr SHORT kAcceptAnswer = 0;
constexpr std::int32_t kContactSyncFeature = 1049;
constexpr LONG kLaunchEvent = 242;
constexpr const char* kLaunchEventText = "LhContactSync: Contact Sync launched";
constexpr const char* kBrowserCommand = "lhw:lhbrowser";

// The download page is a setting of the host's data ini file, with the maker's page as its default.
constexpr const char* kSettingsSection = "CONTACTSYNC";
constexpr const char* kDownloadKey = "DOWNLOAD_ADDRESS";
constexpr const char* kDownloadAddress = "https://www.ledgerhawk.example/contact-sync/download";
constexpr DWORD kAddressSize = 2048;

// True only when ApproveAll reports no failure. Both the launch and the offer of the download page
// pass through this test, and a refusal ends either one without a message from this class.
bool LaunchApproved()
{
    return !ApproveLaunchFeature(kContactSyncFeature, 0, true).ApproveAll().Failed();
}

std::string DownloadAddress()
{
    std::string address(kAddressSize, '\0');
    DWORD length = _UtilGetPrivateProfileString(kSettingsSection, kDownloadKey, kDownloadAddress, address.data(),
                                                kAddressSize, GetLHDataIniFileName());
    // The buffer starts as 2048 null characters, so it is cut to the returned length; otherwise
    // the address would carry the unused nulls along.
    address.resize(length);
    return address;
}

void Check(HRESULT result)
{
    if (FAILED(result))
        _com_issue_error(result);
}

} // namespace

// May run twice: SyncContactCommand calls it and the destructor calls it again. The flag, cleared
// after the first pass, keeps CoUninitialize matched to one CoInitialize.
void LhcsConnector::Release()
{
    // The interface has to be released before CoUninitialize, since a COM pointer must not be used
    // once COM is gone.
    m_link = nullptr;
    if (m_initialised)
    {
        CoUninitialize();
        m_initialised = false;
    }
}

// Answers a failure code only when the link can't be created. A stub, a refused approval, a cancel
// and an error during synchronisation all come back as success, so the caller can't tell them
// apart from a completed run.
HRESULT LhcsConnector::Launch()
{
    const HRESULT created = m_link.CreateInstance(kContactSyncProgId, nullptr, CLSCTX_ALL);
    if (FAILED(created))
    {
        ShowInstallMsg();
        return created;
    }
    try
    {
        VARIANT_BOOL stub = VARIANT_FALSE;
        Check(m_link->IsStubInstalled(&stub));
        if (stub != VARIANT_FALSE)
        {
            ShowStubInterface();
            return created;
        }
        if (!LaunchApproved())
            return created;
        // Here the answer 1 stops the launch and any other goes on, while ShowInstallMsg goes on
        // only for 0.
        SHORT answer = LHMSG_MessageO(GetModuleInstance(), nullptr, kIconInformation, kButtonsCustom, kTable, kTitle,
                                      kCustomButtons, 0, 2, "Launch", "Cancel", kLaunchText, kEnd);
        if (answer == kCancelAnswer)
            return created;
        // Without the tracking library the launch goes on unrecorded, rather than not at all.
        if (IUsageLogger* logger = FindUsageLogger())
            logger->LogEventText(kLaunchEvent, kLaunchEventText, 0);
        LONG status = 0;
        // A failed call is raised as _com_error and ends in the handler below, which shows the
        // same message as an Error status does.
        Check(m_link->Synchronize(&status));
        if (status == ContactSyncStatus::Error)
            ShowError();
        else if (status == ContactSyncStatus::FromOutlook)
            ShowStubInterface();
        return S_OK;
    }
    catch (const _com_error&)
    {
        ShowError();
        return S_OK;
    }
    catch (const std::exception&)
    {
        return S_OK;
    }
}

void LhcsConnector::ShowError()
{
    LHMSG_MessageO(GetModuleInstance(), nullptr, kIconError, kButtonsOk, kTable, kTitle, kErrorText, kEnd);
}

void LhcsConnector::ShowStubInterface()
{
    LHMSG_MessageO(GetModuleInstance(), nullptr, kIconInformation, kButtonsOkCancel, kTable, kTitle, kStubText, kEnd);
}

void LhcsConnector::ShowInstallMsg()
{
    if (!LaunchApproved())
        return;
    SHORT answer = LHMSG_MessageO(GetModuleInstance(), nullptr, kIconInformation, kButtonsOkCancel, kTable, kTitle,
                                  kInstallText, kEnd);
    if (answer != kAcceptAnswer)
        return;
    CArguments arguments;
    std::string address = DownloadAddress();
    arguments.PutString("url", address.c_str());
    arguments.PutString("showToolbar", "yes");
    arguments.PutString("modal", "no");
    ExecuteCommand(CCommandAndArgs(kBrowserCommand, arguments));
}
