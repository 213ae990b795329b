#pragma once

#include "office/document/word_document.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Office
{

/// An envelope size by the name that the envelope options give it, and its sides.
struct EnvelopeSize
{
    std::string_view name;
    int32_t longSideTwips = 0;
    int32_t shortSideTwips = 0;
};

/// The sizes in the order of the envelope options' list.
std::span<const EnvelopeSize> EnvelopeSizes();
/// The size of that name, or null.
const EnvelopeSize* FindEnvelopeSize(std::string_view name);

struct EnvelopePage
{
    std::string sizeName;
    std::string address;       ///< lines apart by LF
    std::string returnAddress; ///< lines apart by LF
    bool printReturnAddress = false;
};

/// Adds one envelope to a spool document: a page of the envelope's size, lying on its long side, with the return
/// address in the top left corner when asked and the address in the middle. The first envelope takes the place of a
/// blank document's empty paragraph; each later one starts a new page of its own size. Throws DocumentError for a
/// size that has no name in the list.
void AppendEnvelopePage(WordDocument& spool, const EnvelopePage& page);

} // namespace Office
