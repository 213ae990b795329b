#pragma once

// The wizard's own numbering of letter types (its radio buttons and per-kind preferences), and its conversion to
// the host's numbering.

#include "src/letters/letter_types.h"

#include <cstdint>

enum LetterKind : std::int16_t
{
    kKindEstimate = 0,
    kKindCustomer = 1,
    kKindVendor = 2,
    kKindEmployee = 3,
    kKindOtherName = 4,
    kKindAllName = 5,
    kKindCollection = 6,
    kKindInvoice = 7,
};

/// A kind above 7 is read as kind 0.
LHLetterTypes WizardKindToLetterType(std::int16_t kind);
/// The first kind of that type; an unknown type (99 among them) is kind 0.
std::int16_t LetterTypeToWizardKind(std::int32_t type);
/// The view of the host's name list that lists the kind's names, or -1.
std::int32_t WizardKindToNameList(std::int16_t kind);
/// The word that the wizard's messages use for the kind ("Collection", "Other Name", ...).
const char* WizardKindName(std::int16_t kind);
