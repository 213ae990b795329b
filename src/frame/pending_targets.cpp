// The features that are not in the module yet. Each answers plainly that it can't do its work (E_NOTIMPL, null,
// false, 0) and traces that it was asked; a feature that lands removes its functions from here.

#include "include/host/util/ops.h"
#include "include/platform/windows/hresult.h"
#include "src/frame/module_targets.h"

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

LONG PrintEnvelopeForTransactionName(CTransaction*)
{
    TraceMissing();
    return 0;
}
