#pragma once

// The two ways into the letters: a chooser of the letter type, whose answer runs the command again with it, and the
// launcher of the Write Letters wizard. Each answers whether it could show its form.

#include "src/letters/letter_types.h"

#include <cstdint>

class CName;

bool RunLettersChooser(std::uint16_t form, unsigned choices, std::int16_t defaultKind);
bool RunLettersWizard(std::uint16_t form, LHLetterTypes type, unsigned templateGroup, unsigned hide, CName* caller);
