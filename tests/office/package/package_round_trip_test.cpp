/*
 * Opens, edits, streams and saves packages, then checks the saved file by reopening it or by
 * reading it with Python. The round-trip tests start from a new foreign package in a scratch
 * folder and save under another name, so original and copy can be compared. The streaming tests
 * start from an empty package and register a factory that makes a PartProducer, either one that
 * hands out chunks in sequence or one whose pieces can be written independently.
 */
#include "office/package/package.h"
#include "office/package/package_error.h"
#include "office/package/xml.h"
#include "package_fixtures.h"
#include "tests/support/files/programs.h"

#include <gtest/gtest.h>

using namespace Office;
using namespace Testing;

namespace
{

constexpr std::string_view kMainPart = "/doc/main.xml";

class PackageRoundTrip : public ::testing::Test
{
protected:
    // Must stay ahead of m_original: members are initialised in the order of their declaration,
    // and the package is written into this folder.
    ScratchFolder m_folder;
    std::string m_original = ForeignPackage(m_folder);
};

TEST_F(PackageRoundTrip, UntouchedPartsKeepTheirCompressedBytes)
{
    Package package = Package::Open(m_original);
    package.Write("/doc/new.xml", "<new/>", "application/x-new+xml");
    const std::string saved = m_folder / "saved.zip";
    package.Save(saved);

    std::map<std::string, std::string> before = RawEntries(m_original);
    std::map<std::string, std::string> after = RawEntries(saved);
    // The new part needs a type of its own, so this entry has to change; it also shows that the
    // comparison notices a rewritten entry.
    EXPECT_NE(before["[Content_Types].xml"], after["[Content_Types].xml"]);
    for (const char* untouched :
         {"_rels/.rels", "doc/main.xml", "doc/_rels/main.xml.rels", "media/picture.bin", "custom/unknown.dat"})
        EXPECT_EQ(before[untouched], after[untouched]) << untouched;
    EXPECT_EQ(Package::Open(saved).Types().Of("/doc/new.xml"), "application/x-new+xml");
}

TEST_F(PackageRoundTrip, EditedXmlKeepsWhatItDoesNotKnow)
{
    Package package = Package::Open(m_original);
    pugi::xml_document main = package.ReadXml(kMainPart);
    main.document_element().append_child("added");
    package.Write(kMainPart, main);
    const std::string saved = m_folder / "saved.zip";
    package.Save(saved);

    EXPECT_EQ(
        Package::Open(saved).Read(kMainPart),
        R"(<?xml version="1.0"?><main xmlns:x="urn:x"><x:unknown keep="yes">  text  </x:unknown><added/></main>)");
}

TEST_F(PackageRoundTrip, RelationshipsResolveAndGrow)
{
    Package package = Package::Open(m_original);
    const Relationships& main = package.RelationshipsOf(kMainPart);
    ASSERT_EQ(main.All().size(), 2u);
    // The target ../media/picture.bin is taken from the folder /doc, so one step up gives
    // /media/picture.bin.
    EXPECT_EQ(package.TargetOf(kMainPart, *main.ById("rId3")), "/media/picture.bin");
    // An external target is no part of the package, so it resolves to an empty name.
    EXPECT_EQ(package.TargetOf(kMainPart, *main.ById("rId4")), "");
    EXPECT_EQ(package.TargetOf(kPackageRoot, *package.RelationshipsOf(kPackageRoot).FirstOfKind("main")),
              "/doc/main.xml");

    // The part already uses rId3 and rId4.
    const std::string id = package.RelationshipsOf(kMainPart).Add("http://example.org/relationships/sheet", "s.xml");
    EXPECT_EQ(id, "rId5") << "a new id never repeats one in use";
    const std::string saved = m_folder / "saved.zip";
    package.Save(saved);
    const Package reopened = Package::Open(saved);
    EXPECT_EQ(reopened.RelationshipsOf(kMainPart).ById(id)->target, "s.xml");
    EXPECT_TRUE(reopened.RelationshipsOf(kMainPart).ById("rId4")->external);
}

TEST_F(PackageRoundTrip, RemovedPartTakesItsRelationshipsAndType)
{
    // The name is passed in another letter case than the package stores, so the removal also shows
    // that part names match without regard to case.
    Package package = Package::Open(m_original);
    package.Remove("/DOC/Main.xml");
    const std::string saved = m_folder / "saved.zip";
    package.Save(saved);
    const Package reopened = Package::Open(saved);
    EXPECT_FALSE(reopened.Has(kMainPart));
    EXPECT_FALSE(reopened.Has("/doc/_rels/main.xml.rels"));
    // With the part's Override gone, the type falls back to the Default for the extension xml.
    EXPECT_EQ(reopened.Types().Of(kMainPart), "application/xml");
    EXPECT_EQ(reopened.Read("/custom/unknown.dat"), "opaque bytes that nobody reads");
}

// A part written piece by piece while saving, as a big sheet is.
class CountingProducer : public PartProducer
{
public:
    explicit CountingProducer(int pieces) : m_left(pieces) {}
    bool Produce(std::string& chunk) override
    {
        chunk = "<row>" + std::to_string(m_left) + "</row>";
        // The chunk filled on the call that returns false still belongs to the part: a count of 3
        // gives rows 3, 2 and 1, and false comes along with row 1.
        return --m_left > 0;
    }

private:
    int m_left;
};

TEST(PackageStreaming, ProducedPartIsReadByAnotherZipReader)
{
    // Static because the lambda captures nothing, yet make_unique binds the constant by reference.
    static constexpr int kPieces = 20000;
    ScratchFolder folder;
    Package package = Package::Create();
    package.WriteStreamed("/big.xml", [] { return std::make_unique<CountingProducer>(kPieces); });
    // Saved twice on purpose: a producer is used up by one pass, so the second save needs a new
    // one from the factory to write the rows again.
    const std::string saved = folder / "streamed.zip";
    package.Save(saved);
    package.Save(saved);

    const std::string summary = RunPython(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    z.testzip()
    data = z.read('big.xml').decode()
    print(data.count('<row>'), data[:16], len(z.getinfo('big.xml').extra))
)",
                                          {saved});
    // The first 16 characters are exactly the first row, as the producer counts down from kPieces.
    EXPECT_EQ(summary, std::to_string(kPieces) + " <row>20000</row> 0\n") << "no zip64 fields for a small part";
}

