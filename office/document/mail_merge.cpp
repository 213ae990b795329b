/*
 * Merges a template with data records into one document that holds a copy of the body for each
 * record. TemplateCompiler marks the places that differ between records in the XML trees and turns
 * the serialised stories into literals with slots between them. MergeWriter then runs through the
 * records, joins literals and filled slots into strings, and writes these over the parts, so no
 * tree is edited per record. The record index and the id counters in MergeWriter are shared by the
 * stories it writes. The order is fixed: compile, write, then drop the link to the data source.
 */
#include "office/document/mail_merge.h"

#include "office/document/compiled_story.h"
#include "office/document/document_error.h"
#include "office/document/merge_notes.h"
#include "office/document/section_properties.h"
#include "office/document/wordml.h"
#include "office/document/xml_text.h"
#include "office/package/part_name.h"
#include "office/package/xml.h"

#include <algorithm>

namespace Office
{
namespace
{

using namespace Merging;
using namespace WordMl;

// Counted in bytes, with the record's suffix included.
constexpr size_t kMaxBookmarkName = 40;

/// A header or footer that a section of the template refers to.
struct Reference
{
    std::string id;
    std::string part;
    HeaderFooterKind kind = HeaderFooterKind::Header;
    size_t story = 0; ///< index into the compiled headers and footers
};

// What MergeWriter needs of the template. Slots refer to `references` and `fields` by index, so
// neither may be reordered after compiling. `headersAndFooters` and `headerFooterParts` run in
// parallel: the same index gives a story and the part it came from. The final section is kept
// apart from `main` because it is written after each record, in one of two places.
struct CompiledTemplate
{
    CompiledStory main;
    CompiledStory finalSection;
    std::vector<CompiledStory> headersAndFooters;
    std::vector<std::string> headerFooterParts;
    std::vector<Reference> references;
    std::vector<CompiledNotes> notes;
    std::vector<MergeFieldUse> fields;
};

/// A merge of a template gives a document: a template's main part takes the type of a document's, and a document
/// with macros keeps the type that says so.
std::string ResultType(const std::string& templateType)
{
    // An empty type counts as that of a plain template. A type that is neither template type, such
    // as a document's own, is returned unchanged.
    constexpr std::string_view kTemplateType =
        "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
    constexpr std::string_view kMacroTemplateType = "application/vnd.ms-word.template.macroEnabledTemplate.main+xml";
    constexpr std::string_view kMacroDocumentType = "application/vnd.ms-word.document.macroEnabled.main+xml";
    if (templateType == kMacroTemplateType)
        return std::string(kMacroDocumentType);
    if (templateType.empty() || templateType == kTemplateType)
        return std::string(WordParts::kDocumentType);
    return templateType;
}

std::string HeaderFooterType(HeaderFooterKind kind)
{
    return std::string(kind == HeaderFooterKind::Header ? WordParts::kHeaderType : WordParts::kFooterType);
}

// Leaves its marks in the document's parsed trees, so those trees no longer hold the template's
// content once Compile has run. One StoryCompiler serves the body, the notes, the headers and the
// footers, so their merge fields share one list of indexes.
class TemplateCompiler
{
public:
    explicit TemplateCompiler(WordDocument& document) : m_document(document) {}

