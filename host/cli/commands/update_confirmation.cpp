#include "host/cli/commands/update_confirmation.h"

namespace Host::Cli
{
namespace
{

/// The one-time questions before an update and before a replace, and their answer to go on.
constexpr LONG kUpdateQuestion = 2199;
constexpr LONG kReplaceQuestion = 2200;
constexpr SHORT kGoOn = 1;

} // namespace

UpdateConfirmation::UpdateConfirmation(bool replace) : m_question(replace ? kReplaceQuestion : kUpdateQuestion) {}

SHORT UpdateConfirmation::Ask(Forms::MessageRequest& message)
{
    if (message.kind == Forms::MessageKind::OneTime && message.number == m_question)
        return kGoOn;
    return StandInFrontEnd::Ask(message);
}

} // namespace Host::Cli
