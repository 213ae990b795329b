#include "include/host/commands/in_product_message.h"

#include "include/host/util/ops.h"

void DelayedInProductMessage::Init(const char* name, std::int16_t value, const char* category)
{
    // This host has no messages about its other features; the request is kept in the trace.
    Util::Ops::MessageFunctor(Util::TraceLevel::Note,
                              Util::TraceEvent::Message)("in-product message %s (%d) of %s asked for", name ? name : "",
                                                         static_cast<int>(value), category ? category : "");
}