    CompiledTemplate Compile()
    {
        CompiledTemplate compiled;
        pugi::xml_document& main = m_document.Main();
        // Has to see the part before the first mark goes in.
        m_compiler.CheckUnmarked(SerializeXml(main), m_document.MainPart());
        std::vector<pugi::xml_node> sections = m_document.Sections();
        // Done before the final section is copied below, so that the copy carries the marks on its
        // header and footer references.
        MarkReferences(sections, compiled);
        StartSectionOnNewPage(sections.front());

        pugi::xml_node body = m_document.Body();
        m_compiler.MarkMergeFields(body);
        m_compiler.MarkIds(body);
        for (const char* kind : {"footnotes", "endnotes", "comments"})
            if (CompiledNotes notes; CompileNotes(m_document, kind, body, m_compiler, notes))
                compiled.notes.push_back(std::move(notes));
        // These properties cover the last section of the template. At the end of the merged body
        // they stand as a child of the body, but between two records they must go into a
        // paragraph's properties. So they are taken out, compiled separately, and replaced by a
        // slot.
        const pugi::xml_node finalSection = body.child(kSectionProperties);
        pugi::xml_document detached;
        detached.append_copy(finalSection);
        m_compiler.MarkNode(body, finalSection, {SlotKind::FinalSection, 0, {}});
        body.remove_child(finalSection);
        // Needs the final section gone, or that element would be taken for the last one of the
        // body.
        MarkSectionBreak(body);
        // Comes after MarkSectionBreak, which may put a paragraph at the front of an empty body.
        // That paragraph belongs to the record and must stand behind this mark.
        m_compiler.MarkNode(body, body.first_child(), {SlotKind::BodyStart, 0, {}});

        compiled.main = m_compiler.Compile(SerializeXml(main));
        compiled.finalSection = m_compiler.Compile(SerialiseNode(detached.first_child()));
        CompileHeadersAndFooters(compiled);
        // Read last, because headers and footers add merge fields too.
        compiled.fields = m_compiler.Fields();
        return compiled;
    }

private:
    void MarkReferences(const std::vector<pugi::xml_node>& sections, CompiledTemplate& compiled)
    {
        const Relationships& relationships = m_document.Parts().RelationshipsOf(m_document.MainPart());
        for (pugi::xml_node section : sections)
            for (pugi::xml_node reference = section.first_child(); reference; reference = reference.next_sibling())
            {
                const std::string_view name = reference.name();
                const bool header = name == "w:headerReference";
                if (!header && name != "w:footerReference")
                    continue;
                // A reference with no relationship, or with an external one, stays unmarked and is
                // repeated literally for each record.
                const Relationship* relationship = relationships.ById(reference.attribute("r:id").value());
                if (!relationship || relationship->external)
                    continue;
                // The slot's index is this entry's position, hence the push before the mark. The
                // story index 0 is provisional until CompileHeadersAndFooters sets it.
                compiled.references.push_back({relationship->id,
                                               m_document.Parts().TargetOf(m_document.MainPart(), *relationship),
                                               header ? HeaderFooterKind::Header : HeaderFooterKind::Footer, 0});
                m_compiler.MarkAttribute(reference.attribute("r:id"),
                                         {SlotKind::Relationship, compiled.references.size() - 1, {}});
            }
    }

    /// The last paragraph of the body ends a record's section; a body that ends in a table gets one.
    void MarkSectionBreak(pugi::xml_node body)
    {
        pugi::xml_node last = body.last_child();
        // Steps back over nodes that are not elements, so that the last real block is found.
        while (last && last.type() != pugi::node_element)
            last = last.previous_sibling();
        pugi::xml_node paragraph = last;
        // A section break needs a paragraph to hold it. In an empty body the new one goes to the
        // front, ahead of the final section's mark; after a table it goes directly behind the
        // table, which is also ahead of that mark.
        if (!last)
            paragraph = body.prepend_child(kParagraph);
        else if (std::string_view(last.name()) != kParagraph)
            paragraph = body.insert_child_after(kParagraph, last);
        pugi::xml_node properties = FirstChildOrNew(paragraph, kParagraphProperties);
        // Inside w:pPr the section properties must precede w:pPrChange, so the slot goes in front
        // of that element.
        m_compiler.MarkNode(properties, properties.child("w:pPrChange"), {SlotKind::SectionBreak, 0, {}});
    }

    void CompileHeadersAndFooters(CompiledTemplate& compiled)
    {
        for (Reference& reference : compiled.references)
        {
            // A part that several references share is compiled once, which also keeps it from
            // being marked twice. For a new part the search ends at the list's end, and that
            // distance is the index the part is about to take: references to header1, footer1 and
            // header1 get the stories 0, 1 and 0.
            const auto known =
                std::find(compiled.headerFooterParts.begin(), compiled.headerFooterParts.end(), reference.part);
            reference.story = static_cast<size_t>(known - compiled.headerFooterParts.begin());
            if (known != compiled.headerFooterParts.end())
                continue;
            pugi::xml_document& story = m_document.XmlPart(reference.part);
            m_compiler.CheckUnmarked(SerializeXml(story), reference.part);
            m_compiler.MarkMergeFields(story.document_element());
            m_compiler.MarkIds(story.document_element());
            compiled.headerFooterParts.push_back(reference.part);
            compiled.headersAndFooters.push_back(m_compiler.Compile(SerializeXml(story)));
        }
    }

