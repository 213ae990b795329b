/*
 * Puts input bytes into a temporary file for code that takes a path; the path is made once for
 * each extension, and later calls overwrite the file.
 */
#include "fuzz_input.h"

#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace Fuzz
{

const std::filesystem::path& AsFile(const uint8_t* data, size_t size, const char* extension)
{
    static std::map<std::string, std::filesystem::path> files;
    std::filesystem::path& file = files[extension];
    if (file.empty())
    {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("lh-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        file = folder / (std::string("input") + extension);
    }
    // The unnamed stream closes at the end of this statement, so the bytes are out before the
    // caller opens the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

} // namespace Fuzz
