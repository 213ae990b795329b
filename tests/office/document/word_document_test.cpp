/*
 * Checks opening, editing and saving whole documents, with files written to a scratch folder.
 * Python scripts make some of the input and read some of the output, so the results are judged by
 * a second implementation and not only by WordDocument itself. Failures are told apart by the
 * fault that a DocumentError carries. Header and footer lookups go by section index, kind and
 * type, and answer with a part's name.
 */
#include "office/document/document_error.h"
#include "office/document/word_document.h"
#include "office/document/wordml.h"

#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Office
{
namespace
{

// Returns the fault that opening the file raises. A file that opens ends the test through the
// runtime_error, which names it; exceptions other than DocumentError pass through as well.
DocumentFault FaultOfOpening(const std::string& file)
{
    try
    {
        WordDocument::Open(file);
    }
    catch (const DocumentError& error)
    {
        return error.Fault();
    }
    throw std::runtime_error(file + " opened");
}

TEST(WordDocument, RefusesBinaryDamagedAndMissingFilesWhateverTheirNames)
{
    const ::Testing::ScratchFolder folder;
    // Eight signature bytes and 504 zeros make 512 bytes. The explicit count is needed because a
    // literal would end at its first zero.
    const std::string compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(504, '\0'));
    ::Testing::RunPython("import sys, zipfile\n"
                         "zipfile.ZipFile(sys.argv[1], 'w').writestr('word/document.xml', '<w:document')\n"
                         "z = zipfile.ZipFile(sys.argv[2], 'w')\n"
                         "z.writestr('[Content_Types].xml', '<Types/>')\n",
                         {folder / "broken.docx", folder / "empty.docx"});
    struct Case
    {
        std::string file;
        DocumentFault fault;
    };
    // The same compound bytes are tried as .doc and .docx, so the content must decide and not the
    // extension. Of the two archives, one holds a document part cut off inside its first tag and
    // the other has no document part.
    for (const Case& item :
         {Case{folder.Write("letter.doc", compound), DocumentFault::Binary},
          Case{folder.Write("letter.docx", compound), DocumentFault::Binary},
          Case{folder.Write("notes.doc", "Dear sir,"), DocumentFault::Damaged},
          Case{folder.Write("nothing.doc", ""), DocumentFault::Damaged},
          Case{folder / "broken.docx", DocumentFault::Damaged}, Case{folder / "empty.docx", DocumentFault::Damaged},
          Case{folder / "absent.doc", DocumentFault::Missing}})
        EXPECT_EQ(FaultOfOpening(item.file), item.fault) << item.file;
}

TEST(WordDocument, ABlankDocumentSavedUnderADocNameReadsElsewhere)
{
    const ::Testing::ScratchFolder folder;
    WordDocument document = WordDocument::CreateBlank();
    WordMl::InsertRun(document.Body().child("w:p"), {}, {}, "Hello");
    document.SetCustomProperty("LetterType", "Vendor");
    // The second value must replace the first; after reopening, "Customer" is read.
    document.SetCustomProperty("LetterType", "Customer");
    const std::string header = document.AddHeaderFooter(0, HeaderFooterKind::Header, HeaderFooterType::Primary);
    WordMl::InsertRun(document.XmlPart(header).document_element().child("w:p"), {}, {}, "Top");
    document.SetOrientation(0, true);
    document.Save(folder / "blank.doc");

    const std::string reading = ::Testing::RunPython(
        "import sys, docx\n"
        "d = docx.Document(sys.argv[1])\n"
        "s = d.sections[0]\n"
        "print(d.paragraphs[0].text, s.header.paragraphs[0].text, s.orientation, s.page_width.twips)\n",
        {folder / "blank.doc"});
    // The width of 15840 twips is 11 inches at 1440 to the inch, so turning the page must change
    // its measures as well as its orientation flag. The script can open the file as a package
    // although its name ends in .doc.
    EXPECT_EQ(reading, "Hello Top LANDSCAPE (1) 15840\n");

    WordDocument reopened = WordDocument::Open(folder / "blank.doc");
    EXPECT_EQ(reopened.CustomProperty("LetterType"), "Customer");
    EXPECT_EQ(reopened.CustomProperty("Other"), std::nullopt);
    EXPECT_EQ(reopened.HeaderFooterPart(0, HeaderFooterKind::Header, HeaderFooterType::Primary), header);
    // A section without such a part gives an empty name, not an error.
    EXPECT_EQ(reopened.HeaderFooterPart(0, HeaderFooterKind::Footer, HeaderFooterType::Primary), "");
}

TEST(WordDocument, RetaggingATemplateInPlaceKeepsTheRestOfIt)
{
    const ::Testing::ScratchFolder folder;
    const std::string file = folder / "letter.dot";
    ::Testing::RunPython("import sys, docx\n"
                         "d = docx.Document()\n"
                         "d.add_paragraph('Dear customer')\n"
                         "d.sections[0].footer.paragraphs[0].text = 'Bottom'\n"
                         "d.save(sys.argv[1])\n",
                         {file});
    // The first pass opens a file written by python-docx, the second one written by our own Save.
    // So the property is set on a foreign package and then replaced in one that already holds it.
    for (const char* type : {"Customer", "Vendor"})
    {
        WordDocument document = WordDocument::Open(file);
        document.SetCustomProperty("LetterType", type);
        document.Save(file);
    }
    EXPECT_EQ(WordDocument::Open(file).CustomProperty("LetterType"), "Vendor");
    EXPECT_EQ(::Testing::RunPython("import sys, docx\n"
                                   "d = docx.Document(sys.argv[1])\n"
                                   "print(d.paragraphs[0].text, d.sections[0].footer.paragraphs[0].text)\n",
                                   {file}),
              "Dear customer Bottom\n");
}

TEST(WordDocument, ALaterSectionShowsTheHeaderOfAnEarlierOne)
{
    WordDocument document = WordDocument::CreateBlank();
    const std::string header = document.AddHeaderFooter(0, HeaderFooterKind::Header, HeaderFooterType::Primary);
    pugi::xml_node body = document.Body();
    pugi::xml_node first = body.child("w:p");
    // Section properties inside a paragraph end a section there, so this copy makes the first
    // paragraph section 0 and leaves the body's own properties to section 1. The copy is taken
    // before the header reference is removed below, so only section 0 keeps it.
    first.append_child("w:pPr").append_copy(body.child("w:sectPr"));
    body.insert_child_after("w:p", first);
    body.child("w:sectPr").remove_child("w:headerReference");

    ASSERT_EQ(document.Sections().size(), 2u);
    EXPECT_EQ(document.HeaderFooterPart(1, HeaderFooterKind::Header, HeaderFooterType::Primary), header);
    // Inheritance goes by type: the earlier section has a primary header only, so nothing is found
    // for the first page.
    EXPECT_EQ(document.HeaderFooterPart(1, HeaderFooterKind::Header, HeaderFooterType::FirstPage), "");
}

TEST(WordDocument, AFailedSaveIsReportedAndLeavesWhatWasThere)
{
    const ::Testing::ScratchFolder folder;
    // A folder where the file should go can't be replaced, whoever runs the test.
    const std::string kept = folder.Write("letter.doc/kept.txt", "kept");
    WordDocument document = WordDocument::CreateBlank();
    try
    {
        document.Save(folder / "letter.doc");
        ADD_FAILURE() << "saved over a folder";
    }
    catch (const DocumentError& error)
    {
        EXPECT_EQ(error.Fault(), DocumentFault::Unwritable);
    }
    EXPECT_EQ(::Testing::FileContent(kept), "kept");
    // The one entry is the folder letter.doc itself, as the iterator doesn't go into subfolders. A
    // leftover temporary file beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file is left";
}

} // namespace
} // namespace Office
