#include "include/host/settings/preferences.h"
#include "host/settings/session.h"

#include <cstdlib>
#include <string>

namespace
{

// The company's own preferences have the user id 0.
constexpr std::int64_t kCompanyScope = 0;
constexpr const char* kMultiCurrency = "UseMultiCurrency";
constexpr const char* kUnitsOfMeasure = "UnitsOfMeasure";
constexpr const char* kAlternateVendors = "AlternateVendors";
constexpr const char* kTimeFormat = "TimeFormat";
/// Set in the sample company that "new --sample" makes.
constexpr const char* kSampleFile = "SampleFile";
constexpr const char* kPayroll = "PayrollIntegrated";
constexpr const char* kReturnAddress = "ReturnAddress";
constexpr const char* kSignatureName = "SignatureName";
constexpr const char* kSignatureTitle = "SignatureTitle";

Host::Company* OpenCompany()
{
    Host::Session* session = Host::Session::Current();
    return session ? &session->OpenCompany() : nullptr;
}

std::int64_t UserScope()
{
    const Host::Session* session = Host::Session::Current();
    return session ? session->User().id : kCompanyScope;
}

std::optional<std::string> Read(std::int64_t scope, const char* key)
{
    Host::Company* company = OpenCompany();
    return company && key ? company->Preference(scope, key) : std::nullopt;
}

void Write(std::int64_t scope, const char* key, const char* value)
{
    if (Host::Company* company = OpenCompany(); company && key)
        company->SetPreference(scope, key, value ? value : "");
}

std::int32_t Number(const std::optional<std::string>& text, std::int32_t fallback)
{
    if (!text || text->empty())
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text->c_str(), &end, 10);
    return *end == '\0' ? static_cast<std::int32_t>(value) : fallback;
}

} // namespace

Util::TString<char> PrefsTag::GetUserText(const char* key, const char* fallback) const
{
    return Read(UserScope(), key).value_or(fallback ? fallback : "").c_str();
}

void PrefsTag::SetUserText(const char* key, const char* value)
{
    Write(UserScope(), key, value);
}

std::int32_t PrefsTag::GetUserNumber(const char* key, std::int32_t fallback) const
{
    return Number(Read(UserScope(), key), fallback);
}

void PrefsTag::SetUserNumber(const char* key, std::int32_t value)
{
    Write(UserScope(), key, std::to_string(value).c_str());
}

Util::TString<char> PrefsTag::GetReturnAddress() const
{
    return GetUserText(kReturnAddress);
}

void PrefsTag::SetReturnAddress(const char* address)
{
    SetUserText(kReturnAddress, address);
}

std::uint16_t PrefsTag::GetWord(std::int32_t index) const
{
    return static_cast<std::uint16_t>(GetUserNumber(("Word" + std::to_string(index)).c_str(), 0));
}

void PrefsTag::SetWord(std::int32_t index, std::uint16_t value)
{
    SetUserNumber(("Word" + std::to_string(index)).c_str(), value);
}

Util::TString<char> PrefsTag::GetSignatureName() const
{
    return GetUserText(kSignatureName);
}

void PrefsTag::SetSignatureName(const char* name)
{
    SetUserText(kSignatureName, name);
}

Util::TString<char> PrefsTag::GetSignatureTitle() const
{
    return GetUserText(kSignatureTitle);
}

void PrefsTag::SetSignatureTitle(const char* title)
{
    SetUserText(kSignatureTitle, title);
}

Util::TString<char> PrefsTag::GetCompanyText(const char* key, const char* fallback) const
{
    return Read(kCompanyScope, key).value_or(fallback ? fallback : "").c_str();
}

void PrefsTag::SetCompanyText(const char* key, const char* value)
{
    Write(kCompanyScope, key, value);
}

Util::TString<char> PrefsTag::GetCompanyName() const
{
    Host::Company* company = OpenCompany();
    return company ? company->Info().name.c_str() : "";
}

Util::TString<char> PrefsTag::GetLegalName() const
{
    Host::Company* company = OpenCompany();
    return company ? company->Info().legalName.c_str() : "";
}

Util::TString<char> PrefsTag::GetCompanyTaxID() const
{
    Host::Company* company = OpenCompany();
    return company ? company->Info().taxId.c_str() : "";
}

Util::TString<char> PrefsTag::GetCompanyAddressLine(std::int32_t line) const
{
    Host::Company* company = OpenCompany();
    if (!company || line < 0 || line >= static_cast<std::int32_t>(Host::kAddressLines))
        return "";
    return company->Info().address[static_cast<std::size_t>(line)].c_str();
}

bool PrefsTag::GetUseMultiCurrency() const
{
    return Number(Read(kCompanyScope, kMultiCurrency), 0) != 0;
}

std::int32_t PrefsTag::GetUoMFeature() const
{
    return Number(Read(kCompanyScope, kUnitsOfMeasure), 0);
}

bool PrefsTag::CanShowAlternateVendorsUI() const
{
    return Number(Read(kCompanyScope, kAlternateVendors), 1) != 0;
}

std::int32_t PrefsTag::GetTimeFormatA() const
{
    return Number(Read(kCompanyScope, kTimeFormat), 0);
}

bool PrefsTag::GetCurrentFileIsSample() const
{
    return Number(Read(kCompanyScope, kSampleFile), 0) != 0;
}

PrefsTag* PrefGetPrefHandle()
{
    static PrefsTag preferences;
    return Host::Session::Current() ? &preferences : nullptr;
}

std::int32_t GetLongDateFormat()
{
    constexpr const char* kLongDateFormat = "LongDateFormat";
    constexpr std::int32_t kMonthDayYear = 13;
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetUserNumber(kLongDateFormat, kMonthDayYear) : kMonthDayYear;
}

namespace
{

template <class Member>
Util::TString<char> CompanyText(Member member)
{
    Host::Company* company = OpenCompany();
    return company ? (company->Info().*member).c_str() : "";
}

} // namespace

Util::TString<char> CDynamicPrefs::GetPhoneNumber() const
{
    return CompanyText(&Host::CompanyInfo::phone);
}

Util::TString<char> CDynamicPrefs::GetFaxNumber() const
{
    return CompanyText(&Host::CompanyInfo::fax);
}

Util::TString<char> CDynamicPrefs::GetEmailAddress() const
{
    return CompanyText(&Host::CompanyInfo::email);
}

Util::TString<char> CDynamicPrefs::GetWebSiteAddress() const
{
    return CompanyText(&Host::CompanyInfo::webSite);
}

CDynamicPrefs* GetPDynPrefs()
{
    static CDynamicPrefs preferences;
    return Host::Session::Current() ? &preferences : nullptr;
}

bool PayrollIsIntegrated()
{
    return Number(Read(kCompanyScope, kPayroll), 0) != 0;
}
