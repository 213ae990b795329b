#pragma once

// The add-in's menu of merge fields as it stands over a document: the fields that fit the letter type the document
// carries, in the order the menu was given them. Choosing one runs the item's macro with its keyword.

#include "office/word/application.h"

#include <optional>
#include <vector>

namespace WordServer
{

/// The custom property in which a template carries its letter type.
inline constexpr const char* kLetterTypeProperty = "LetterType";
/// The macro that the menu's merge-field items run.
inline constexpr const char* kAddMergeFieldMacro = "LHAddMergeField";

/// The letter type that the document carries, set by one of the add-in's letter-type macros; none when unset.
std::optional<int32_t> LetterTypeOf(Document& document);
/// The merge-field items of the application's menu that fit the document; all of them when it carries no type.
std::vector<MenuItem> FieldMenuFor(Application& application, Document& document);

} // namespace WordServer
