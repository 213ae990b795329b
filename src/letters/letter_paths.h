#pragma once

// Where the letters' files go: the merge-data document, and the next free name for letters in "Company Letters".

#include "src/letters/letter_types.h"

#include <string>

/// The merge-data document "WordData": with its extension ".doc" when asked, else without it.
const char* GetWordDataFileName(bool withExtension);
/// The next free name for letters of that type and date in the company's "Company Letters"; false when there is none.
bool NextCompanyLetterFileName(std::string& path, LHLetterTypes type, const char* dateText);