// A part whose pieces are written apart, several at once, as a big sheet's rows are: pieces of every size, empty
// ones and ones larger than a block among them, must join in their own order.
class PiecewiseProducer : public PartProducer
{
public:
    // Zero for bytesEach selects the tagged pieces of varying length; another value gives pieces
    // of exactly that many bytes.
    explicit PiecewiseProducer(size_t pieces, size_t bytesEach = 0) : m_pieces(pieces), m_bytesEach(bytesEach) {}
    // Throws so that a save that asks for the chunks in sequence fails the test instead of passing
    // by the other path.
    bool Produce(std::string&) override { throw std::logic_error("the pieces are written apart"); }
    size_t IndependentPieces() const override { return m_pieces; }
    // The text depends on the piece number and the two fixed members alone, so pieces can be made
    // in any order or at the same time.
    void ProducePiece(size_t piece, std::string& text) const override
    {
        if (m_bytesEach > 0)
        {
            text.assign(m_bytesEach, static_cast<char>('a' + piece % 26));
            return;
        }
        text = "<piece n=\"" + std::to_string(piece) + "\">";
        // Piece 0 has no filler, piece 10 has 700 letters k, and piece 299 has 625,807; the
        // remainder first shortens a piece at number 317.
        text.append(piece * piece * 7 % 700'001, static_cast<char>('a' + piece % 26));
        text += "</piece>";
    }

private:
    size_t m_pieces;
    size_t m_bytesEach;
};

TEST(PackageStreaming, PiecesWrittenApartJoinInTheirOrder)
{
    static constexpr size_t kPieces = 300;
    ScratchFolder folder;
    Package package = Package::Create();
    package.WriteStreamed("/pieces.xml", [] { return std::make_unique<PiecewiseProducer>(kPieces); });
    const std::string saved = folder / "pieces.zip";
    package.Save(saved);

    std::string expected;
    // The expected text comes from the same producer class, called one piece after another in
    // ascending order.
    const PiecewiseProducer producer(kPieces);
    for (size_t piece = 0; piece < kPieces; ++piece)
    {
        std::string text;
        producer.ProducePiece(piece, text);
        expected += text;
    }
    EXPECT_EQ(Package::Open(saved).Read("/pieces.xml"), expected);
    // Python's testzip returns None when no entry has a wrong checksum.
    EXPECT_EQ(RunPython("import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).testzip())", {saved}), "None\n");
}

TEST(PackageStreaming, APartOverFourGibibytesHasZip64Sizes)
{
    // 65 pieces of 67,108,864 bytes make 4,362,076,160, just above 4,294,967,295, the largest size
    // that a 32-bit field can hold.
    static constexpr size_t kPieceBytes = size_t{64} << 20;
    static constexpr size_t kPieces = 65; // 4,160 MiB
    ScratchFolder folder;
    Package package = Package::Create();
    package.Write("/small.xml", "<small/>");
    package.WriteStreamed("/huge.txt", [] { return std::make_unique<PiecewiseProducer>(kPieces, kPieceBytes); });
    const std::string saved = folder / "huge.zip";
    package.Save(saved);

    // Read through to the end, which checks the length and the checksum.
    const std::string summary = RunPython(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    total = 0
    with z.open('huge.txt') as part:
        while block := part.read(1 << 24):
            total += len(block)
    print(total, z.getinfo('huge.txt').file_size, z.read('small.xml').decode())
)",
                                          {saved});
    const std::string size = std::to_string(kPieces * kPieceBytes);
    EXPECT_EQ(summary, size + " " + size + " <small/>\n");
}

} // namespace
