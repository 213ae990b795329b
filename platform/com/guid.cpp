/*
 * Converts GUIDs to their braced text and back. Both directions go through an array of sixteen
 * bytes in the order the text shows them, and the table of fields tells where the digits of each
 * byte stand. Writing and reading therefore can't disagree about the layout.
 */
#include "include/platform/com/guid.h"
#include "include/platform/windows/hresult.h"
#include "platform/com/task_text.h"
#include "platform/com/text.h"

#include <array>

namespace
{

// Two braces, four dashes and 32 digits; the terminator isn't counted.
constexpr int kBracedLength = 38;
constexpr char16_t kDigits[] = u"0123456789ABCDEF";

// The positions of the hexadecimal digits of each byte of the GUID in its braced form, most significant first
// for the three leading fields.
struct Field
{
    int offset;
    int bytes;
};
// The gaps between the fields are the dashes: the first field covers positions 1 to 8, a dash is
// at 9, and the second starts at 10.
constexpr std::array<Field, 5> kFields = {{{1, 4}, {10, 2}, {15, 2}, {20, 2}, {25, 6}}};

// The bytes of the GUID in the order in which its text shows them.
std::array<std::uint8_t, 16> TextOrder(const GUID& guid)
{
    std::array<std::uint8_t, 16> bytes{};
    // Shifting makes the result independent of the machine's byte order: 0x12345678 gives 12, 34,
    // 56, 78 in hexadecimal.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(guid.Data1 >> (24 - 8 * i));
    bytes[4] = static_cast<std::uint8_t>(guid.Data2 >> 8);
    bytes[5] = static_cast<std::uint8_t>(guid.Data2);
    bytes[6] = static_cast<std::uint8_t>(guid.Data3 >> 8);
    bytes[7] = static_cast<std::uint8_t>(guid.Data3);
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = guid.Data4[i];
    return bytes;
}

GUID FromTextOrder(const std::array<std::uint8_t, 16>& bytes)
{
    GUID guid{};
    for (int i = 0; i < 4; ++i)
        guid.Data1 = guid.Data1 << 8 | bytes[i];
    guid.Data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.Data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = bytes[8 + i];
    return guid;
}

} // namespace

int StringFromGUID2(REFGUID guid, LPOLESTR text, int size)
{
    // The size counts characters including the terminator, so 39 is the least that works; 0 tells
    // the caller that nothing was written.
    if (!text || size < kBracedLength + 1)
        return 0;
    std::u16string_view pattern = u"{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    for (int i = 0; i < kBracedLength; ++i)
        text[i] = pattern[i];
    const auto bytes = TextOrder(guid);
    int next = 0;
    for (const Field& field : kFields)
        for (int b = 0; b < field.bytes; ++b, ++next)
        {
            // Each byte takes two digits, the upper half first: byte 1 of the first field goes to
            // positions 3 and 4.
            text[field.offset + 2 * b] = kDigits[bytes[next] >> 4];
            text[field.offset + 2 * b + 1] = kDigits[bytes[next] & 0xF];
        }
    text[kBracedLength] = 0;
    return kBracedLength + 1;
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid)
{
    if (!clsid)
        return E_INVALIDARG;
    if (!text)
        return CO_E_CLASSSTRING;
    // Looks for an early end before the fixed-length view is used, so a short text is never read
    // beyond its terminator.
    for (int i = 0; i < kBracedLength; ++i)
        if (text[i] == 0)
            return CO_E_CLASSSTRING;
    const std::u16string_view braced(text, kBracedLength);
    // A terminator must follow the closing brace at once, so trailing characters are refused.
    if (text[kBracedLength] != 0 || braced.front() != u'{' || braced.back() != u'}')
        return CO_E_CLASSSTRING;
    for (int dash : {9, 14, 19, 24})
        if (braced[dash] != u'-')
            return CO_E_CLASSSTRING;
    std::array<std::uint8_t, 16> bytes{};
    int next = 0;
    for (const Field& field : kFields)
        for (int b = 0; b < field.bytes; ++b, ++next)
        {
            const int high = Com::Text::HexDigitValue(braced[field.offset + 2 * b]);
            const int low = Com::Text::HexDigitValue(braced[field.offset + 2 * b + 1]);
            // The bytes are gathered locally, so a bad digit leaves the caller's GUID unchanged.
            if (high < 0 || low < 0)
                return CO_E_CLASSSTRING;
            bytes[next] = static_cast<std::uint8_t>(high << 4 | low);
        }
    *clsid = FromTextOrder(bytes);
    return S_OK;
}

HRESULT IIDFromString(LPCOLESTR text, IID* iid)
{
    return CLSIDFromString(text, iid);
}

std::u16string Com::Detail::GuidText(REFGUID guid)
{
    // One more character than the result needs, for the terminator that StringFromGUID2 writes; it
    // is cut off again below.
    std::u16string text(kBracedLength + 1, u'\0');
    StringFromGUID2(guid, text.data(), static_cast<int>(text.size()));
    text.resize(kBracedLength);
    return text;
}
