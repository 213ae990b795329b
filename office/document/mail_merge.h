#pragma once

#include "office/document/merge_data.h"
#include "office/document/word_document.h"

#include <filesystem>

namespace Office
{

/// Merges a template with the records of a data source into one new document. Each record gets its own copy of the
/// template's body in a section that starts a new page, with its own merged headers and footers; drawing and bookmark
/// ids stay unique, and styles, numbering, pictures and page set-up come along untouched. The template file is only
/// read. Throws DocumentError: the template cannot be read, a merge field names no column of the data, or there are
/// no records.
WordDocument MergeDocument(const std::filesystem::path& templateFile, const MergeData& data);

} // namespace Office
