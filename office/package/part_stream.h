#pragma once

#include <cstddef>
#include <string>

namespace Office
{

/// Reads a part piece by piece, so that a big sheet never needs to be in memory whole.
class PartReader
{
public:
    virtual ~PartReader() = default;
    /// Fills up to `size` bytes and returns how many; 0 at the end. Throws PackageError.
    virtual size_t Read(char* buffer, size_t size) = 0;
};

/// Writes a part piece by piece while the package is saved. The pieces are made on other threads, ahead of the
/// compression, so a producer only reads what the save leaves as it is.
class PartProducer
{
public:
    virtual ~PartProducer() = default;
    /// Appends the next piece of the part to `chunk` (which comes empty) and returns false once the part is complete.
    virtual bool Produce(std::string& chunk) = 0;
    /// How many pieces the part falls into that can each be written on their own, on several threads at once; 0 for
    /// a part that is only written in turn by Produce.
    virtual size_t IndependentPieces() const { return 0; }
    /// Writes one of those pieces into `text` (which comes empty): the part is the pieces joined in order. Called
    /// from several threads at once; it only reads.
    virtual void ProducePiece(size_t /*piece*/, std::string& /*text*/) const {}
};

} // namespace Office
