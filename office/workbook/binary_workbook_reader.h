#pragma once

#include <filesystem>

namespace Office
{

class Workbook;

/// Reads a binary workbook: sheet names and values, read-only.
class BinaryWorkbookReader
{
public:
    static Workbook Read(const std::filesystem::path& file);
};

} // namespace Office
