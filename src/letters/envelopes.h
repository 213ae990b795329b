#pragma once

// Envelopes for the recipients of a letter request, through Word.

#include "src/letters/mail_merge_data.h"

unsigned char LHWordPrintEnvelopes(LHWordMailMergeDataType& request);
