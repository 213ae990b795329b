#pragma once

#include <filesystem>
#include <string_view>

namespace Office
{

/// What a file holds, judged by its first bytes and never by its name.
enum class FileKind
{
    Missing,      ///< not there, or not readable
    Empty,        ///< no bytes at all
    ZipPackage,   ///< a zip archive: an Office Open XML document or something else zipped
    CompoundFile, ///< a binary compound document: a binary workbook or letter, or an encrypted document
    Text,         ///< anything else: delimited text, or a file we don't know
};

FileKind SniffFileKind(std::string_view firstBytes);
FileKind SniffFileKind(const std::filesystem::path& file);

} // namespace Office