    WordDocument& m_document;
    StoryCompiler m_compiler;
};

/// Writes the stories of one record after another.
class MergeWriter
{
public:
    // Looks up each field's column once, so m_columns[i] belongs to fields[i]. An unknown field or
    // an empty record list throws here, before any part is written; Write relies on there being at
    // least one record.
    MergeWriter(WordDocument& document, const CompiledTemplate& compiled, const MergeData& data)
        : m_document(document), m_compiled(compiled), m_data(data)
    {
        for (const MergeFieldUse& field : compiled.fields)
        {
            const std::optional<size_t> column = data.Column(field.code.Name());
            if (!column)
                throw DocumentError(DocumentFault::UnknownField, "the merge data has no field " + field.code.Name());
            m_columns.push_back(*column);
        }
        if (data.records.empty())
            throw DocumentError(DocumentFault::BadData, "the merge data holds no records");
    }

    // Writes the main part as head, one body per record, final section and tail. With four slots,
    // of which 0 is BodyStart and 3 is FinalSection, the head is literal 0, each record gets
    // literals 1 to 3 with slots 1 and 2 filled, and the tail is literal 4.
    void Write()
    {
        std::string main;
        const CompiledStory& story = m_compiled.main;
        const size_t bodyStart = IndexOf(story, SlotKind::BodyStart);
        const size_t finalSection = IndexOf(story, SlotKind::FinalSection);
        Expand(story, 0, bodyStart, main);
        for (m_record = 0; m_record < m_data.records.size(); ++m_record)
        {
            // Must run before the body is expanded, since it sets the relationship ids that this
            // record's section properties refer to.
            WriteHeadersAndFooters();
            Expand(story, bodyStart + 1, finalSection, main);
        }
        // The loop leaves m_record one past the end. The final section belongs to the last record,
        // whose relationship ids are still in place.
        m_record = m_data.records.size() - 1;
        Expand(m_compiled.finalSection, 0, m_compiled.finalSection.slots.size(), main);
        Expand(story, finalSection + 1, story.slots.size(), main);

        for (const CompiledNotes& notes : m_compiled.notes)
            WriteNotes(notes);
        // The parsed tree holds marks and not merged text, so it is dropped before the new bytes
        // take the part's place.
        m_document.ForgetXmlPart(m_document.MainPart());
        const std::string type = ResultType(m_document.Parts().Types().Of(m_document.MainPart()));
        m_document.Parts().Write(m_document.MainPart(), std::move(main), type);
    }

private:
    static size_t IndexOf(const CompiledStory& story, SlotKind kind)
    {
        for (size_t index = 0; index < story.slots.size(); ++index)
            if (story.slots[index].kind == kind)
                return index;
        throw DocumentError(DocumentFault::Damaged, "the document's body is incomplete");
    }

    /// The literals from `first` to `last`, both included, with the slots between them filled.
    void Expand(const CompiledStory& story, size_t first, size_t last, std::string& out)
    {
        // Reserves a block of bookmark ids for this expansion. The base is a local because a
        // SectionBreak slot expands another story in the middle of this one and moves the counter
        // on. With 3 bookmarks in the body and no headers, the head reserves 0 to 2 and the first
        // record gets 3 to 5, so gaps are normal.
        const size_t bookmarkBase = m_nextBookmark;
        m_nextBookmark += story.bookmarks;
        // There is one literal more than there are slots. When `first` equals `last`, a single
        // literal is written and no slot is filled.
        out += story.literals[first];
        for (size_t index = first; index < last; ++index)
        {
            Fill(story.slots[index], bookmarkBase, out);
            out += story.literals[index + 1];
        }
    }

    void Fill(const Slot& slot, size_t bookmarkBase, std::string& out)
    {
        switch (slot.kind)
        {
        case SlotKind::Value:
            WriteValue(m_compiled.fields[slot.index], Value(m_columns[slot.index]), out);
            break;
        case SlotKind::DrawingId:
            // One counter for all stories, raised before use, so the ids start at 1 and do not
            // repeat.
            out += std::to_string(++m_nextDrawing);
            break;
        case SlotKind::BookmarkId:
            out += std::to_string(bookmarkBase + slot.index);
            break;
        case SlotKind::BookmarkName:
            AppendEscaped(out, BookmarkName(slot.text));
            break;
        case SlotKind::Relationship:
            out += m_relationshipIds.at(slot.index);
            break;
        case SlotKind::SectionBreak:
            // The last record gets no break, because its section properties stand at the end of
            // the body. Three records give two breaks.
            if (m_record + 1 < m_data.records.size())
                Expand(m_compiled.finalSection, 0, m_compiled.finalSection.slots.size(), out);
            break;
        case SlotKind::NoteId:
            out += std::to_string(NoteId(slot));
            break;
        case SlotKind::NotesHere:
            // Loops with m_record itself, since filling the notes' values, ids and bookmark names
            // reads it. Afterwards it is past the last record, so nothing that needs a current
            // record may follow.
            for (m_record = 0; m_record < m_data.records.size(); ++m_record)
                for (const CompiledStory& note : m_notes->notes)
                    Expand(note, 0, note.slots.size(), out);
            break;
        // Write splits the main story at these two slots and passes ranges that leave them out.
        case SlotKind::BodyStart:
        case SlotKind::FinalSection:
            break;
        }
    }

