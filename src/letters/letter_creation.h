#pragma once

// Letters by mail merge: the template's merge fields mapped to the catalogue, the merge data typed into a document
// of its own, the merge, the detail tables converted, the letters saved under "Company Letters" and shown.

#include "include/platform/com/bstr_t.h"
#include "src/letters/letter_types.h"
#include "src/letters/mail_merge_data.h"

class LHWordMergeFieldBase;

unsigned char LHWordCreateLetters(LHWordMailMergeDataType& request);
/// The first catalogue field whose keyword stands in the code between blanks and that the letter type allows.
LHWordMergeFieldBase* FindMergeFieldForCode(const _bstr_t& code, LHLetterTypes type);
/// Tells the user about a field that maps to no allowed catalogue field (1700/24 with its name, else 1700/21).
void InvalidMergeFieldError(const _bstr_t& code);
