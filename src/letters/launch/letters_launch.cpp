// The chooser forms and the wizard are not in the module yet: each road that needs one says so in the trace and
// answers that nothing was shown, so that the command fails plainly instead of passing for done.

#include "src/letters/launch/letters_launch.h"

#include "include/host/util/ops.h"

namespace
{

void TraceFormMissing(std::uint16_t form, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Warning, Util::TraceEvent::Failure,
                              where)("form %u of the letters is not available", static_cast<unsigned>(form));
}

} // namespace

bool RunLettersChooser(std::uint16_t form, unsigned, std::int16_t)
{
    TraceFormMissing(form);
    return false;
}

bool RunLettersWizard(std::uint16_t form, LHLetterTypes, unsigned, unsigned, CName*)
{
    TraceFormMissing(form);
    return false;
}
