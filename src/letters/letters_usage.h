#pragma once

// The usage events of the letters, group 34 of the host's usage log.

#include "src/letters/letter_types.h"

#include <cstdint>

enum LettersUsageAction : uint32_t
{
    kLettersCreated = 0,
    kTemplateCreatedOrOpened = 1,
    kEnvelopesFromWizard = 2,
    kEnvelopeForTransaction = 3,
};

void TrackLettersUsage(uint32_t action, int32_t letterType, uint8_t withTable);
