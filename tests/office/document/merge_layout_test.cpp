/*
 * Checks the parts of a merge that depend on the layout of the template: detail tables, several
 * sections, notes and comments, template files and unusable files. Templates are built with the
 * program's own writer, with python-docx or by editing package parts directly, then merged and
 * mostly read back by a Python script. Detail tables take two steps, as the merge puts their text
 * into the letters and ConvertNextDetailTable afterwards turns each one into a real table.
 */
#include "office/document/detail_table.h"
#include "office/document/document_error.h"
#include "office/document/fields.h"
#include "office/document/mail_merge.h"
#include "office/document/wordml.h"

#include "docx_fixtures.h"
#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Office
{
namespace
{

/// A collection letter made with our own writer: a greeting and the overdue invoices as one field.
std::string WriteCollectionTemplate(const ::Testing::ScratchFolder& folder)
{
    WordDocument document = WordDocument::CreateBlank();
    pugi::xml_node paragraph = document.Body().child("w:p");
    WordMl::InsertRun(paragraph, {}, {}, "Dear ");
    // The literal is split after the second byte because the C of CustomerName is a hex digit and
    // would be read into the escape.
    InsertField(paragraph, {}, " MERGEFIELD CustomerName \\* MERGEFORMAT ",
                "\xC2\xAB"
                "CustomerName\xC2\xBB");
    // The field gets a paragraph to itself, so its text can become a table without taking the
    // greeting or the closing line with it.
    pugi::xml_node table = document.Body().insert_child_after("w:p", paragraph);
    InsertField(table, {}, " MERGEFIELD InvoiceTable ",
                "\xC2\xAB"
                "InvoiceTable\xC2\xBB");
    WordMl::InsertRun(document.Body().insert_child_after("w:p", table), {}, {}, "Please pay.");
    const std::string file = folder / "collection.doc";
    document.Save(file);
    return file;
}

std::string InvoiceTable(const std::vector<std::string>& numbers)
{
    // Between the start and end marks, lines are rows and tabs separate columns. One number, "1",
    // gives the lines "Inv. No.", tab, "Balance" and "1", tab, "10.00": two rows of two columns.
    // An empty list leaves the heading line alone.
    std::string text = std::string(kDetailTableStart) + "Inv. No.\tBalance";
    for (const std::string& number : numbers)
        text += "\n" + number + "\t10.00";
    return text + std::string(kDetailTableEnd) + "\n";
}

TEST(MergeLayout, EachLettersDetailTableBecomesATableOfItsOwnSize)
{
    const ::Testing::ScratchFolder folder;
    const MergeData data{
        {"CustomerName", "InvoiceTable"},
        {{"Acme", InvoiceTable({"1"})}, {"Bolt", InvoiceTable({"2", "3", "4"})}, {"Cog", InvoiceTable({})}}};
    WordDocument letters = MergeDocument(WriteCollectionTemplate(folder), data);
    pugi::xml_node body = letters.Body();
    // Rows and columns per letter, with the heading counted as a row: one, three and no invoices
    // give 2, 4 and 1 rows.
    const size_t shapes[][2] = {{2, 2}, {4, 2}, {1, 2}};
    pugi::xml_node from = body.first_child();
    // Each call returns where the next search starts, so the tables are converted in letter order.
    // Starting again from the top would depend on the converted tables not being found twice.
    for (const auto& shape : shapes)
        from = ConvertNextDetailTable(body, from, {shape[0], shape[1], true});
    letters.Save(folder / "letters.doc");

    const std::string reading =
        ::Testing::RunPython("import sys, docx\n"
                             "d = docx.Document(sys.argv[1])\n"
                             "print([len(t.rows) for t in d.tables], [p.text for p in d.paragraphs if p.text])\n",
                             {folder / "letters.doc"});
    // Empty paragraphs are filtered out by the script. Had a detail table stayed as text, its
    // lines would show up among the paragraphs.
    EXPECT_EQ(reading,
              "[2, 4, 1] ['Dear Acme', 'Please pay.', 'Dear Bolt', 'Please pay.', 'Dear Cog', 'Please pay.']\n");
}

TEST(MergeLayout, ATemplateOfTwoSectionsKeepsItsSecondSectionsStart)
{
    const ::Testing::ScratchFolder folder;
    const std::string file = folder / "two.docx";
    ::Testing::RunPython("import sys, docx\n"
                         "from docx.enum.section import WD_SECTION\n"
                         "from docx.shared import Inches\n"
                         "d = docx.Document()\n"
                         "d.add_paragraph('first')\n"
                         "s = d.add_section(WD_SECTION.CONTINUOUS)\n"
                         "s.page_width = Inches(7)\n"
                         "d.add_paragraph('second')\n"
                         "d.save(sys.argv[1])\n",
                         {file});
    // The template has no field called Unused, which is no error: a column may go unused, and each
    // record still yields a letter.
    MergeDocument(file, {{"Unused"}, {{"a"}, {"b"}}}).Save(folder / "merged.docx");

    const std::string reading = ::Testing::RunPython("import sys, docx\n"
                                                     "d = docx.Document(sys.argv[1])\n"
                                                     "for s in d.sections: print(s.start_type, s.page_width.twips)\n",
                                                     {folder / "merged.docx"});
    // Two letters of two sections make four. Each letter starts on a new page, while its second
    // section stays continuous and keeps its own width of 7 inches, 10080 twips. Forcing every
    // section onto a new page would tear the letters apart.
    EXPECT_EQ(reading, "NEW_PAGE (2) 12240\nCONTINUOUS (0) 10080\nNEW_PAGE (2) 12240\nCONTINUOUS (0) 10080\n");
}

/// A part of notes, how a paragraph of the body refers to note 1, and where the merged copies are found.
struct NotesCase
{
    // The part name starts with a slash, as in the package; it is cut off where the relationship
    // and the zip entry need it gone.
    const char* part;
    const char* relationship;
    const char* contentType;
    const char* notes;
    const char* references;
    // Local names of the note and of its reference mark, by which the script finds both in the
    // merged file.
    const char* element;
    const char* reference;
};

TEST(MergeLayout, EachLetterHasItsOwnCopyOfANoteOrComment)
{
    // The fragments are parsed on their own, so each root has to declare the prefix itself.
    constexpr const char* kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    const std::string note = "<w:p><w:r><w:t xml:space=\"preserve\">Due from </w:t></w:r>"
                             "<w:fldSimple w:instr=\" MERGEFIELD Name \"/></w:p>";
    // Besides note 1 the part holds the two separator entries, which carry a w:type. The script
    // skips entries with a type, so they do not enter its count.
    const std::string footnotes =
        std::string("<w:footnotes ") + kW +
        "><w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
        "<w:footnote w:type=\"continuationSeparator\" w:id=\"0\"><w:p><w:r><w:continuationSeparator/></w:r></w:p>"
        "</w:footnote><w:footnote w:id=\"1\">" +
        note + "</w:footnote></w:footnotes>";
    const std::string comments = std::string("<w:comments ") + kW + "><w:comment w:id=\"1\" w:author=\"A\">" + note +
                                 "</w:comment></w:comments>";
    const NotesCase cases[] = {
        {"/word/footnotes.xml", "footnotes", "wordprocessingml.footnotes+xml", footnotes.c_str(),
         "<w:r><w:footnoteReference w:id=\"1\"/></w:r>", "footnote", "footnoteReference"},
        {"/word/comments.xml", "comments", "wordprocessingml.comments+xml", comments.c_str(),
         "<w:commentRangeStart w:id=\"1\"/><w:r><w:t>x</w:t></w:r><w:commentRangeEnd w:id=\"1\"/>"
         "<w:r><w:commentReference w:id=\"1\"/></w:r>",
         "comment", "commentReference"}};
    for (const NotesCase& item : cases)
    {
        const ::Testing::ScratchFolder folder;
        WordDocument source = WordDocument::CreateBlank();
        source.Parts().Write(item.part, item.notes,
                             std::string("application/vnd.openxmlformats-officedocument.") + item.contentType);
        // The target is written relative to the main part's folder: "/word/footnotes.xml" becomes
        // "footnotes.xml". Without the relationship nothing would tie the notes to the document.
        source.Parts()
            .RelationshipsOf(source.MainPart())
            .Add(std::string("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") +
                     item.relationship,
                 std::string(item.part).substr(std::string("/word/").size()));
        pugi::xml_document references;
        // The references can be several sibling elements, so they are wrapped in a paragraph to
        // give the XML a single root. Just the children are copied into the source's own
        // paragraph.
        references.load_string((std::string("<w:p ") + kW + ">" + item.references + "</w:p>").c_str());
        for (pugi::xml_node child : references.first_child().children())
            source.Body().child("w:p").append_copy(child);
        source.Save(folder / "noted.doc");
        MergeDocument(folder / "noted.doc", {{"Name"}, {{"Ann"}, {"Bob"}}}).Save(folder / "merged.doc");

        // The script maps note ids to texts and follows each reference in the body through that
        // map. A reference to an id that does not exist raises a KeyError, and two notes with the
        // same id would collapse into one entry.
        const std::string reading = ::Testing::RunPython(
            "import sys, zipfile, xml.etree.ElementTree as ET\n"
            "W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "notes = {n.get(W + 'id'): ''.join(t.text for t in n.iter(W + 't'))\n"
            "         for n in ET.fromstring(z.read(sys.argv[2])).iter(W + sys.argv[3]) if n.get(W + 'type') is None}\n"
            "body = ET.fromstring(z.read('word/document.xml'))\n"
            "print([notes[r.get(W + 'id')] for r in body.iter(W + sys.argv[4])], len(notes))\n",
            {folder / "merged.doc", std::string(item.part).substr(1), item.element, item.reference});
        // Two references with different names and a count of 2 show that each letter has a note of
        // its own, merged with its own record. A shared note would give the same name twice.
        EXPECT_EQ(reading, "['Due from Ann', 'Due from Bob'] 2\n") << item.part;
    }
}

TEST(MergeLayout, ATemplatePartMergesIntoADocumentPart)
{
    const ::Testing::ScratchFolder folder;
    WordDocument source = WordDocument::CreateBlank();
    // Changing the main part's content type is what makes this package a template; the .dot name
    // alone does not.
    source.Parts().Types().SetOverride(
        source.MainPart(), "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
    source.Save(folder / "letter.dot");
    WordDocument merged = MergeDocument(folder / "letter.dot", {{"Name"}, {{"a"}}});
    // The merged letters are an ordinary document, so the template type must not be carried over
    // from the source.
    EXPECT_EQ(merged.Parts().Types().Of(merged.MainPart()), WordParts::kDocumentType);
}

TEST(MergeLayout, ABinaryOrDamagedTemplateIsRefused)
{
    const ::Testing::ScratchFolder folder;
    // The second file is a sound zip in which just word/document.xml is cut to half its bytes. The
    // package opens, and the damage shows when the XML is parsed.
    const std::string letter = Testing::WriteLetterTemplate(folder);
    ::Testing::RunPython("import sys, zipfile\n"
                         "source, target = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2], 'w')\n"
                         "for name in source.namelist():\n"
                         "    data = source.read(name)\n"
                         "    target.writestr(name, data[:len(data) // 2] if name == 'word/document.xml' else data)\n",
                         {letter, folder / "cut.docx"});
    // Eight leading bytes and 504 zeros make a file of 512 bytes that is no zip package at all.
    const std::string binary = folder.Write("old.dot", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(504, '\0'));
    // The two faults must be told apart: a binary file is not to be reported as a damaged one.
    for (const auto& [file, fault] :
         {std::pair{folder / "cut.docx", DocumentFault::Damaged}, std::pair{binary, DocumentFault::Binary}})
    {
        try
        {
            MergeDocument(file, Testing::LetterRecords());
            // ADD_FAILURE does not leave the test, so the second file is still tried if the first
            // one merges.
            ADD_FAILURE() << file << " merged";
        }
        catch (const DocumentError& error)
        {
            EXPECT_EQ(error.Fault(), fault) << file;
        }
    }
}

} // namespace
} // namespace Office
