#pragma once

// The letter types of the host's interface, as the Word layer and the template folders number them.

#include <cstdint>

enum LHLetterTypes : int32_t
{
    kCollectionLetter = 0,
    kCustomerLetter = 1,
    kVendorLetter = 2,
    kEmployeeLetter = 3,
    kOtherNamesLetter = 4,
    kAllNamesLetter = 5,
    kInvoiceLetter = 6,
    kEstimateLetter = 7,
    kCustomiseLetterTemplates = 99,
};
