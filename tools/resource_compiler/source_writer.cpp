/*
 * Writes resources out as C++ source: first one byte array per resource, then a table of entries
 * that point to those arrays, and last the exported directory with the table and its count. A
 * resource's position in the list names its array, so both loops must run over the same unchanged
 * list.
 */
#include "tools/resource_compiler/source_writer.h"

#include <cstdio>

namespace ResourceCompiler
{
namespace
{

constexpr std::size_t kBytesPerLine = 16;

void WriteBytes(const Resource& resource, std::size_t index, std::ostream& out)
{
    out << "// " << resource.source.filename().string() << "\n";
    out << "alignas(2) constexpr unsigned char kData" << index << "[] = {";
    for (std::size_t i = 0; i < resource.bytes.size(); ++i)
    {
        // The longest output, such as "0xff,", takes 5 characters and the NUL.
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02x,", resource.bytes[i]);
        out << (i % kBytesPerLine == 0 ? "\n    " : " ") << hex;
    }
    // An empty resource still needs an array of its own.
    out << (resource.bytes.empty() ? "0" : "") << "\n};\n\n";
}

} // namespace

void WriteDirectorySource(const std::vector<Resource>& resources, std::ostream& out)
{
    out << "// Made by the resource compiler from the resource sources; edit those instead.\n\n"
           "#include \"include/platform/windows/resources.h\"\n\n"
           "namespace\n{\n\n";
    for (std::size_t i = 0; i < resources.size(); ++i)
        WriteBytes(resources[i], i, out);
    out << "const ResourceEntry kEntries[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i)
    {
        const Resource& resource = resources[i];
        // The size comes from the resource, not the array, so an empty resource has size 0
        // although its array holds one byte.
        out << "    {" << resource.type << ", " << resource.name << ", reinterpret_cast<const std::byte*>(kData" << i
            << "), " << resource.bytes.size();
        if (!resource.textName.empty())
            out << ", \"" << resource.textName << "\"";
        out << "},\n";
    }
    // An array can't be empty, so this fills the table while the count below stays 0.
    if (resources.empty())
        out << "    {0, 0, nullptr, 0},\n";
    out << "};\n\n} // namespace\n\n"
           "extern \"C\" __attribute__((visibility(\"default\"))) const ResourceDirectory lh_resource_directory = {\n"
           "    kEntries, "
        << resources.size() << "};\n";
}

} // namespace ResourceCompiler
