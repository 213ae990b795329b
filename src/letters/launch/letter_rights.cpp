/*
 * Decides whether the user may write letters of a kind, first from a table of feature rights, then
 * from the right to the name list.
 */
#include "src/letters/launch/letter_rights.h"

#include "include/host/settings/users.h"
#include "src/letters/data/letter_kinds.h"

namespace
{

struct KindRight
{
    std::int16_t kind;
    std::int32_t feature;
    std::int32_t action;
};

constexpr KindRight kFeatureRights[] = {
    {kKindCollection, 146, 8},
    {kKindEstimate, 3, 3},
    {kKindInvoice, 1, 3},
};

constexpr std::int32_t kNameListType = 2;
constexpr std::int32_t kWriteToNames = 3;
constexpr std::int32_t kNoView = -1;

} // namespace

bool CanUserWriteLetterKind(std::int16_t kind)
{
    for (const KindRight& right : kFeatureRights)
    {
        // The table wins over the name list, so collection letters need action 8 on feature 146
        // and the list's rights aren't asked.
        if (right.kind == kind)
            return FeaturePermissionAvailable(right.feature, right.action, true);
    }
    // A kind with neither a table row nor a name list is refused.
    if (WizardKindToNameList(kind) == kNoView)
        return false;
    return ListPermissionAvailable(kNameListType, kWriteToNames);
}
