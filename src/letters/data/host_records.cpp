// The host records that the merge fields read: a recipient's name record and the company preferences.

#include "src/letters/host_records.h"
#include "include/host/letters/name_record.h"
#include "include/host/settings/preferences.h"

CName* OpenNameRecord(int32_t recordNumber)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    auto name = source ? source->Name(recordNumber) : std::nullopt;
    return name ? new CName(std::move(*name)) : nullptr;
}

void CloseNameRecord(CName* name)
{
    delete name;
}

PrefsTag* CompanyPreferences()
{
    return PrefGetPrefHandle();
}
