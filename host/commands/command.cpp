/*
 * Holds what commands have in common, their names, texts and constrictors, and gives the cautious
 * default answers: no bitmaps, no REST call, not executable from a modal state.
 */
#include "include/host/commands/command.h"

#include "host/commands/registry.h"
#include "include/platform/windows/hresult.h"

#include <algorithm>

LHCommand::LHCommand(HINSTANCE instance, const char* internalName) : m_instance(instance), m_internalName(internalName)
{
}

LHCommand::~LHCommand() = default;

Util::TString<char> LHCommand::VisibleName() const
{
    // Without a visible name the internal one is shown, so setting an empty name brings the
    // internal one back.
    return m_visibleName.IsEmpty() ? m_internalName : m_visibleName;
}

void LHCommand::SetVisibleName(const char* name)
{
    m_visibleName = name;
}

Util::TString<char> LHCommand::Tooltip() const
{
    return m_tooltip;
}

void LHCommand::SetTooltip(const char* tooltip)
{
    m_tooltip = tooltip;
}

Util::TString<char> LHCommand::HelpDescription() const
{
    return m_helpDescription;
}

void LHCommand::SetHelpDescription(const char* description)
{
    m_helpDescription = description;
}

HBITMAP LHCommand::SmallBitmap() const
{
    return nullptr;
}

HBITMAP LHCommand::LargeBitmap() const
{
    return nullptr;
}

LONG LHCommand::ExecuteRestAPI(const CArguments&)
{
    return E_NOTIMPL;
}

bool LHCommand::IsConstricted() const
{
    // One entry is enough to constrict the command: a Required one whose condition does not hold,
    // or one of another sense whose condition does. With no entries it is never constricted.
    return std::ranges::any_of(m_constrictors, [](const AConstrictorEntry& entry) {
        bool holds = HostCommands::ConditionHolds(entry.constrictor, entry.domain);
        return entry.sense == AConstrictorSense::Required ? !holds : holds;
    });
}

bool LHCommand::IsExecutableFromModalState() const
{
    return false;
}

bool LHCommand::RequiresInternetConnection() const
{
    return false;
}

bool LHCommand::DoesThisCommandSupercede(const LHCommand&) const
{
    return false;
}

void LHCommand::AddConstrictors(const AConstrictorList& constrictors)
{
    // Adds to the entries already there; duplicates are kept.
    m_constrictors.insert(m_constrictors.end(), constrictors.Entries().begin(), constrictors.Entries().end());
}
