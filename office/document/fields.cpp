/*
 * Finds the fields in a WordprocessingML tree, reads their results, and replaces or inserts them.
 * FindFields walks the tree once and feeds a FieldCollector, which pairs the marks of complex
 * fields by means of a stack and returns spans of node handles into the live tree. The replace
 * functions put a new node ahead of the field and then delete the field through RemoveNodeSpan,
 * which may have to join two paragraphs. After a replacement, the handles of that span and of any
 * field that stood inside it are dead.
 */
#include "office/document/fields.h"

#include "office/document/document_error.h"
#include "office/document/wordml.h"

namespace Office
{
namespace
{

using namespace WordMl;

constexpr std::string_view kBegin = "begin";
constexpr std::string_view kSeparate = "separate";
constexpr std::string_view kEnd = "end";

/// The next node in document order, descending into children.
pugi::xml_node NextInOrder(pugi::xml_node node)
{
    // This walk has no root to stop it: it leaves the run and the paragraph and goes on to the end
    // of the document. Callers must test for their own last node.
    if (node.first_child())
        return node.first_child();
    while (node && !node.next_sibling())
        node = node.parent();
    return node ? node.next_sibling() : node;
}

/// Collects the fields while the tree is walked in document order.
class FieldCollector
{
public:
    // Nodes must come in document order, since the stack of open fields pairs marks by their
    // sequence. Instruction text goes to the innermost open field that has no separate mark yet,
    // so the code of a nested field does not end up in the code of the outer one.
    void Visit(pugi::xml_node node)
    {
        const std::string_view name = node.name();
        if (name == kSimpleField)
            Begin({FieldSpan::Kind::Simple, node, {}, {}, {}, node.attribute("w:instr").value(), InCode()}, true);
        else if (name == kFieldChar)
            Mark(node.attribute("w:fldCharType").value(), node.parent());
        else if (name == kInstructionText && !m_open.empty() && !Top().separate)
            Top().code += node.text().get();
    }

    /// The fields in the order of their starts, without those whose end never came.
    std::vector<FieldSpan> Take()
    {
        // Moves the spans out, so it is meant to be called once, after the walk.
        std::vector<FieldSpan> fields;
        for (FieldSpan& field : m_fields)
            if (field.kind == FieldSpan::Kind::Simple || field.end)
                fields.push_back(std::move(field));
        return fields;
    }

private:
    // Looks at the innermost open field alone: a field that starts after that one's separate mark
    // stands in its result and does not count as nested.
    bool InCode() const { return !m_open.empty() && !m_fields[m_open.back()].separate; }
    FieldSpan& Top() { return m_fields[m_open.back()]; }

    // The stack keeps indexes and not pointers, because m_fields may reallocate as it grows.
    // Appending at the begin mark also keeps the list in order of starts, although inner fields
    // end before outer ones.
    void Begin(FieldSpan field, bool complete)
    {
        m_fields.push_back(std::move(field));
        if (!complete)
            m_open.push_back(m_fields.size() - 1);
    }

    // Separate and end marks with no open field are ignored, and so is a second separate mark in
    // one field. InCode is evaluated before the new field is pushed, so it describes the
    // surroundings of that field.
    void Mark(std::string_view type, pugi::xml_node run)
    {
        if (type == kBegin)
            Begin({FieldSpan::Kind::Complex, {}, run, {}, {}, {}, InCode()}, false);
        else if (type == kSeparate && !m_open.empty() && !Top().separate)
            Top().separate = run;
        else if (type == kEnd && !m_open.empty())
        {
            Top().end = run;
            m_open.pop_back();
        }
    }

