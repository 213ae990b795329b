#pragma once

// Envelopes for the recipients of a letter request, one page each, through the add-in template's envelope macro.

#include "include/host/util/tstring.h"
#include "src/letters/mail_merge_data.h"

/// Shows the Envelope Options dialog, then prints an envelope for each recipient; true when every one was printed.
unsigned char LHWordPrintEnvelopes(LHWordMailMergeDataType& request);

/// "Printer:  " and the name of the default printer.
Util::TString<char> DefaultPrinterText();
/// The stored return address, or one made of the company's name and address.
Util::TString<char> EnvelopeReturnAddress();
