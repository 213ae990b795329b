#pragma once

// The host's preferences: those of the current user in the open company file, and the company's own.

#include "include/host/util/tstring.h"

#include <cstdint>

class PrefsTag
{
public:
    /// A preference of the current user, or of the company; the fallback when it is not set.
    Util::TString<char> GetUserText(const char* key, const char* fallback = "") const;
    void SetUserText(const char* key, const char* value);
    std::int32_t GetUserNumber(const char* key, std::int32_t fallback) const;
    void SetUserNumber(const char* key, std::int32_t value);
    Util::TString<char> GetCompanyText(const char* key, const char* fallback = "") const;
    void SetCompanyText(const char* key, const char* value);

    /// The return address of the user's envelopes, lines separated by "\n"; empty until the user set one.
    Util::TString<char> GetReturnAddress() const;
    void SetReturnAddress(const char* address);
    /// A word of the current user's preference record, as the letters keep their choices per kind; 0 until stored.
    std::uint16_t GetWord(std::int32_t index) const;
    void SetWord(std::int32_t index, std::uint16_t value);
    /// Who signs the user's letters.
    Util::TString<char> GetSignatureName() const;
    void SetSignatureName(const char* name);
    Util::TString<char> GetSignatureTitle() const;
    void SetSignatureTitle(const char* title);

    Util::TString<char> GetCompanyName() const;
    Util::TString<char> GetLegalName() const;
    Util::TString<char> GetCompanyTaxID() const;
    /// Line 0 to 4 of the company's address.
    Util::TString<char> GetCompanyAddressLine(std::int32_t line) const;
    bool GetUseMultiCurrency() const;
    /// 0 units of measure off, 1 one unit per item, 2 several units per item.
    std::int32_t GetUoMFeature() const;
    bool CanShowAlternateVendorsUI() const;
    /// Non-zero when durations show as decimal hours.
    std::int32_t GetTimeFormatA() const;
    /// Whether the open company file is the sample company, whose figures may be shown anywhere.
    bool GetCurrentFileIsSample() const;
};

/// The preferences of the open company file; null when none is open.
PrefsTag* PrefGetPrefHandle();

/// The current user's long form of a date, a row of the host's 16 date forms; 13, the mm/dd/yyyy in which the host
/// writes dates, until the user chooses another.
std::int32_t GetLongDateFormat();

/// How the company is reached, as its letters show it.
class CDynamicPrefs
{
public:
    Util::TString<char> GetPhoneNumber() const;
    Util::TString<char> GetFaxNumber() const;
    Util::TString<char> GetEmailAddress() const;
    Util::TString<char> GetWebSiteAddress() const;
};

/// The open company's contact data; null when none is open.
CDynamicPrefs* GetPDynPrefs();

/// Whether the company runs its payroll in the host: the company preference "PayrollIntegrated".
bool PayrollIsIntegrated();
