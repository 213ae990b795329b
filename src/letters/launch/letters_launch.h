#pragma once

// The two ways into the letters: a chooser of the letter type, whose answer runs the command again with it, and the
// launcher of the Write Letters wizard; and the checks that every road into the wizard makes first.

#include "src/letters/letter_types.h"

#include <cstdint>

class CName;
class CFeatureLock;

bool RunLettersChooser(std::uint16_t form, unsigned choices, std::int16_t defaultKind);
void RunLettersWizard(std::uint16_t form, LHLetterTypes type, unsigned templateGroup, unsigned hide, CName* caller);

/// Takes feature lock 18 for the wizard, or shows who holds it.
bool AcquireLettersLock(CFeatureLock& lock);
/// The add-in template, the letter templates beside the company file and room on the drives, in that order.
bool CheckLettersInstallation();
