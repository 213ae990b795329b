// The envelope for the customer, job or other name of a transaction that the host has open.

#include "include/host/commands/in_product_message.h"
#include "include/host/model/transactions.h"
#include "include/host/settings/preferences.h"
#include "include/host/settings/users.h"
#include "src/frame/module_targets.h"
#include "src/letters/envelopes/print_envelopes.h"
#include "src/letters/launch/disk_space.h"
#include "src/letters/launch/installation_checks.h"
#include "src/letters/letters_usage.h"

namespace
{

constexpr std::int32_t kEnvelopeFeature = 72;
constexpr std::int32_t kPrintAction = 0;
constexpr std::int16_t kFirstEnvelope = 1;

} // namespace

LONG PrintEnvelopeForTransactionName(CTransaction* transaction)
{
    if (transaction == nullptr || !FeaturePermissionAvailable(kEnvelopeFeature, kPrintAction, true))
        return 0;
    const PrefsTag* preferences = PrefGetPrefHandle();
    LHWordMailMergeDataType request(preferences ? preferences->GetSignatureName().c_str() : "",
                                    preferences ? preferences->GetSignatureTitle().c_str() : "");
    if (!CheckInstalledLHWordTemplate() || !CheckAvailableMemory())
        return 0;
    DelayedInProductMessage().Init("PrintEnvelopes", kFirstEnvelope, "XSell");
    request.m_recipients.push_back(transaction->GetNameRecord());
    request.m_collection.push_back(nullptr);
    TrackLettersUsage(kEnvelopeForTransaction, 0, false);
    return LHWordPrintEnvelopes(request);
}
