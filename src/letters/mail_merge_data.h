#pragma once

// The letter request that the wizard and the module's entry points hand to the Word layer: the letter type, the
// template, who signs, the date, the overdue range, and the recipients with their collection records.

#include "include/host/util/tstring.h"
#include "src/letters/letter_types.h"

#include <cstdint>
#include <vector>

class CWLCustCollectInfo;

class LHWordMailMergeDataType
{
public:
    LHWordMailMergeDataType(const char* signatureName, const char* signatureTitle)
        : m_signatureName(signatureName), m_signatureTitle(signatureTitle)
    {
    }

    int32_t GetLetterCount() const { return static_cast<int32_t>(m_recipients.size()); }

    LHLetterTypes m_letterType = kEstimateLetter;
    Util::TString<char> m_templatePath;
    Util::TString<char> m_signatureName;
    Util::TString<char> m_signatureTitle;
    int32_t m_letterDate = 0; ///< the host's date value
    Util::TString<char> m_overdueRange;
    std::vector<int32_t> m_recipients;
    /// Parallel to the recipients; owned by the wizard, null where a recipient has none.
    std::vector<CWLCustCollectInfo*> m_collection;
};
