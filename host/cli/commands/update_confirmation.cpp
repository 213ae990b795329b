#include "host/cli/commands/update_confirmation.h"

namespace Host::Cli
{
namespace
{

/// The one-time question before an update, and its answer to go on.
constexpr LONG kUpdateQuestion = 2199;
constexpr SHORT kGoOn = 1;

} // namespace

SHORT UpdateConfirmation::Ask(Forms::MessageRequest& message)
{
    if (message.kind == Forms::MessageKind::OneTime && message.number == kUpdateQuestion)
        return kGoOn;
    return StandInFrontEnd::Ask(message);
}

} // namespace Host::Cli
