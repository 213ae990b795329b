#pragma once

// The texts and buttons of the host's own numbered messages that the module asks by number: one-time messages and
// action messages.

#include "host/forms/model/front_end.h"

namespace Forms
{

/// The message of a number, with plain texts of our own; an unknown number gets a generic one.
MessageRequest HostMessage(MessageKind kind, LONG number);

} // namespace Forms
