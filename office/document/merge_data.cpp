#include "office/document/merge_data.h"

#include "office/document/document_error.h"
#include "office/document/table.h"
#include "office/document/word_document.h"
#include "office/document/wordml.h"

#include <algorithm>
#include <cctype>

namespace Office
{
namespace
{

bool SameName(std::string_view left, std::string_view right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::vector<std::string> RowTexts(pugi::xml_node row)
{
    std::vector<std::string> texts;
    for (pugi::xml_node cell = row.child(WordMl::kCell); cell; cell = cell.next_sibling(WordMl::kCell))
        texts.push_back(CellText(cell));
    return texts;
}

} // namespace

std::optional<size_t> MergeData::Column(std::string_view name) const
{
    for (size_t column = 0; column < fields.size(); ++column)
        if (SameName(fields[column], name))
            return column;
    return std::nullopt;
}

MergeData ReadMergeData(WordDocument& document)
{
    const pugi::xml_node table = document.Body().child(WordMl::kTable);
    if (!table)
        throw DocumentError(DocumentFault::BadData, "the data document holds no table");
    MergeData data;
    pugi::xml_node row = table.child(WordMl::kRow);
    data.fields = RowTexts(row);
    if (data.fields.empty() ||
        std::any_of(data.fields.begin(), data.fields.end(), [](const std::string& name) { return name.empty(); }))
        throw DocumentError(DocumentFault::BadData, "the data document's first row does not name every field");
    for (row = row.next_sibling(WordMl::kRow); row; row = row.next_sibling(WordMl::kRow))
    {
        std::vector<std::string> record = RowTexts(row);
        record.resize(data.fields.size());
        data.records.push_back(std::move(record));
    }
    return data;
}

MergeData ReadMergeData(const std::filesystem::path& file)
{
    WordDocument document = WordDocument::Open(file);
    return ReadMergeData(document);
}

} // namespace Office
