#pragma once

// Amounts and dates as letters show them: "1,234.50" and "MM/DD/YYYY", whatever the process locale.

#include "include/host/model/values.h"

#include <cstdint>
#include <string>

std::string LetterAmountText(std::int64_t cents);
std::string LetterDateText(DateType32 day);
/// The amount preceded by a currency code and a blank, or alone when there is no code.
std::string LetterAmountWithCurrency(const std::string& currency, std::int64_t cents);
