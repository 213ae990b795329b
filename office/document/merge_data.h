#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Office
{

class WordDocument;

/// The records of a merge: a header row of field names and one row of values per recipient.
struct MergeData
{
    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> records;

    /// The column of a field, its name compared without regard to ASCII case as the word processor does.
    std::optional<size_t> Column(std::string_view name) const;
};

/// Reads the data from the first table of a document: its first row names the fields. Cell text keeps TAB, LF and
/// CR. Throws DocumentError when there is no table or a field has no name.
MergeData ReadMergeData(WordDocument& document);
MergeData ReadMergeData(const std::filesystem::path& file);

} // namespace Office
