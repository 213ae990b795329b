#include "host/cli/commands/update_confirmation.h"

namespace Host::Cli
{
namespace
{

/// The one-time question before an update, and its answer to go on.
constexpr LONG kUpdateQuestion = 2199;
constexpr SHORT kGoOn = 1;

} // namespace

UpdateConfirmation::UpdateConfirmation() : m_inner(Forms::CurrentFrontEnd())
{
    Forms::SetFrontEnd(this);
}

UpdateConfirmation::~UpdateConfirmation()
{
    Forms::SetFrontEnd(&m_inner);
}

SHORT UpdateConfirmation::Ask(Forms::MessageRequest& message)
{
    if (message.kind == Forms::MessageKind::OneTime && message.number == kUpdateQuestion)
        return kGoOn;
    return m_inner.Ask(message);
}

} // namespace Host::Cli
