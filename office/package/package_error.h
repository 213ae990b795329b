#pragma once

#include <stdexcept>
#include <string>

namespace Office
{

/// Why a package could not be read or written. The servers turn every one of them into the same automation error;
/// the kind is for traces and tests.
enum class PackageFault
{
    Damaged,     ///< not a zip, truncated, inconsistent, or a part that is not well-formed XML
    Encrypted,   ///< an entry is encrypted, or the file is an encrypted document
    TooLarge,    ///< over a size, count or compression-ratio limit: possibly a zip bomb
    Unsafe,      ///< XML with a document type declaration, which could expand entities
    MissingPart, ///< a part that the caller asked for is not in the package
    Unreadable,  ///< the file could not be opened or read
    Unwritable,  ///< the target could not be written; the old file is unchanged
};

class PackageError : public std::runtime_error
{
public:
    PackageError(PackageFault fault, const std::string& message) : std::runtime_error(message), m_fault(fault) {}

    PackageFault Fault() const { return m_fault; }

private:
    PackageFault m_fault;
};

} // namespace Office
