#pragma once

#include <filesystem>

namespace Office
{

class Workbook;

/// Reads a binary workbook: sheet names and values, read-only. The reading runs in a child process, so that a
/// damaged file can at worst make it fail.
class BinaryWorkbookReader
{
public:
    static Workbook Read(const std::filesystem::path& file);
};

} // namespace Office
