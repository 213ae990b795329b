#pragma once

// The base64 text in which a worksheet's hidden text boxes carry the module's large data.

#include "include/platform/windows/types.h"

#include <string>
#include <string_view>

/// The standard alphabet with "=" padding, as one line.
std::string Base64Encode(const unsigned char* data, unsigned int length);

/// Decodes into the buffer up to `capacity` bytes and answers how many it stored. Decoding stops at the first
/// character outside the alphabet, padding included, so that a text with a line break or trailing words still
/// gives what came before them.
LONG Base64Decode(std::string_view text, void* buffer, LONG capacity);
