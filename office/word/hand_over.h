#pragma once

// What a Word that the user was shown leaves behind when the program ends: a document that was saved is the user's
// file already; one that was never saved (an invoice or estimate letter) is written out for the user, outside the
// folders that the letters keep.

#include <filesystem>
#include <string>
#include <vector>

namespace WordServer
{

/// Writes each never-saved document of every shown Word into the folder as "stem.docx" ("stem 2.docx", ... when
/// taken), and answers the files written. A hidden instance hands over only what was made for the user, such as
/// envelopes.
std::vector<std::filesystem::path> HandOverShownDocuments(const std::filesystem::path& folder, const std::string& stem);

} // namespace WordServer
