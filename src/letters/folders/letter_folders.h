#pragma once

// Where the letters' files live: one template folder per letter type under "Ledgerhawk Letter Templates" (beside
// the program, beside the company file, or in the host's redirected folder), and the saved letters under
// "Company Letters" beside the company file.

#include "src/letters/letter_types.h"

#include <filesystem>
#include <optional>
#include <string>

enum class LetterFolderBase : std::int32_t
{
    Startup = 0,
    Company = 1,
    Redirected = 2,
};

/// The folder of a letter type's templates, or nothing for a type outside 0 to 7 or a base that can't be had.
std::optional<std::filesystem::path> GetLetterTemplateFolder(std::int32_t type, LetterFolderBase base);
/// The templates root under a base folder.
std::filesystem::path FormatLetterTemplatesRoot(const std::filesystem::path& base);
/// The type's folder under a base folder; nothing for a type outside 0 to 7.
std::optional<std::filesystem::path> FormatLetterTypeFolder(const std::filesystem::path& base, std::int32_t type);
/// The group word of saved letters of a type ("Collections", ...).
const char* LetterGroupWord(std::int32_t type);

/// True when the seven required type folders (all but All Names) exist under the base folder.
bool HasCompleteLetterTree(const std::filesystem::path& base);
/// Copies the template tree from one base folder to another. Files that exist in the target are the user's and
/// stay as they are; only what is missing is copied.
bool CopyLHLetters(const std::filesystem::path& targetBase, const std::filesystem::path& sourceBase);
bool CopyLetterFolderTree(const std::filesystem::path& target, const std::filesystem::path& source);
