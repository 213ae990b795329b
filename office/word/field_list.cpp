/*
 * Turns a story's XML into a flat list of fields: they are found in the tree, the nested ones are
 * dropped, and each remaining one gets its reported code and a type number looked up by keyword.
 */
#include "office/word/field_list.h"

#include "include/platform/word/constants.h"
#include "office/document/field_code.h"
#include "office/document/fields.h"

#include <string_view>

namespace WordServer
{

namespace
{

struct FieldType
{
    std::string_view keyword;
    int32_t type;
};

// The type numbers of the fields that letters and their templates hold.
constexpr FieldType kFieldTypes[] = {
    {"REF", 3},
    {"SET", 6},
    {"IF", 7},
    {"SEQ", 12},
    {"TOC", 13},
    {"TITLE", 15},
    {"AUTHOR", 17},
    {"CREATEDATE", 21},
    {"SAVEDATE", 22},
    {"NUMPAGES", 26},
    {"FILENAME", 29},
    {"DATE", 31},
    {"TIME", 32},
    {"PAGE", 33},
    {"=", 34},
    {"QUOTE", 35},
    {"PAGEREF", 37},
    {"ASK", 38},
    {"FILLIN", 39},
    {"NEXT", 41},
    {"NEXTIF", 42},
    {"SKIPIF", 43},
    {"MERGEREC", 44},
    {"SECTIONPAGES", 47},
    {"SYMBOL", 57},
    {"MERGEFIELD", Word::wdFieldMergeField},
    {"INCLUDEPICTURE", 67},
    {"MERGESEQ", 75},
    {"DOCPROPERTY", 85},
    {"HYPERLINK", 88},
};

// The parsed keyword must equal a table entry: PAGE gives 33, and a keyword that isn't listed
// gives wdFieldEmpty.
int32_t TypeOf(const std::string& code)
{
    const Office::FieldCode parsed = Office::FieldCode::Parse(code);
    for (const FieldType& known : kFieldTypes)
        if (parsed.type == known.keyword)
            return known.type;
    return Word::wdFieldEmpty;
}

} // namespace

std::vector<FieldEntry> ListFields(pugi::xml_node root)
{
    std::vector<FieldEntry> entries;
    // A null root counts as a story without fields.
    if (!root)
        return entries;
    // An IF field with a MERGEFIELD inside its code gives one entry, the IF. The type comes from
    // the raw code, not from the reported form.
    for (const Office::FieldSpan& field : Office::FindFields(root))
        if (!field.nested)
            entries.push_back({Office::FieldCodeAsReported(field.code), TypeOf(field.code)});
    return entries;
}

} // namespace WordServer
