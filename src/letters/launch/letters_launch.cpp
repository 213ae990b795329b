// The wizard is not in the module yet: once the launch has been approved, the feature locked and the installation
// checked, its road says so in the trace and answers that nothing was shown, so that the command fails plainly
// instead of passing for done.

#include "src/letters/launch/letters_launch.h"

#include "include/host/commands/execute.h"
#include "include/host/forms/forms.h"
#include "include/host/forms/messages.h"
#include "include/host/settings/feature_lock.h"
#include "include/host/settings/launch_approval.h"
#include "include/host/util/ops.h"
#include "src/frame/module_instance.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/launch/installation_checks.h"

#include <string>

namespace
{

void TraceFormMissing(std::uint16_t form, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Warning, Util::TraceEvent::Failure,
                              where)("form %u of the letters is not available", static_cast<unsigned>(form));
}

constexpr std::int32_t kLettersFeature = 1026;
constexpr std::int32_t kLettersLock = 18;
constexpr std::uint32_t kHighestNamedType = 98;

bool LaunchApproved()
{
    return !ApproveLaunchFeature(kLettersFeature, 0, true).ApproveAll().Failed();
}

constexpr const char* kWriteLetters = "lhw:write_letters";
constexpr std::int16_t kCustomise = 99;
constexpr LONG kChoiceSize = 2;
constexpr unsigned kFewestChoices = 2;
constexpr unsigned kMiddleChoices = 3;

// Every radio button of a chooser stores its value in the one choice.
bool ShowChooser(std::uint16_t form, unsigned choices, std::int16_t& choice, SHORT& pressed)
{
    const HINSTANCE module = GetModuleInstance();
    const auto id = static_cast<SHORT>(form);
    constexpr auto radio = FormBinding::Radio;
    constexpr auto at = FormBinding::ByAddress;
    if (choices == kFewestChoices)
        return FormWinCreate(module, id, &FormDefaultProc, nullptr, 0, nullptr, 0, 0, nullptr, 1, &pressed, radio, at,
                             &choice, kChoiceSize, radio, at, &choice, kChoiceSize);
    if (choices == kMiddleChoices)
        return FormWinCreate(module, id, &FormDefaultProc, nullptr, 0, nullptr, 0, 0, nullptr, 1, &pressed, radio, at,
                             &choice, kChoiceSize, radio, at, &choice, kChoiceSize, radio, at, &choice, kChoiceSize);
    return FormWinCreate(module, id, &FormDefaultProc, nullptr, 0, nullptr, 0, 0, nullptr, 1, &pressed, radio, at,
                         &choice, kChoiceSize, radio, at, &choice, kChoiceSize, radio, at, &choice, kChoiceSize, radio,
                         at, &choice, kChoiceSize, radio, at, &choice, kChoiceSize, radio, at, &choice, kChoiceSize);
}

} // namespace

bool RunLettersChooser(std::uint16_t form, unsigned choices, std::int16_t defaultKind)
{
    std::int16_t choice = defaultKind;
    SHORT pressed = FormButton::Cancel;
    if (!ShowChooser(form, choices, choice, pressed))
        return false;
    if (pressed != FormButton::Ok)
        return true;
    const int type = choice == kCustomise ? kCustomiseLetterTemplates : WizardKindToLetterType(choice);
    // The chooser has closed before the command runs again, with the type that it chose.
    CArguments arguments;
    arguments.PutString("type", std::to_string(type).c_str());
    ExecuteCommandDelayed(CCommandAndArgs(kWriteLetters, arguments));
    return true;
}

bool RunLettersWizard(std::uint16_t form, LHLetterTypes type, unsigned, unsigned, CName*)
{
    // The host approves the launch before the wizard is made and again once it is.
    if (!LaunchApproved() || !LaunchApproved())
        return false;
    CFeatureLock lock;
    LockReturnInfoType holder;
    if (!lock.AcquireLock(holder, GetModuleInstance(), kLettersLock, 0))
    {
        MU_FeatureLockMsg(&holder, kLettersLock).ShowMessage();
        return false;
    }
    if (!CheckInstalledLHWordTemplate())
        return false;
    if (static_cast<std::uint32_t>(type) <= kHighestNamedType && !CheckHaveNames(LetterTypeToWizardKind(type)))
        return false;
    TraceFormMissing(form);
    return false;
}
