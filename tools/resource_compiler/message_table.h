#pragma once

// A message table's source is one entry to a line: the text id and the text in double quotes. A quoted text alone
// on the next line continues the entry. Escapes: \n, \t, \", \\ and \xHH for a byte; the text is otherwise taken
// byte for byte (UTF-8). Blank lines and lines that begin with '#' are skipped.
//
//   # Office-integration errors
//   1 "Microsoft %1 is not installed."
//   2 "The first part of a long text, "
//     "and its second part."

#include <filesystem>
#include <string_view>
#include <vector>

namespace ResourceCompiler
{

/// The table in its binary layout: per entry a u16 id, the text and its NUL, a zero byte to an even offset; then
/// 0xFFFF twice.
std::vector<unsigned char> CompileMessageTable(std::string_view source, const std::filesystem::path& file);

} // namespace ResourceCompiler
