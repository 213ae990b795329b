#pragma once

// Whether the current user may write letters of a kind: the transaction kinds follow their feature's rights, the
// others the rights on the names that they go to.

#include <cstdint>

bool CanUserWriteLetterKind(std::int16_t kind);
