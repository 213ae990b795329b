#pragma once

// Whether the letter templates lie beside the company file, and their copying there from the program's own set or
// from a folder that the user picks.

/// True when the company folder has its templates, or they could be copied there.
bool CheckInstalledLHLetters();
