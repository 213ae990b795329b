/*
 * Feeds damaged, encrypted, oversized and deceptive input to Package and ParseXml and checks which
 * fault each one is refused with. FaultOf runs an action and turns its PackageError into a
 * PackageFault; FaultOpening does so for opening a file. The bad files are made by cutting or
 * patching a good package from ForeignPackage, or built from scratch.
 */
#include "office/package/package.h"
#include "office/package/package_error.h"
#include "office/package/xml.h"
#include "package_fixtures.h"
#include "tests/support/files/programs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Office;
using namespace Testing;

namespace
{

// Catches PackageError only; any other exception passes through and fails the test.
PackageFault FaultOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const PackageError& error)
    {
        return error.Fault();
    }
    // A value must still be returned when nothing was thrown; the recorded failure keeps a test
    // that expects Unreadable from passing by it.
    ADD_FAILURE() << "no PackageError";
    return PackageFault::Unreadable;
}

PackageFault FaultOpening(const std::string& file, const PackageLimits& limits = {})
{
    return FaultOf([&] { Package::Open(file, limits); });
}

// Sets the "encrypted" flag of every entry, in the local and the central headers.
std::string MarkEncrypted(const std::string& file)
{
    // The flag word lies at offset 6 in a local header and 8 in a central one, and bit 0 marks
    // encryption. The data itself is not encrypted, so the flag alone has to cause the refusal.
    RunPython(R"(
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
for signature, offset in ((b'PK\x03\x04', 6), (b'PK\x01\x02', 8)):
    at = data.find(signature)
    while at >= 0:
        data[at + offset] |= 1
        at = data.find(signature, at + 4)
open(sys.argv[1], 'wb').write(data)
)",
              {file});
    return file;
}

TEST(PackageBadInput, DamagedFilesAreRefused)
{
    ScratchFolder folder;
    const std::string whole = FileContent(ForeignPackage(folder));
    // A zip keeps its directory at the end, so half a file has lost it; the end record is at least
    // 22 bytes long, so taking off 10 bytes cuts into it.
    const struct
    {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"without its end", whole.substr(0, whole.size() - 10)},
        {"text", "Name,Amount\nRent,5\n"},
        {"only a signature", "PK\x03\x04"},
    };
    for (const auto& bad : cases)
        EXPECT_EQ(FaultOpening(folder.Write(bad.name, bad.content)), PackageFault::Damaged) << bad.name;
    // A readable zip that lacks the content types part is no package.
    EXPECT_EQ(FaultOpening(ZipWithPython(folder, "plain.zip", {{"a.txt", "not a package"}})), PackageFault::Damaged);
    EXPECT_EQ(FaultOpening(folder / "missing.zip"), PackageFault::Unreadable);
}

TEST(PackageBadInput, EncryptedEntryIsRefused)
{
    ScratchFolder folder;
    EXPECT_EQ(FaultOpening(MarkEncrypted(ForeignPackage(folder))), PackageFault::Encrypted);
}

TEST(PackageBadInput, ZipBombsAreRefusedBeforeInflating)
{
    ScratchFolder folder;
    // 64 MiB of zeros, which deflate packs about a thousandfold. The bomb also gets a content
    // types part, so it is not refused for lacking one.
    const std::string zeros(64 << 20, '\0');
    const std::string bomb =
        ZipWithPython(folder, "bomb.zip", {{"[Content_Types].xml", "<Types/>"}, {"x.bin", zeros}}, 9);
    EXPECT_EQ(FaultOpening(bomb), PackageFault::TooLarge) << "a thousandfold ratio";

    const std::string many = ForeignPackage(folder, "many.zip");
    // Each limit is set alone and the others keep their defaults; the picture of 5,007 bytes is
    // enough to pass the last two.
    EXPECT_EQ(FaultOpening(many, {.maxEntries = 3}), PackageFault::TooLarge);
    EXPECT_EQ(FaultOpening(many, {.maxPartBytes = 1000}), PackageFault::TooLarge);
    EXPECT_EQ(FaultOpening(many, {.maxTotalBytes = 3000}), PackageFault::TooLarge);
}

TEST(PackageBadInput, EntryLongerThanItClaimsIsRefusedWhileInflating)
{
    ScratchFolder folder;
    const std::string file = ForeignPackage(folder);
    // The claimed size of the picture shrinks to 100 bytes in both headers; its data still inflates to 5,007.
    RunPython(R"(
import struct, sys, zipfile
data = bytearray(open(sys.argv[1], 'rb').read())
info = zipfile.ZipFile(sys.argv[1]).getinfo('media/picture.bin')
struct.pack_into('<I', data, info.header_offset + 22, 100)
central = data.find(b'PK\x01\x02' + data[info.header_offset + 4:info.header_offset + 6])
while central >= 0:
    name_length = struct.unpack_from('<H', data, central + 28)[0]
    if data[central + 46:central + 46 + name_length] == b'media/picture.bin':
        struct.pack_into('<I', data, central + 24, 100)
    central = data.find(b'PK\x01\x02', central + 4)
open(sys.argv[1], 'wb').write(data)
)",
              {file});
    EXPECT_EQ(FaultOf([&] { Package::Open(file).Read("/media/picture.bin"); }), PackageFault::Damaged);
}

TEST(PackageBadInput, XmlWithEntitiesOrDamageIsRefused)
{
    // lol2 grows to only 24 characters, so the refusal comes from the entities themselves and not
    // from their size.
    const std::string laughs = R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)"
                               R"(<!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">]><lolz>&lol2;</lolz>)";
    const std::string external = R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY e SYSTEM "file:///etc/passwd">]>)"
                                 R"(<x>&e;</x>)";
    EXPECT_EQ(FaultOf([&] { ParseXml(laughs, "/a.xml"); }), PackageFault::Unsafe);
    EXPECT_EQ(FaultOf([&] { ParseXml(external, "/a.xml"); }), PackageFault::Unsafe);
    EXPECT_EQ(FaultOf([] { ParseXml("<a><b></a>", "/a.xml"); }), PackageFault::Damaged);
    EXPECT_EQ(FaultOf([] { ParseXml("", "/a.xml"); }), PackageFault::Damaged);
}

} // namespace
