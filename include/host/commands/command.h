#pragma once

// The host's command base. A command knows its internal name, the binary whose resources it uses, and its
// constrictors; a derived command gives Execute its body.

#include "include/host/commands/arguments.h"
#include "include/host/commands/constrictors.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/types.h"

#include <vector>

class LHCommand
{
public:
    LHCommand(HINSTANCE instance, const char* internalName);
    LHCommand(const LHCommand&) = delete;
    LHCommand& operator=(const LHCommand&) = delete;

    virtual ~LHCommand();
    /// The name that the user sees; the internal name until one is set.
    virtual Util::TString<char> VisibleName() const;
    virtual void SetVisibleName(const char* name);
    virtual Util::TString<char> Tooltip() const;
    virtual void SetTooltip(const char* tooltip);
    virtual Util::TString<char> HelpDescription() const;
    virtual void SetHelpDescription(const char* description);
    virtual HBITMAP SmallBitmap() const;
    virtual HBITMAP LargeBitmap() const;
    virtual LONG Execute(const CArguments& arguments) = 0;
    /// Commands run from outside the user interface; none is offered, so the answer is E_NOTIMPL.
    virtual LONG ExecuteRestAPI(const CArguments& arguments);
    /// Whether a constrictor forbids running the command now, by the conditions that the host has set.
    virtual bool IsConstricted() const;
    virtual bool IsExecutableFromModalState() const;
    virtual bool RequiresInternetConnection() const;
    virtual bool DoesThisCommandSupercede(const LHCommand& other) const;

    void AddConstrictors(const AConstrictorList& constrictors);

    HINSTANCE Instance() const { return m_instance; }
    const Util::TString<char>& InternalName() const { return m_internalName; }
    const std::vector<AConstrictorEntry>& Constrictors() const { return m_constrictors; }

private:
    HINSTANCE m_instance;
    Util::TString<char> m_internalName;
    Util::TString<char> m_visibleName;
    Util::TString<char> m_tooltip;
    Util::TString<char> m_helpDescription;
    std::vector<AConstrictorEntry> m_constrictors;
};
