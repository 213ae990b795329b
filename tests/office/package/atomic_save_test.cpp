/*
 * Checks that saving a package replaces the file completely or leaves it as it was. Save is made
 * to throw by producers that fail part way, a missing folder, a read-only file or a lock file.
 * Where an old file exists, its bytes are compared before and after a failure, and the files in
 * the folder are counted to catch a leftover temporary.
 */
#include "office/package/package.h"
#include "office/package/package_error.h"
#include "package_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace Office;
using namespace Testing;

namespace
{

// Hands out three chunks of 100,000 bytes and throws on the fourth call, so the failure comes
// after content has been produced.
class FailingProducer : public PartProducer
{
public:
    bool Produce(std::string& chunk) override
    {
        if (++m_pieces > 3)
            throw std::runtime_error("the sheet could not be written");
        chunk.assign(100000, 'x');
        return true;
    }

private:
    int m_pieces = 0;
};

// The same failure where the pieces are written apart, on other threads.
class FailingPieces : public PartProducer
{
public:
    // A logic_error is no runtime_error, so the test fails if Save takes this path in place of
    // ProducePiece.
    bool Produce(std::string&) override { throw std::logic_error("the pieces are written apart"); }
    size_t IndependentPieces() const override { return kPieces; }
    void ProducePiece(size_t piece, std::string& text) const override
    {
        if (piece == kFailing)
            throw std::runtime_error("the sheet could not be written");
        text.assign(kPieceBytes, 'x');
    }

private:
    static constexpr size_t kPieces = 40;
    static constexpr size_t kFailing = 25;
    static constexpr size_t kPieceBytes = 100000;
};

// Looks at one level only, so a subfolder counts as one entry.
size_t FilesIn(const ScratchFolder& folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.Path()), {}));
}

TEST(AtomicSave, FailureLeavesTheOldFileWholeAndNoTemporary)
{
    ScratchFolder folder;
    const std::string file = ForeignPackage(folder);
    // The source folder would add to the count of one expected below.
    std::filesystem::remove_all(folder.Path() / "source");
    const std::string before = FileContent(file);

    const PartProducerFactory failing[] = {[] { return std::make_unique<FailingProducer>(); },
                                           [] { return std::make_unique<FailingPieces>(); }};
    for (const PartProducerFactory& producer : failing)
    {
        Package package = Package::Open(file);
        package.WriteStreamed("/doc/main.xml", producer);
        // WriteStreamed stays outside this check: it is given only the factory, and the producer's
        // error must come out of Save.
        EXPECT_THROW(package.Save(file), std::runtime_error);

        EXPECT_EQ(FileContent(file), before);
        EXPECT_EQ(FilesIn(folder), 1u);
    }
}

TEST(AtomicSave, UnwritableFolderFailsPlainly)
{
    ScratchFolder folder;
    Package package = Package::Create();
    package.Write("/a.xml", "<a/>");
    try
    {
        package.Save(folder / "no/such/folder/a.zip");
        FAIL() << "saved into a missing folder";
    }
    catch (const PackageError& error)
    {
        EXPECT_EQ(error.Fault(), PackageFault::Unwritable);
    }
}

TEST(AtomicSave, ReplacedFileKeepsItsPermissions)
{
    constexpr mode_t kGroupReadable = 0640;
    ScratchFolder folder;
    const std::string file = ForeignPackage(folder);
    chmod(file.c_str(), kGroupReadable);
    Package package = Package::Open(file);
    package.Write("/doc/main.xml", "<main/>");
    package.Save(file);

    struct stat saved
    {
    };
    ASSERT_EQ(stat(file.c_str(), &saved), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(saved.st_mode & 0777, kGroupReadable);
    EXPECT_EQ(Package::Open(file).Read("/doc/main.xml"), "<main/>");
    EXPECT_EQ(Package::Open(file).Read("/custom/unknown.dat"), "opaque bytes that nobody reads");
}

TEST(AtomicSave, ReadOnlyOrHeldFileIsRefusedAndKept)
{
    // Mode bits decide, so the refusal holds for an administrator as well.
    const std::function<void(const ScratchFolder&, const std::string&)> refusals[] = {
        [](const ScratchFolder&, const std::string& file) { chmod(file.c_str(), 0444); },
        [](const ScratchFolder& folder, const std::string&) {
            // Both lock names are built from the package's own name, foreign.zip, and lie beside
            // it.
            folder.Write(".~lock.foreign.zip#", "someone,host,2024");
        },
        [](const ScratchFolder& folder, const std::string&) { folder.Write("~$foreign.zip", "someone"); },
    };
    for (const auto& refuse : refusals)
    {
        ScratchFolder folder;
        const std::string file = ForeignPackage(folder);
        std::filesystem::remove_all(folder.Path() / "source");
        refuse(folder, file);
        // Taken after the refusal is set up, so a lock file is part of the count: 2 files with
        // one, 1 in the read-only case.
        const std::string before = FileContent(file);
        const size_t files = FilesIn(folder);
        Package package = Package::Open(file);
        package.Write("/doc/main.xml", "<main/>");
        try
        {
            package.Save(file);
            // ADD_FAILURE goes on to the checks below, where FAIL would return from the test.
            ADD_FAILURE() << "saved over a file that may not be written";
        }
        catch (const PackageError& error)
        {
            EXPECT_EQ(error.Fault(), PackageFault::Unwritable);
        }
        EXPECT_EQ(FileContent(file), before);
        EXPECT_EQ(FilesIn(folder), files);
    }
}

} // namespace
