/*
 * Gives tests the folders and the Python interpreter they work with.
 */
#pragma once

#include <filesystem>

namespace Testing
{

std::filesystem::path SourceDirectory();
std::filesystem::path BuildDirectory();
std::filesystem::path PythonProgram();

} // namespace Testing
