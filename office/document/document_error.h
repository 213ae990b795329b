#pragma once

#include <stdexcept>
#include <string>

namespace Office
{

/// Why a document could not be read, merged or written. The word server turns each into an automation error; the
/// kind is for its messages, traces and tests.
enum class DocumentFault
{
    Missing,      ///< no file at the path
    Binary,       ///< a binary word-processing document, which is not read
    Damaged,      ///< not a package, or a package without a well-formed document
    UnknownField, ///< a merge field that the data source has no column for
    BadData,      ///< a data document without a header row of field names
    Unwritable,   ///< the target could not be written; the old file is unchanged
};

class DocumentError : public std::runtime_error
{
public:
    DocumentError(DocumentFault fault, const std::string& message) : std::runtime_error(message), m_fault(fault) {}

    DocumentFault Fault() const { return m_fault; }

private:
    DocumentFault m_fault;
};

} // namespace Office
