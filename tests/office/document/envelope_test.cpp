/*
 * Appends envelope pages to a blank document, saves it and has python-docx read the file back, so
 * sizes and texts are judged by an independent reader. A second test pins the list of sizes and
 * the refusal of a name outside it.
 */
#include "office/document/document_error.h"
#include "office/document/envelope.h"

#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

namespace Office
{
namespace
{

TEST(Envelope, EachEnvelopeIsAPageOfItsOwnSize)
{
    const ::Testing::ScratchFolder folder;
    WordDocument spool = WordDocument::CreateBlank();
    AppendEnvelopePage(spool, {"Size 10", "Ann Lee\n1 Main St", "\nAcme Ltd\n9 High St", true});
    AppendEnvelopePage(spool, {"DL", "Bob Nut\n2 Main St", "ignored", false});
    spool.Save(folder / "envelopes.doc");

    // The file is opened by its content, so the .doc name does not stop python-docx from reading
    // it as a package.
    const std::string reading = ::Testing::RunPython(
        "import sys, docx\n"
        "d = docx.Document(sys.argv[1])\n"
        "print([p.text for p in d.paragraphs])\n"
        "for s in d.sections: print(s.page_width.twips, s.page_height.twips, s.orientation, s.start_type)\n",
        {folder / "envelopes.doc"});
    // Sizes are in twips, 1440 to the inch: 13680 by 5940 is 9.5 by 4.125 inches. With the flag
    // true the second address comes before the first one; with false, "ignored" must appear
    // nowhere.
    EXPECT_EQ(reading, "['', 'Acme Ltd', '9 High St', 'Ann Lee', '1 Main St', 'Bob Nut', '2 Main St']\n"
                       "13680 5940 LANDSCAPE (1) NEW_PAGE (2)\n"
                       "12472 6236 LANDSCAPE (1) NEW_PAGE (2)\n");
}

TEST(Envelope, KnowsEveryListedSizeAndNoOther)
{
    EXPECT_EQ(EnvelopeSizes().size(), 25u);
    EXPECT_EQ(EnvelopeSizes().front().name, "Size 6 3/4");
    EXPECT_EQ(EnvelopeSizes().back().name, "US Letter");
    WordDocument spool = WordDocument::CreateBlank();
    // An unlisted size name must throw rather than fall back to some default page.
    EXPECT_THROW(AppendEnvelopePage(spool, {"Size 99", "a", "", false}), DocumentError);
}

} // namespace
} // namespace Office
