#include "include/host/tracking/tracking_functions.h"
#include "src/frame/tracking/tracking_functions.h"
#include "src/letters/data/mail_merge_data.h"

#include <optional>

namespace
{

constexpr LONG kLettersGroup = 34;
constexpr LONG kInvoiceLettersEvent = 6;
constexpr LONG kInvoiceTableLettersEvent = 7;
constexpr LONG kTemplateEvent = 8;
constexpr LONG kWizardEnvelopesEvent = 9;
constexpr LONG kTransactionEnvelopeEvent = 10;

std::optional<LONG> LettersCreatedEvent(std::int32_t type, bool usedTableField)
{
    if (type >= kLetterCollection && type <= kLetterOtherNames)
        return type + 1;
    if (type == kLetterInvoice)
        return usedTableField ? kInvoiceTableLettersEvent : kInvoiceLettersEvent;
    // All Names and Estimate letters are not counted.
    return std::nullopt;
}

std::optional<LONG> EventOf(std::uint32_t action, std::int32_t type, bool usedTableField)
{
    switch (static_cast<LettersAction>(action))
    {
    case LettersAction::LettersCreated:
        return LettersCreatedEvent(type, usedTableField);
    case LettersAction::TemplateCreatedOrOpened:
        return kTemplateEvent;
    case LettersAction::EnvelopesFromWizard:
        return kWizardEnvelopesEvent;
    case LettersAction::EnvelopeOfTransaction:
        return kTransactionEnvelopeEvent;
    }
    return std::nullopt;
}

} // namespace

void TrackLettersUsage(std::uint32_t action, std::int32_t type, bool usedTableField)
{
    IUsageLogger* logger = FindUsageLogger();
    if (!logger)
        return;
    if (const auto event = EventOf(action, type, usedTableField))
        logger->LogGroupEvent(kLettersGroup, *event, 0);
}
