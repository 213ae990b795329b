/*
 * Returns the source, build and Python paths that macros fix at compile time.
 */
#include "tests/support/files/locations.h"

namespace Testing
{

std::filesystem::path SourceDirectory()
{
    return LH_SOURCE_DIR;
}

std::filesystem::path BuildDirectory()
{
    return LH_BINARY_DIR;
}

std::filesystem::path PythonProgram()
{
    return LH_PYTHON;
}

} // namespace Testing
