#pragma once

// What a Word that the user was shown leaves behind: a document that was saved is the user's file already; one that
// was never saved (an invoice or estimate letter, the envelopes) is written out for the user, outside the folders
// that the letters keep, once.

#include <filesystem>
#include <string>
#include <vector>

namespace WordServer
{

class Document;

/// Writes a never-saved document into the folder as "stem.docx" ("stem 2.docx", ... when taken), once: a document
/// written before answers the file it went to, which may hold the user's changes since. A saved document answers its
/// own file.
std::filesystem::path HandOver(Document& document, const std::filesystem::path& folder, const std::string& stem);

/// Hands over each never-saved document of every shown Word, and answers the files. A hidden instance hands over only
/// what was made for the user, such as envelopes.
std::vector<std::filesystem::path> HandOverShownDocuments(const std::filesystem::path& folder, const std::string& stem);

} // namespace WordServer
