/*
 * Translates an action on letters or envelopes into an event number and logs it in one usage
 * group, passing silently over cases that have no event.
 */
#include "src/letters/letters_usage.h"

#include "include/host/tracking/tracking_functions.h"
#include "src/frame/tracking/tracking_functions.h"

namespace
{

constexpr LONG kLettersGroup = 34;
constexpr LONG kInvoiceWithoutTable = 6;
constexpr LONG kInvoiceWithTable = 7;
constexpr LONG kTemplateEvent = 8;
constexpr LONG kWizardEnvelopesEvent = 9;
constexpr LONG kTransactionEnvelopeEvent = 10;
constexpr LONG kNoEvent = 0;

LONG EventOf(uint32_t action, int32_t letterType, uint8_t withTable)
{
    switch (action)
    {
    case kLettersCreated:
        // Types 0 to 4 become events 1 to 5, so a vendor letter (2) logs event 3.
        if (letterType >= kCollectionLetter && letterType <= kOtherNamesLetter)
            return letterType + 1;
        if (letterType == kInvoiceLetter)
            return withTable ? kInvoiceWithTable : kInvoiceWithoutTable;
        // All-names letters (5) and estimates (7) end here and leave no entry.
        return kNoEvent;
    case kTemplateCreatedOrOpened:
        return kTemplateEvent;
    case kEnvelopesFromWizard:
        return kWizardEnvelopesEvent;
    case kEnvelopeForTransaction:
        return kTransactionEnvelopeEvent;
    default:
        return kNoEvent;
    }
}

} // namespace

void TrackLettersUsage(uint32_t action, int32_t letterType, uint8_t withTable)
{
    // Without the tracking library the letters go on unrecorded; the proxy's exception is freed there.
    IUsageLogger* logger = FindUsageLogger();
    // The table flag matters only for invoice letters: type 6 gives event 7 with a table and 6
    // without.
    const LONG event = EventOf(action, letterType, withTable);
    if (logger && event != kNoEvent)
        logger->LogGroupEvent(kLettersGroup, event, 0);
}
