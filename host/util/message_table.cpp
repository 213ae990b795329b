/*
 * Walks a message table from its start to the entry with the wanted id, checking each step against
 * the table's size. The text returned points into the table, so it lives only as long as the
 * table's bytes.
 */
#include "host/util/message_table.h"

#include <cstring>

namespace Util
{
namespace
{

constexpr std::uint16_t kEndMarker = 0xFFFF;
constexpr std::size_t kIdSize = 2;

} // namespace

std::optional<std::string_view> FindMessageText(std::span<const std::byte> table, std::uint16_t id)
{
    const auto* bytes = reinterpret_cast<const char*>(table.data());
    std::size_t at = 0;
    while (at + kIdSize <= table.size())
    {
        // The low byte comes first: the bytes 05 01 make the id 0x0105, or 261.
        auto entryId = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                                  static_cast<unsigned char>(bytes[at + 1]) << 8);
        if (entryId == kEndMarker)
            return std::nullopt;
        at += kIdSize;
        const void* end = std::memchr(bytes + at, 0, table.size() - at);
        if (end == nullptr)
            return std::nullopt;
        std::string_view text(bytes + at, static_cast<const char*>(end) - (bytes + at));
        if (entryId == id)
            return text;
        at += text.size() + 1;
        // Ids begin at even offsets: "Hi" at 2 has its NUL at 4, so 5 is rounded up to 6.
        at += at % 2;
    }
    return std::nullopt;
}

} // namespace Util
