#pragma once

#include <cstdint>

namespace Office
{

/// What a package may hold before it is taken for a zip bomb. Sizes are of the uncompressed data, and they are
/// checked against the bytes actually inflated as well as against what the archive claims.
struct PackageLimits
{
    static constexpr uint64_t kMebibyte = uint64_t{1} << 20;

    uint64_t maxEntries = 100'000;
    uint64_t maxPartBytes = 512 * kMebibyte;
    uint64_t maxTotalBytes = 2048 * kMebibyte;
    /// Real parts rarely shrink more than a hundredfold; a bomb shrinks a thousandfold.
    uint64_t maxRatio = 250;
    /// Parts below this size are not held to the ratio: small runs of repeated markup shrink well.
    uint64_t ratioFloorBytes = 8 * kMebibyte;
};

} // namespace Office