    /// A record shorter than the header row has empty values at its end.
    const std::string& Value(size_t column) const
    {
        static const std::string kEmpty;
        const std::vector<std::string>& record = m_data.records[m_record];
        return column < record.size() ? record[column] : kEmpty;
    }

    /// Each record's copy of a note has an id of its own, after those that the template uses.
    size_t NoteId(const Slot& slot) const
    {
        // The references in the text and the notes themselves both get their number here, so they
        // agree. With a first id of 2 and three notes, slot 0 of the second record gives 2 + 1 * 3
        // + 0 = 5.
        for (const CompiledNotes& notes : m_compiled.notes)
            if (notes.kind == slot.text)
                return static_cast<size_t>(notes.firstId) + m_record * notes.notes.size() + slot.index;
        return slot.index;
    }

    void WriteNotes(const CompiledNotes& notes)
    {
        std::string bytes;
        // Set before the frame is expanded, because its NotesHere slot reads the notes through
        // this pointer.
        m_notes = &notes;
        Expand(notes.frame, 0, notes.frame.slots.size(), bytes);
        m_document.ForgetXmlPart(notes.part);
        m_document.Parts().Write(notes.part, std::move(bytes));
    }

    /// Later records' bookmarks take the record's number, so that every name stays unique.
    std::string BookmarkName(const std::string& name) const
    {
        if (m_record == 0)
            return name;
        const std::string suffix = "_" + std::to_string(m_record + 1);
        // The name is shortened so that the suffix still fits: a name of 40 bytes in record 12
        // keeps 37 of them and gets "_12".
        size_t keep = std::min(name.size(), kMaxBookmarkName - suffix.size());
        // Moves the cut back while it would fall inside a UTF-8 character. With nothing to cut,
        // name[keep] is the string's terminating zero, and the loop stops at once.
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        return name.substr(0, keep) + suffix;
    }

    // Puts a whole run in the field's place, or nothing at all when the result is empty. The run
    // properties are markup already and go out as they are; the text is escaped further down, in
    // AppendTextElement.
    static void WriteValue(const MergeFieldUse& field, const std::string& value, std::string& out)
    {
        const std::string text = field.code.MergeResult(XmlSafeText(value));
        if (text.empty())
            return;
        out += "<w:r>";
        out += field.runProperties;
        AppendRunContent(text, out);
        out += "</w:r>";
    }

    /// A run's content as WordMl::AppendRunText makes it, written straight into the part's bytes.
    static void AppendRunContent(std::string_view text, std::string& out)
    {
        size_t start = 0;
        for (size_t index = text.find_first_of("\t\n\r"); index != std::string_view::npos;
             index = text.find_first_of("\t\n\r", start))
        {
            AppendTextElement(text.substr(start, index - start), out);
            out += text[index] == '\t' ? "<w:tab/>" : "<w:br/>";
            // A carriage return with its line feed is one break: "a\r\nb" gives a, w:br, b. Two
            // separators side by side leave an empty piece, for which no text element is written.
            start = index + (text.substr(index).starts_with("\r\n") ? 2 : 1);
        }
        AppendTextElement(text.substr(start), out);
    }

    static void AppendTextElement(std::string_view text, std::string& out)
    {
        if (text.empty())
            return;
        // Without the attribute, blanks at the edges of the text, as in "Dear ", could be lost on
        // reading.
        out += "<w:t xml:space=\"preserve\">";
        AppendEscaped(out, text);
        out += "</w:t>";
    }

