#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Office
{

/// A field's instruction text taken apart: " MERGEFIELD "First Name" \b "Dear " \* MERGEFORMAT ".
struct FieldCode
{
    std::string type;                                   ///< upper case: "MERGEFIELD"
    std::vector<std::string> arguments;                 ///< unquoted, in order
    std::vector<std::pair<char, std::string>> switches; ///< the letter after the backslash and its argument

    /// Parses the instruction. Quotes group blanks; a backslash inside quotes escapes the next character.
    static FieldCode Parse(std::string_view instruction);

    bool IsMergeField() const { return type == "MERGEFIELD"; }
    /// The merge field's name: its first argument, or empty.
    const std::string& Name() const;
    /// The argument of a switch (\b, \f, \*), or null when the code has none.
    const std::string* Switch(char letter) const;

    /// The text that a merge puts in the field's place: the value with the \* case format applied, and the \b text
    /// before and the \f text after it when the value is not empty.
    std::string MergeResult(std::string_view value) const;
};

/// The code as the word processor reports it: with one blank before and after.
std::string FieldCodeAsReported(std::string_view instruction);

} // namespace Office
