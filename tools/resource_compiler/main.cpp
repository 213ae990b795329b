// lh_resource_compiler OUTPUT.cpp FOLDER
//
// Reads the resource folder of a binary and writes the source of its resource directory. A fault in a source is
// named with its file and line, and nothing is written.

#include "tools/resource_compiler/resource_folder.h"
#include "tools/resource_compiler/source_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

constexpr int kUsageStatus = 2;

/// Replaces the output only when its content changes, so that a build with nothing new compiles nothing.
void WriteIfChanged(const std::filesystem::path& output, const std::string& content)
{
    std::ifstream existing(output, std::ios::binary);
    std::ostringstream old;
    old << existing.rdbuf();
    if (existing && old.str() == content)
        return;
    std::filesystem::path temporary = output;
    temporary += ".new";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << content;
        if (!stream.flush())
            throw ResourceCompiler::SourceError(temporary.string() + ": can't be written");
    }
    std::filesystem::rename(temporary, output);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: lh_resource_compiler OUTPUT.cpp FOLDER\n");
        return kUsageStatus;
    }
    try
    {
        std::ostringstream source;
        ResourceCompiler::WriteDirectorySource(ResourceCompiler::ReadResourceFolder(argv[2]), source);
        WriteIfChanged(argv[1], source.str());
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "lh_resource_compiler: %s\n", error.what());
        return 1;
    }
}
