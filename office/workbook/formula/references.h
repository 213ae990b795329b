#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Office::Formula
{

/// Where a reference stands in formula text, in bytes.
struct ReferenceSpan
{
    size_t position = 0;
    size_t length = 0;
};

/// The cell and range references of one sheet in A1 formula text, in the order they stand: "C5", "$D$2", "C5:C9".
/// Texts in quotes, function names, defined names, whole rows and columns, and other sheets' references are not
/// references here, so that replacing a span as a whole never touches "LOG10(G10)" or "\"B3: \"&B3". References that
/// name `thisSheet` are listed by the part after "!". Text that can't be read as formula gives no spans.
std::vector<ReferenceSpan> FindSheetReferences(std::string_view formula, std::string_view thisSheet = {});

} // namespace Office::Formula
