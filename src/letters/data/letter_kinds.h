#pragma once

// The two numberings of letter types: the host's (commands, module functions, the Word layer, the template folders,
// the merge request) and the wizard's own kinds (its radio buttons and per-kind preferences).

#include <cstdint>

enum LHLetterTypes : std::int32_t
{
    kLetterCollection = 0,
    kLetterCustomer = 1,
    kLetterVendor = 2,
    kLetterEmployee = 3,
    kLetterOtherNames = 4,
    kLetterAllNames = 5,
    kLetterInvoice = 6,
    kLetterEstimate = 7,
    kLetterCustomiseTemplates = 99,
};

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
