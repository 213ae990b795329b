#pragma once

// Amounts, quantities and dates as the host's business objects take them, and the host tool functions that read
// them from text.

#include "include/host/util/tstring.h"

#include <cstdint>
#include <string>

/// An amount in cents, or a quantity kept as the decimal text it was given in (quantities may have fractions).
struct BalType
{
    std::int64_t cents = 0;
    std::string quantity;
    bool isQuantity = false;

    /// The amount of a text such as "1,234.50" or "(5.00)"; an unreadable text gives 0.
    static BalType String2Dollar(const char* text);
    /// A quantity such as "12" or "2.5"; an unreadable text gives "0".
    static BalType String2Qty(const char* text);
};

/// Days since 1970-01-01.
using DateType32 = std::int32_t;

/// The length of a valid amount, or a negative number when the text is none. An empty text is a valid zero.
/// `flags` 2048 allows a quantity with up to five decimals; 16 allows a rate ending in "%".
std::int32_t LegalAmount(const char* text, std::int32_t flags, std::int32_t reserved);
inline constexpr std::int32_t kLegalQuantity = 2048;
inline constexpr std::int32_t kLegalRate = 16;
inline constexpr std::int32_t kLegalCost = 32;

BalType String2Bal(const char* text);
/// Reads "MM/DD/YYYY" (also "M/D/YY" and "YYYY-MM-DD"); false for anything else.
bool StringToDate(const char* text, DateType32* date);
DateType32 GetSystemDate();
