#pragma once

#include "include/platform/com/variant_t.h"

#include <array>
#include <cstddef>
#include <span>

namespace Com
{

/// The optional arguments of a call (a macro's thirty) up to the last one that the caller gave: those after it are
/// missing, and the callee sees only the ones before.
template <std::size_t N>
std::span<const VARIANT* const> GivenArguments(const std::array<const VARIANT*, N>& arguments)
{
    std::size_t given = arguments.size();
    while (given > 0 && IsMissing(*arguments[given - 1]))
        --given;
    return {arguments.data(), given};
}

} // namespace Com
