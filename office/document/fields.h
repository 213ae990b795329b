#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Office
{

/// Where one field stands in a story: a w:fldSimple element, or the runs that hold the begin, separate and end marks
/// of a complex field, whose instruction may be split over any number of runs in between.
struct FieldSpan
{
    enum class Kind
    {
        Simple,
        Complex,
    };

    Kind kind = Kind::Simple;
    pugi::xml_node simple;   ///< w:fldSimple
    pugi::xml_node begin;    ///< the run with the begin mark
    pugi::xml_node separate; ///< the run with the separate mark; null when the field shows no result
    pugi::xml_node end;      ///< the run with the end mark
    std::string code;        ///< the instruction text as stored
    bool nested = false;     ///< the field stands inside another field's instruction

    /// The run properties that the field's result shows with: those of its first result run, else those of the run
    /// that holds the code. Null when there are none.
    pugi::xml_node ResultRunProperties() const;
    /// The field's current result text.
    std::string ResultText() const;
};

/// Every well-formed field below `root`, in the order of their starts, text boxes and table cells included.
/// Marks that do not balance (a begin without an end) give no field.
std::vector<FieldSpan> FindFields(pugi::xml_node root);

/// Replaces the field with a run of plain text in its result's formatting. Returns the new run, which is null when
/// the text is empty.
pugi::xml_node ReplaceFieldWithText(const FieldSpan& field, std::string_view text);

/// Replaces the field with a node that the caller fills in. Returns that node (a text node until the caller changes
/// it), which stands where the field's first run stood.
pugi::xml_node ReplaceFieldWithNode(const FieldSpan& field, pugi::xml_node_type type);

/// Inserts a complex field with this instruction and a result text before `before` (or at the end of the paragraph
/// when it is null), as the word processor writes one. Returns the run with the begin mark.
pugi::xml_node InsertField(pugi::xml_node paragraph, pugi::xml_node before, std::string_view instruction,
                           std::string_view result, pugi::xml_node runProperties = {});

/// Removes the nodes from `first` to `last` in document order, both included. When they lie in two paragraphs, what
/// follows `last` in its paragraph joins the paragraph of `first`.
void RemoveNodeSpan(pugi::xml_node first, pugi::xml_node last);

} // namespace Office
