#pragma once

// What the letters need installed before a wizard opens. Each check tells the user what is wrong, and answers true to
// go on.

#include <cstdint>

bool CheckInstalledLHWordTemplate();
/// Whether the company file holds names of the kind's list; a kind without a list of names is not checked.
bool CheckHaveNames(std::int16_t kind);
