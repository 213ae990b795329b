/*
 * Opens the letters in two ways: a chooser that turns the picked kind into a letter type and
 * queues the write_letters command with it, and a launcher that runs the wizard for a known type.
 * The launcher passes a fixed series of gates, namely approval, feature lock, installation and
 * names, and gives up silently at the first that fails, since a gate with something to say has
 * already shown it. The lock and installation checks are shared with the transaction letters.
 */
#include "src/letters/launch/letters_launch.h"

#include "include/host/commands/execute.h"
#include "include/host/forms/forms.h"
#include "include/host/forms/messages.h"
#include "include/host/settings/feature_lock.h"
#include "include/host/settings/launch_approval.h"
#include "src/frame/module_instance.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/launch/disk_space.h"
#include "src/letters/launch/installation_checks.h"
#include "src/letters/launch/installed_letters.h"
#include "src/letters/wizard/write_letter_wizard.h"
#include "src/letters/word_session.h"

#include <string>

namespace
{

constexpr std::int32_t kLettersFeature = 1026;
constexpr std::int32_t kLettersLock = 18;
constexpr std::uint32_t kHighestNamedType = 98;
constexpr std::uint32_t kHighestKind = 7;

bool LaunchApproved()
{
    return !ApproveLaunchFeature(kLettersFeature, 0, true).ApproveAll().Failed();
}

constexpr const char* kWriteLetters = "lhw:write_letters";
constexpr std::int16_t kCustomise = 99;
// The size in bytes of the std::int16_t that the radio buttons write to; the two must change
// together.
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

/// Whatever ends a launch, the Word session that the wizard may have opened ends with it.
struct ReleaseWordAtEnd
{
    ReleaseWordAtEnd() = default;
    ReleaseWordAtEnd(const ReleaseWordAtEnd&) = delete;
    ReleaseWordAtEnd& operator=(const ReleaseWordAtEnd&) = delete;
    ~ReleaseWordAtEnd() { EndWordSession(); }
};

} // namespace

// The lock object belongs to the caller, which keeps it in scope for as long as the wizard runs.
bool AcquireLettersLock(CFeatureLock& lock)
{
    LockReturnInfoType holder;
    if (lock.AcquireLock(holder, GetModuleInstance(), kLettersLock, 0))
        return true;
    MU_FeatureLockMsg(&holder, kLettersLock).ShowMessage();
    return false;
}

bool CheckLettersInstallation()
{
    // Stops at the first failure, so the user sees one problem at a time. Space is measured last,
    // after any templates have been copied.
    return CheckInstalledLHWordTemplate() && CheckInstalledLHLetters() && CheckAvailableMemory();
}

// False only when the form couldn't be shown; cancelling is a normal end and gives true.
bool RunLettersChooser(std::uint16_t form, unsigned choices, std::int16_t defaultKind)
{
    std::int16_t choice = defaultKind;
    SHORT pressed = FormButton::Cancel;
    if (!ShowChooser(form, choices, choice, pressed))
        return false;
    if (pressed != FormButton::Ok)
        return true;
    // 99 is the radio value for customising and not a wizard kind, so it is translated here and
    // not by WizardKindToLetterType.
    const int type = choice == kCustomise ? kCustomiseLetterTemplates : WizardKindToLetterType(choice);
    // The chooser has closed before the command runs again, with the type that it chose.
    CArguments arguments;
    arguments.PutString("type", std::to_string(type).c_str());
    ExecuteCommandDelayed(CCommandAndArgs(kWriteLetters, arguments));
    return true;
}

// The user's rights on the kind aren't checked here; the write_letters command and
// RunWriteLettersForType do that before they call.
void RunLettersWizard(std::uint16_t form, LHLetterTypes type, unsigned templateGroup, unsigned hide, CName* caller)
{
    if (!LaunchApproved())
        return;
    CWizWriteLetter wizard;
    CFeatureLock lock;
    // The host approves the launch before the wizard is made and again once it is.
    if (!LaunchApproved() || !AcquireLettersLock(lock) || !CheckLettersInstallation())
        return;
    // The unsigned cast turns negative types into huge numbers, so one comparison limits named
    // types to 0 to 98; -1 becomes 4294967295 and fails.
    const bool named = static_cast<std::uint32_t>(type) <= kHighestNamedType;
    if (named && !CheckHaveNames(LetterTypeToWizardKind(type)))
        return;
    if (!wizard.SetupWizardData(static_cast<std::int16_t>(form)))
        return;
    wizard.SetCaller(caller);
    CWLWizardData& data = wizard.Data();
    if (named)
    {
        data.letterKind = LetterTypeToWizardKind(type);
        data.templateRow = wizard.LoadTemplateRowPref();
    }
    else if (type == kCustomiseLetterTemplates)
    {
        // A caller without a template group passes -1, which is far above 7 as unsigned and so
        // leaves the wizard's own letter kind in place.
        if (templateGroup <= kHighestKind)
            data.letterKind = static_cast<std::int16_t>(templateGroup);
        if (hide != 0)
            data.hideOrganize = 1;
    }
    // Declared after the wizard and the lock, so it is destroyed before them: the Word session
    // ends while both still exist. The returns above come before it and end no session.
    const ReleaseWordAtEnd release;
    RunWriteLettersWizard(wizard, static_cast<std::int16_t>(form));
}
