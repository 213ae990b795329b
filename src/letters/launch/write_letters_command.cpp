// "lhw:write_letters": the letter type decides between a chooser of the type and the wizard for it; the user's
// rights on the kind are checked before either opens.

#include "include/platform/windows/hresult.h"
#include "src/frame/commands/module_commands.h"
#include "src/frame/module_instance.h"
#include "src/frame/module_targets.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/launch/letter_rights.h"
#include "src/letters/launch/letters_launch.h"

#include <cstdint>
#include <new>

namespace
{

constexpr int kNoType = -1;
constexpr int kNoTemplateGroup = -1;
constexpr std::uint32_t kHighestCheckedType = 98;

struct Chooser
{
    int type;
    std::uint16_t form;
    unsigned choices;
    std::int16_t defaultKind;
};

// The codes below 0 ask for a chooser of fewer types; any type without a road of its own gets the full one.
constexpr Chooser kChoosers[] = {
    {-4, 1930, 2, kKindEmployee},
    {-3, 1929, 2, kKindVendor},
    {-2, 1928, 3, kKindCollection},
};
constexpr Chooser kFullChooser = {kNoType, 1927, 6, kKindCollection};

constexpr std::uint16_t kCollectionWizard = 1990;
constexpr std::uint16_t kNamesWizard = 1991;
constexpr std::uint16_t kTemplatesWizard = 1992;
constexpr std::uint16_t kCallersTypeWizard = 1993;

bool IsCheckedType(int type)
{
    return static_cast<std::uint32_t>(type) <= kHighestCheckedType;
}

void RunChooserFor(int type)
{
    for (const Chooser& chooser : kChoosers)
    {
        if (chooser.type == type)
        {
            RunLettersChooser(chooser.form, chooser.choices, chooser.defaultKind);
            return;
        }
    }
    RunLettersChooser(kFullChooser.form, kFullChooser.choices, kFullChooser.defaultKind);
}

void RunForType(int type, int templateGroup, int hide)
{
    switch (type)
    {
    case kCollectionLetter:
        RunLettersWizard(kCollectionWizard, kCollectionLetter, kNoTemplateGroup, 0, nullptr);
        break;
    case kCustomerLetter:
    case kVendorLetter:
    case kEmployeeLetter:
    case kOtherNamesLetter:
        RunLettersWizard(kNamesWizard, static_cast<LHLetterTypes>(type), kNoTemplateGroup, 0, nullptr);
        break;
    case kCustomiseLetterTemplates:
        RunLettersWizard(kTemplatesWizard, kCustomiseLetterTemplates, static_cast<unsigned>(templateGroup),
                         static_cast<unsigned>(hide), nullptr);
        break;
    default:
        RunChooserFor(type);
        break;
    }
}

} // namespace

LHCommand* CreateWriteLettersCommand()
{
    // The host owns the command from here on, and deletes it.
    return new (std::nothrow) WriteLettersLHCommandHandler(GetModuleInstance(), "write_letters");
}

LONG WriteLettersLHCommandHandler::Execute(const CArguments& arguments)
{
    const int type = arguments.GetIntOr("type", kNoType);
    const int templateGroup = arguments.GetIntOr("templategroup", kNoTemplateGroup);
    const int hide = arguments.GetIntOr("hide", 0);
    if (IsCheckedType(type) && !CanUserWriteLetterKind(LetterTypeToWizardKind(type)))
        return S_OK;
    RunForType(type, templateGroup, hide);
    return S_OK;
}

void RunWriteLettersForType(CName* caller, LONG type)
{
    if (!IsCheckedType(type) || !CanUserWriteLetterKind(LetterTypeToWizardKind(type)))
        return;
    RunLettersWizard(kCallersTypeWizard, static_cast<LHLetterTypes>(type), static_cast<unsigned>(kNoTemplateGroup), 0,
                     caller);
}
