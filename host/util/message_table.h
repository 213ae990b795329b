#pragma once

// Reading a message table in its resource layout: entries of a u16 id, the text and its NUL, padded to an even
// offset, ended by 0xFFFF twice. Entries are in no order, so a text is found by walking from the start.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Util
{

/// The text of entry `id`, or nothing when the table doesn't hold it. A damaged table is read up to its damage.
std::optional<std::string_view> FindMessageText(std::span<const std::byte> table, std::uint16_t id);

} // namespace Util
