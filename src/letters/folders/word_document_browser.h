#pragma once

// The file dialog in which the user picks a Word document to make a letter template of.

#include "include/host/forms/forms.h"
#include "include/host/util/tstring.h"

/// Lets the user choose a .doc or .docx file; a good choice becomes the path, anything else leaves it.
void BrowseForWordDocuments(FormMgrTag* manager, Util::TString<char>& path);
