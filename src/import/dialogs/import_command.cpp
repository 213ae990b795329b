// "lhw:import_excel": checks that the user may import, takes the import's feature lock for as long as its windows
// are open, and opens the import centre for the data type of the command.

#include "include/host/forms/messages.h"
#include "include/host/settings/feature_lock.h"
#include "include/host/settings/launch_approval.h"
#include "include/host/settings/users.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/commands/module_commands.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/centre/import_center_form.h"
#include "src/import/dialogs/passing_heading_mapping.h"

#include <exception>
#include <memory>
#include <optional>

namespace
{

constexpr std::int32_t kImportFeature = 53;
constexpr std::int32_t kImportLock = 25;

} // namespace

LONG ImportLHCommands::Execute(const CArguments& arguments)
{
    if (ApproveLaunchFeature(kImportFeature, 0, true).ApproveAll().Failed())
        return E_FAIL;
    if (!FeaturePermissionAvailable(kImportFeature, 0, true))
        return E_FAIL;
    CFeatureLock lock;
    LockReturnInfoType holder;
    if (!lock.AcquireLock(holder, GetModuleInstance(), kImportLock, 0))
    {
        MU_FeatureLockMsg(&holder, kImportLock).ShowMessage();
        return E_FAIL;
    }
    const auto importType = static_cast<std::uint16_t>(arguments.GetShortOr("importType", 0));
    const auto showAdvancedImport = static_cast<std::uint16_t>(arguments.GetShortOr("showAdvancedImport", 0));
    // A caller that has no mapping of its own asks for one made from the file's headings, for this run only.
    std::optional<PassingHeadingMapping> headings;
    try
    {
        if (PassingHeadingMapping::IsAsked(arguments))
            headings.emplace(arguments, static_cast<ImportTypeId>(importType));
    }
    catch (const std::exception& refused)
    {
        LHWarnMsgO(0, Util::SourceContext(), refused.what(), false);
        return E_FAIL;
    }
    auto centre = std::make_unique<ImportCenterForm>(importType, showAdvancedImport);
    const LONG result = centre->Run();
    lock.Unlock();
    centre.reset();
    return result;
}
