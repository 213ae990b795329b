#pragma once

// Letter templates as Word documents: a new template of a type handed to the user, an existing one opened for
// editing, and a template retagged with another letter type without being shown.

#include "src/letters/letter_types.h"

#include "include/platform/com/com_ptr.h"

unsigned char LHWordCreateNewFile(const char* fullPathName, LHLetterTypes type);
unsigned char LHWordOpenFile(const char* fullPathName);
void LHWordSetLetterType(const char* fullPathName, LHLetterTypes type);
/// Activates the document and runs the type's document-property macro; COM errors pass to the caller.
void SetDocumentLetterType(IDispatch* word, IDispatch* document, LHLetterTypes type);
