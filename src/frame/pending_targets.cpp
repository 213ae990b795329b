// The features that are not in the module yet. Each answers plainly that it can't do its work (E_NOTIMPL, null,
// false, 0) and traces that it was asked; a feature that lands removes its functions from here.

#include "include/host/util/ops.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/commands/module_commands.h"
#include "src/frame/module_instance.h"
#include "src/frame/module_targets.h"
#include "src/letters/host_records.h"
#include "src/letters/letter_paths.h"

namespace
{

void TraceMissing(const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Warning, Util::TraceEvent::Failure, where)("%s is not available",
                                                                                           where.Signature().data());
}

} // namespace

void DoExcel()
{
    TraceMissing();
}

void RunInvoiceLetterWizard(CTransaction*)
{
    TraceMissing();
}

void RunEstimateLetterWizard(CTransaction*)
{
    TraceMissing();
}

void RunWriteLettersForType(CName*, LONG)
{
    TraceMissing();
}

LONG PrintEnvelopeForTransactionName(CTransaction*)
{
    TraceMissing();
    return 0;
}

LHCommand* CreateWriteLettersCommand()
{
    return new WriteLettersLHCommandHandler(GetModuleInstance(), "write_letters");
}

CName* OpenNameRecord(int32_t)
{
    // Without the host's name list a recipient's fields come out empty and are marked as missing.
    TraceMissing();
    return nullptr;
}

void CloseNameRecord(CName*)
{
    // No name record can have been opened.
}

PrefsTag* CompanyPreferences()
{
    TraceMissing();
    return nullptr;
}

bool NextCompanyLetterFileName(std::string&, LHLetterTypes, const char*)
{
    // Without the letter folders the letters are shown unsaved, after the message that says so.
    TraceMissing();
    return false;
}

HRESULT GetExcelMetadata(Util::TString<char>&, Util::TString<char>&, char**, unsigned short&)
{
    TraceMissing();
    return E_NOTIMPL;
}

LONG ImportLHCommands::Execute(const CArguments&)
{
    TraceMissing();
    return E_NOTIMPL;
}

LONG WriteLettersLHCommandHandler::Execute(const CArguments&)
{
    TraceMissing();
    return E_NOTIMPL;
}