    /// The first record uses the template's own parts; every later one gets copies under new names.
    void WriteHeadersAndFooters()
    {
        // Indexed by story, so references that share a header share its part within a record, and
        // that part is written once.
        std::vector<std::string> parts(m_compiled.headerFooterParts.size());
        m_relationshipIds.assign(m_compiled.references.size(), {});
        for (size_t index = 0; index < m_compiled.references.size(); ++index)
        {
            const Reference& reference = m_compiled.references[index];
            std::string& part = parts[reference.story];
            if (part.empty())
            {
                part = m_record == 0 ? reference.part : NewPartName(reference.kind);
                WriteStory(reference, part);
            }
            // From the second record on, each reference gets a relationship of its own, even when
            // two of them lead to the same part.
            m_relationshipIds[index] = m_record == 0 ? reference.id : AddRelationship(reference.kind, part);
        }
    }

    void WriteStory(const Reference& reference, const std::string& part)
    {
        std::string bytes;
        const CompiledStory& story = m_compiled.headersAndFooters[reference.story];
        Expand(story, 0, story.slots.size(), bytes);
        // The copy's bytes carry the same relationship ids as the original, for pictures or links,
        // so it needs the same relationships under its own name. The template's own part already
        // has them, but its parsed tree holds the marks and must be dropped.
        if (part != reference.part)
        {
            const Relationships& own = m_document.Parts().RelationshipsOf(reference.part);
            if (!own.All().empty())
                m_document.Parts().Write(RelationshipsPartOf(part), own.Serialize());
        }
        else
            m_document.ForgetXmlPart(part);
        m_document.Parts().Write(part, std::move(bytes), HeaderFooterType(reference.kind));
    }

    std::string NewPartName(HeaderFooterKind kind)
    {
        const std::string stem = kind == HeaderFooterKind::Header ? "/word/header" : "/word/footer";
        std::string name;
        // The counter is shared by headers and footers and does not go back. In a template that
        // has just header1.xml, the first new header is header2.xml and a new footer after it is
        // footer3.xml.
        do
            name = stem + std::to_string(++m_nextPartNumber) + ".xml";
        while (m_document.Parts().Has(name));
        return name;
    }

    std::string AddRelationship(HeaderFooterKind kind, const std::string& part)
    {
        return m_document.Parts()
            .RelationshipsOf(m_document.MainPart())
            .Add(kind == HeaderFooterKind::Header ? WordParts::kHeaderRelationship : WordParts::kFooterRelationship,
                 RelativeTarget(m_document.MainPart(), part));
    }

    WordDocument& m_document;
    // This and the data are held by reference, so both must outlive the writer.
    const CompiledTemplate& m_compiled;
    const MergeData& m_data;
    std::vector<size_t> m_columns;
    // The ids for the current record, by index of reference; replaced when the next record begins.
    std::vector<std::string> m_relationshipIds;
    const CompiledNotes* m_notes = nullptr;
    // The record that slots are filled for. Write and the NotesHere slot move it, and the other
    // methods only read it.
    size_t m_record = 0;
    size_t m_nextDrawing = 0;
    size_t m_nextBookmark = 0;
    size_t m_nextPartNumber = 0;
};

/// The merged document is no longer a merge main document, and must not ask for the template's data source.
void ForgetDataSource(WordDocument& document)
{
    // A document without a settings relationship, or whose settings part is absent, is left as it
    // is.
    const Relationship* settings = document.Parts().RelationshipsOf(document.MainPart()).FirstOfKind("settings");
    if (!settings)
        return;
    const std::string part = document.Parts().TargetOf(document.MainPart(), *settings);
    if (!document.Parts().Has(part))
        return;
    pugi::xml_node root = document.XmlPart(part).document_element();
    // When the element is there, the changed tree is kept. Otherwise nothing was changed, and the
    // tree parsed for the look is dropped again.
    if (root.child("w:mailMerge"))
        root.remove_child("w:mailMerge");
    else
        document.ForgetXmlPart(part);
}

} // namespace

// Compiles in the opened document and writes the result over the same parts. The merged document
// is returned to the caller and is not saved here. A DocumentError from any step leaves the caller
// without a document.
WordDocument MergeDocument(const std::filesystem::path& templateFile, const MergeData& data)
{
    WordDocument document = WordDocument::Open(templateFile);
    const CompiledTemplate compiled = TemplateCompiler(document).Compile();
    MergeWriter(document, compiled, data).Write();
    ForgetDataSource(document);
    return document;
}

} // namespace Office
