#include "src/letters/host_records.h"

#include "include/host/model/vendor_items.h"
#include "include/host/settings/preferences.h"

namespace
{
/// The feature for which the letters open a name record.
constexpr int32_t kLettersFeature = 1;
} // namespace

CName* OpenNameRecord(int32_t recordNumber)
{
    return new CName(recordNumber, kLettersFeature);
}

void CloseNameRecord(CName* name)
{
    delete name;
}

PrefsTag* CompanyPreferences()
{
    return PrefGetPrefHandle();
}
