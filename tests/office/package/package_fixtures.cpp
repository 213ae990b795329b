/*
 * Makes zip packages and takes them apart again with Python's zipfile module, so that the tests
 * check the package code against a separate zip implementation. ForeignPackage passes a fixed set
 * of parts to ZipWithPython, which writes them to the scratch folder and has a script pack them.
 * RawEntries works the other way: a script prints what a finished zip stores, and the C++ side
 * parses that listing into a map.
 */
#include "package_fixtures.h"

#include "tests/support/files/programs.h"

#include <sstream>

namespace Testing
{

std::string ZipWithPython(const ScratchFolder& folder, const std::string& name,
                          const std::map<std::string, std::string>& entries, int level)
{
    // The script finds the zip's path in argv[1] and the level in argv[2]; from argv[3] on, entry
    // names and source files alternate.
    std::vector<std::string> arguments{folder / name, std::to_string(level)};
    for (const auto& [entry, content] : entries)
    {
        arguments.push_back(entry);
        // The source file is named after the list's length, so slashes and brackets in entry names
        // never reach the disk: the first entry gets source/3, the second source/5.
        arguments.push_back(folder.Write("source/" + std::to_string(arguments.size()), content));
    }
    RunPython(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED, compresslevel=int(sys.argv[2])) as z:
    for name, source in zip(sys.argv[3::2], sys.argv[4::2]):
        z.write(source, name)
)",
              arguments);
    return folder / name;
}

std::string ForeignPackage(const ScratchFolder& folder, const std::string& name)
{
    return ZipWithPython(
        folder, name,
        {{"[Content_Types].xml",
          R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/doc/main.xml" ContentType="application/x-main+xml"/></Types>)"},
         {"_rels/.rels",
          R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://example.org/relationships/main" Target="doc/main.xml"/></Relationships>)"},
         {"doc/main.xml",
          R"(<?xml version="1.0"?><main xmlns:x="urn:x"><x:unknown keep="yes">  text  </x:unknown></main>)"},
         {"doc/_rels/main.xml.rels",
          R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId3" Type="http://example.org/relationships/picture" Target="../media/picture.bin"/><Relationship Id="rId4" Type="http://example.org/relationships/hyperlink" Target="http://example.org/" TargetMode="External"/></Relationships>)"},
         {"media/picture.bin", std::string(5000, '\x17') + "picture"},
         {"custom/unknown.dat", "opaque bytes that nobody reads"}});
}

std::map<std::string, std::string> RawEntries(const std::string& file)
{
    // The data starts after 30 fixed header bytes, the name and the extra field, whose two lengths
    // stand at offset 26.
    const std::string listing = RunPython(R"(
import struct, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z, open(sys.argv[1], 'rb') as f:
    for info in z.infolist():
        f.seek(info.header_offset)
        header = f.read(30)
        name_length, extra_length = struct.unpack('<HH', header[26:30])
        f.seek(info.header_offset + 30 + name_length + extra_length)
        print(info.filename, info.compress_type, f.read(info.compress_size).hex())
)",
                                          {file});
    std::map<std::string, std::string> entries;
    std::istringstream lines(listing);
    std::string name;
    std::string method;
    std::string bytes;
    // Needs entry names without white space and at least one compressed byte, or the three words
    // fall out of step.
    while (lines >> name >> method >> bytes)
        entries[name] = method + ":" + bytes;
    return entries;
}

} // namespace Testing
