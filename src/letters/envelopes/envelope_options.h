#pragma once

// What the user chooses for envelopes: the size, the return address and the barcode. The Envelope Options dialog
// binds its objects to these members by their offsets, so their places are fixed.

#include "include/host/forms/forms.h"
#include "include/host/util/tstring.h"

#include <cstddef>
#include <cstdint>

struct EnvelopeOptions
{
    /// The flags and the size index from the user's preferences; both texts empty.
    EnvelopeOptions();
    ~EnvelopeOptions();
    EnvelopeOptions(const EnvelopeOptions&) = delete;
    EnvelopeOptions& operator=(const EnvelopeOptions&) = delete;

    uint8_t m_printReturnAddress = 0;
    Util::TString<char> m_returnAddress; ///< lines separated by "\n"
    uint8_t m_barcode = 0;
    int16_t m_sizeIndex = 0; ///< a row of the size list, 0 to 24
    Util::TString<char> m_printerText;
};

static_assert(offsetof(EnvelopeOptions, m_printReturnAddress) == 0);
static_assert(offsetof(EnvelopeOptions, m_returnAddress) == 8);
static_assert(offsetof(EnvelopeOptions, m_barcode) == 16);
static_assert(offsetof(EnvelopeOptions, m_sizeIndex) == 18);

/// The name of the options' size, as the envelope macro knows it; the default size's for an index outside the list.
void GetEnvelopeSizeName(const EnvelopeOptions& options, Util::TString<char>& name);
/// Shows the Envelope Options dialog; on OK stores the choices in the preferences and answers true.
unsigned char RunEnvelopeOptionsDialog(EnvelopeOptions& options);
LONGLONG EnvelopeOptionsFormProc(FormWinTag* window, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                                 LONGLONG value2);
/// Saves the flags and the size index in the user's preferences.
void StoreEnvelopeChoices(const EnvelopeOptions& options);
