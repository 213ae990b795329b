#pragma once

// The request that the wizard and the module's entry points hand to the Word layer: the letter type, the template,
// who signs and when, the overdue range of collection letters, and the recipients with their collection records.

#include "include/host/model/values.h"
#include "src/letters/data/letter_types.h"

#include <cstdint>
#include <string>
#include <vector>

class CWLCustCollectInfo;

struct LHWordMailMergeDataType
{
    LHWordMailMergeDataType(const char* signatureName, const char* signatureTitle)
        : m_signatureName(signatureName ? signatureName : ""), m_signatureTitle(signatureTitle ? signatureTitle : "")
    {
    }

    LHLetterTypes m_letterType = kLetterEstimate;
    std::string m_templatePath;
    std::string m_signatureName;
    std::string m_signatureTitle;
    DateType32 m_letterDate = 0;
    std::string m_overdueRangeText;
    /// One entry per letter or envelope, in the order of the recipient list.
    std::vector<std::int32_t> m_recipients;
    /// Parallel to the recipients: the recipient's collection record, or null. Not owned.
    std::vector<const CWLCustCollectInfo*> m_collectionRecords;
};

/// What the letters feature tells the host's usage tracking.
enum class LettersAction : std::uint32_t
{
    LettersCreated = 0,
    TemplateCreatedOrOpened = 1,
    EnvelopesFromWizard = 2,
    EnvelopeOfTransaction = 3,
};

void TrackLettersUsage(std::uint32_t action, std::int32_t type, bool usedTableField);
