/*
 * Finds a table that was carried through a merge as marked text and puts a real table in its
 * place. The paragraph is cut into the text before the block, the block itself and the text after
 * it; the middle piece gives its formatting to the cells and is removed. One call converts one
 * block and returns the paragraph from which the caller goes on.
 */
#include "office/document/detail_table.h"

#include "office/document/paragraph_split.h"
#include "office/document/wordml.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Office
{
namespace
{

using namespace WordMl;

constexpr char kRowSeparator = '\n';
constexpr char kCellSeparator = '\t';

struct Block
{
    size_t start = 0;    ///< where the start marker begins
    size_t end = 0;      ///< after the end marker and its line feed
    std::string content; ///< between the markers
};

// Both markers must be in the same text. On failure `block` is left as it was.
bool FindBlock(const std::string& text, Block& block)
{
    const size_t start = text.find(kDetailTableStart);
    if (start == std::string::npos)
        return false;
    const size_t contentStart = start + kDetailTableStart.size();
    const size_t end = text.find(kDetailTableEnd, contentStart);
    if (end == std::string::npos)
        return false;
    block.start = start;
    block.content = text.substr(contentStart, end - contentStart);
    block.end = end + kDetailTableEnd.size();
    if (block.end < text.size() && text[block.end] == kRowSeparator)
        ++block.end;
    return true;
}

// Empty parts are kept, so cells hold their columns: an empty text gives one empty part, and two
// separators in a row give an empty part between them.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end = text.find(separator); end != std::string_view::npos;
         start = end + 1, end = text.find(separator, start))
        parts.emplace_back(text.substr(start, end - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

// Any child but the properties counts as content, even a run without text.
bool HoldsNothing(pugi::xml_node paragraph)
{
    for (pugi::xml_node child : paragraph.children())
        if (std::string_view(child.name()) != kParagraphProperties)
            return false;
    return true;
}

// The table must have at least as many rows and columns as `cells`. Cells past the end of a short
// line are left untouched.
void FillTable(const WordTable& table, const std::vector<std::vector<std::string>>& cells, pugi::xml_node runProperties)
{
    pugi::xml_node row = table.Row(0);
    for (const std::vector<std::string>& line : cells)
    {
        pugi::xml_node cell = row.child(kCell);
        for (const std::string& text : line)
        {
            SetCellText(cell, text, runProperties);
            cell = cell.next_sibling(kCell);
        }
        row = row.next_sibling(kRow);
    }
}

} // namespace

pugi::xml_node ConvertNextDetailTable(pugi::xml_node root, pugi::xml_node from, const DetailTableShape& shape)
{
    Block block;
    pugi::xml_node paragraph = ParagraphAtOrAfter(from, root);
    while (paragraph && !FindBlock(ParagraphText(paragraph), block))
        paragraph = ParagraphAtOrAfter(NextWithin(paragraph, root), root);
    if (!paragraph)
        return {};

    std::vector<std::vector<std::string>> cells;
    size_t columns = shape.columns;
    for (const std::string& line : Split(block.content, kRowSeparator))
    {
        cells.push_back(Split(line, kCellSeparator));
        // One long line widens the whole table: with 2 columns in the shape and a line of 3 cells,
        // the table gets 3.
        columns = std::max(columns, cells.back().size());
    }

    // The end is cut off first, so that block.start still counts from the beginning of the same
    // paragraph. With "Hi " before the markers and 3 bytes between them, the cuts fall at 18 and
    // then at 3.
    const pugi::xml_node after = SplitParagraph(paragraph, block.end);
    const pugi::xml_node marked = SplitParagraph(paragraph, block.start);
    // A copy in a document of its own, because the run it comes from is removed with the marked
    // paragraph.
    pugi::xml_document formatting;
    if (pugi::xml_node run = marked.child(kRun); run && run.child(kRunProperties))
        formatting.append_copy(run.child(kRunProperties));
    marked.parent().remove_child(marked);
    if (HoldsNothing(paragraph))
        paragraph.parent().remove_child(paragraph);

    const WordTable table = WordTable::Insert(after.parent(), after, std::max(shape.rows, cells.size()), columns,
                                              shape.bordered, shape.widthTwips);
    FillTable(table, cells, formatting.first_child());
    return after;
}

} // namespace Office
