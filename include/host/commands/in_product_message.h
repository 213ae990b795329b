#pragma once

// A message of the host's own, about another of its features, that the host shows once the user is done with what
// they are doing. The module only asks for it; the host decides whether and when it appears.

#include <cstdint>

class DelayedInProductMessage
{
public:
    /// Asks for the message of that name, with a value that the message reads, in its category ("XSell").
    void Init(const char* name, std::int16_t value, const char* category);
};
