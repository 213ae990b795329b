#include "src/frame/intgutil/ansi_text.h"

#include <cstring>
#include <memory>

void BstrToAnsi(const _bstr_t& text, char** out)
{
    const std::string narrow = text.Narrow();
    auto copy = std::make_unique<char[]>(narrow.size() + 1);
    std::memcpy(copy.get(), narrow.c_str(), narrow.size() + 1);
    *out = copy.release(); // the caller owns the array, as every caller of this conversion expects
}