    std::vector<FieldSpan> m_fields;
    std::vector<size_t> m_open; ///< complex fields begun and not yet ended, innermost last
};

void RemoveFollowingSiblings(pugi::xml_node node)
{
    // The neighbour is asked for anew each time, since a removed node's handle cannot lead to the
    // next one.
    while (pugi::xml_node next = node.next_sibling())
        node.parent().remove_child(next);
}

void RemovePrecedingSiblings(pugi::xml_node node)
{
    while (pugi::xml_node previous = node.previous_sibling())
        node.parent().remove_child(previous);
}

/// The ancestor-or-self of `node` whose parent is `ancestor`.
pugi::xml_node ChildOnPath(pugi::xml_node ancestor, pugi::xml_node node)
{
    // Ends in null when `node` does not lie below `ancestor`, which CommonAncestor uses as its
    // test.
    while (node && node.parent() != ancestor)
        node = node.parent();
    return node;
}

// The node itself counts too, so a paragraph is inside a paragraph here.
bool InsideParagraph(pugi::xml_node node)
{
    for (; node; node = node.parent())
        if (std::string_view(node.name()) == kParagraph)
            return true;
    return false;
}

// Climbs from `first`, so the nearest shared ancestor is found. Null when the two have none.
pugi::xml_node CommonAncestor(pugi::xml_node first, pugi::xml_node last)
{
    for (pugi::xml_node ancestor = first.parent(); ancestor; ancestor = ancestor.parent())
        if (ChildOnPath(ancestor, last))
            return ancestor;
    return {};
}

/// Removes `node`, what follows it inside `top`, and climbs up to `top` (itself kept).
void RemoveTail(pugi::xml_node node, pugi::xml_node top)
{
    // Read before the removal, which makes `node` unusable. `top` must be a true ancestor of
    // `node`, or the climb below never meets it. With a run inside a hyperlink, the rest of the
    // hyperlink goes first and then what follows the hyperlink in the paragraph; the hyperlink
    // element stays.
    pugi::xml_node parent = node.parent();
    RemoveFollowingSiblings(node);
    parent.remove_child(node);
    for (; parent != top; parent = parent.parent())
        RemoveFollowingSiblings(parent);
}

// The mirror of RemoveTail: removes `node` and what comes before it inside `top`. When `top` is a
// paragraph, its properties go too, as they stand at its front.
void RemoveHead(pugi::xml_node node, pugi::xml_node top)
{
    pugi::xml_node parent = node.parent();
    RemovePrecedingSiblings(node);
    parent.remove_child(node);
    for (; parent != top; parent = parent.parent())
        RemovePrecedingSiblings(parent);
}

// The joined paragraph keeps the properties of `into`; those of `from` are dropped, since a
// paragraph can have one set only.
void JoinParagraphs(pugi::xml_node into, pugi::xml_node from)
{
    while (pugi::xml_node child = from.first_child())
    {
        if (std::string_view(child.name()) != kParagraphProperties)
            into.append_move(child);
        else
            from.remove_child(child);
    }
    from.parent().remove_child(from);
}

// Also finds runs that lie deeper, such as those in a hyperlink. With no run it returns a null
// node, whose children are null as well.
pugi::xml_node FirstRunWithin(pugi::xml_node root)
{
    for (pugi::xml_node node = NextWithin(root, root); node; node = NextWithin(node, root))
        if (std::string_view(node.name()) == kRun)
            return node;
    return {};
}

} // namespace

pugi::xml_node FieldSpan::ResultRunProperties() const
{
    if (kind == Kind::Simple)
        return FirstRunWithin(simple).child(kRunProperties);
    // The first result run with a text child decides, even when it has no properties and the
    // answer is null. The begin run is used when no such run exists.
    if (separate)
        for (pugi::xml_node node = NextInOrder(separate); node && node != end; node = NextInOrder(node))
            if (std::string_view(node.name()) == kRun && node.child(kText))
                return node.child(kRunProperties);
    return begin.child(kRunProperties);
}

std::string FieldSpan::ResultText() const
{
    std::string text;
    if (kind == Kind::Simple)
        return ParagraphText(simple);
    // A complex field without a separate mark has an empty result. Nothing is added between
    // paragraphs, so a result that spans several of them reads as one line.
    if (separate)
        for (pugi::xml_node node = NextInOrder(separate); node && node != end; node = NextInOrder(node))
            if (std::string_view(node.name()) == kRun)
                AppendTextOfRun(node, text);
    return text;
}

std::vector<FieldSpan> FindFields(pugi::xml_node root)
{
    FieldCollector collector;
    for (pugi::xml_node node = root; node; node = NextWithin(node, root))
        if (node.type() == pugi::node_element)
            collector.Visit(node);
    return collector.Take();
}

// `first` must come before `last` in the same tree, and neither may contain the other. Nodes with
// one parent are simply removed in a row; otherwise the span is cut out at three places: the tail
// of the first branch, whole branches between, and the head of the last branch.
void RemoveNodeSpan(pugi::xml_node first, pugi::xml_node last)
{
    if (first == last || first.parent() == last.parent())
    {
        pugi::xml_node parent = first.parent();
        for (pugi::xml_node node = first; node;)
        {
            // Fetched before the removal, after which `node` has no siblings to ask for.
            pugi::xml_node next = node.next_sibling();
            const bool done = node == last;
            parent.remove_child(node);
            if (done)
                break;
            node = next;
        }
        return;
    }
    // `top` and `bottom` are the children of the common ancestor on the way to the two ends. For a
    // field from paragraph 1 to paragraph 4, they are those two paragraphs, and the loop removes 2
    // and 3.
    pugi::xml_node common = CommonAncestor(first, last);
    const pugi::xml_node top = ChildOnPath(common, first);
    const pugi::xml_node bottom = ChildOnPath(common, last);
    while (top.next_sibling() != bottom)
        common.remove_child(top.next_sibling());
    // Both ends must lie inside paragraphs that are themselves siblings.
    const bool joinable = top != first && bottom != last && std::string_view(top.name()) == kParagraph &&
                          std::string_view(bottom.name()) == kParagraph;
    // Between paragraphs, anything else would tear a table or a text box apart.
    if (!joinable && !InsideParagraph(common))
        throw DocumentError(DocumentFault::Damaged, "a field starts and ends in different cells or boxes");
    // RemoveHead needs a `bottom` above `last`. When they are the same node there is no head to
    // cut and the node goes by itself; the same holds for `top` and `first` below.
    if (bottom == last)
        common.remove_child(last);
    else
        RemoveHead(last, bottom);
    if (top == first)
        common.remove_child(first);
    else
        RemoveTail(first, top);
    // Joining comes after both cuts, so what moves over is just the text behind the field: "A
    // [field" and "field] B" become one paragraph "A B".
    if (joinable)
        JoinParagraphs(top, bottom);
}

pugi::xml_node ReplaceFieldWithNode(const FieldSpan& field, pugi::xml_node_type type)
{
    const pugi::xml_node first = field.kind == FieldSpan::Kind::Simple ? field.simple : field.begin;
    // Inserted before the removal, because the field's first node is the anchor. Standing ahead of
    // that node, the new one lies outside the removed span.
    pugi::xml_node node = first.parent().insert_child_before(type, first);
    if (field.kind == FieldSpan::Kind::Simple)
        field.simple.parent().remove_child(field.simple);
    else
        RemoveNodeSpan(field.begin, field.end);
    return node;
}

pugi::xml_node ReplaceFieldWithText(const FieldSpan& field, std::string_view text)
{
    // The properties live in runs that are about to be deleted, so a copy is kept in a document of
    // its own until the new run exists.
    pugi::xml_document holder;
    if (const pugi::xml_node properties = field.ResultRunProperties())
        holder.append_copy(properties);
    pugi::xml_node place = ReplaceFieldWithNode(field, pugi::node_element);
    if (text.empty())
    {
        place.parent().remove_child(place);
        return {};
    }
    place.set_name(kRun);
    // w:rPr has to be the first child of a run, so it goes in ahead of the text.
    if (holder.first_child())
        place.append_copy(holder.first_child());
    AppendRunText(place, text);
    return place;
}

namespace
{

// `before` must be a child of `paragraph`, or null to append. Since it stays the same from call to
// call, successive runs come out in the order of the calls.
pugi::xml_node InsertMarkRun(pugi::xml_node paragraph, pugi::xml_node before, pugi::xml_node properties,
                             std::string_view type)
{
    pugi::xml_node run = before ? paragraph.insert_child_before(kRun, before) : paragraph.append_child(kRun);
    if (properties)
        run.append_copy(properties);
    run.append_child(kFieldChar).append_attribute("w:fldCharType") = std::string(type).c_str();
    return run;
}

} // namespace

// Writes five runs in a row: begin mark, instruction, separate mark, result, end mark. Each gets
// its own copy of the run properties, so the caller's node is left in place.
pugi::xml_node InsertField(pugi::xml_node paragraph, pugi::xml_node before, std::string_view instruction,
                           std::string_view result, pugi::xml_node runProperties)
{
    const pugi::xml_node begin = InsertMarkRun(paragraph, before, runProperties, kBegin);
    pugi::xml_node code = before ? paragraph.insert_child_before(kRun, before) : paragraph.append_child(kRun);
    if (runProperties)
        code.append_copy(runProperties);
    pugi::xml_node instructionText = code.append_child(kInstructionText);
    // Keeps the blanks at the edges of the instruction, as in " PAGE ", from being dropped as
    // insignificant white space.
    instructionText.append_attribute("xml:space") = "preserve";
    instructionText.text().set(std::string(instruction).c_str());
    InsertMarkRun(paragraph, before, runProperties, kSeparate);
    pugi::xml_node shown = before ? paragraph.insert_child_before(kRun, before) : paragraph.append_child(kRun);
    if (runProperties)
        shown.append_copy(runProperties);
    AppendRunText(shown, result);
    InsertMarkRun(paragraph, before, runProperties, kEnd);
    return begin;
}

} // namespace Office
