#pragma once

#include "host/company/records.h"

#include <optional>
#include <string>

namespace Host::Cli
{

// The texts that the import reads back: amounts as the host shows them, dates MM/DD/YYYY, and the import's words.
std::string MoneyText(Cents amount);
std::string MoneyText(const std::optional<Cents>& amount);
std::string DateText(const std::optional<Date>& date);
std::string YesNo(bool value);
std::string ActiveStatus(bool inactive);
std::string SendMethodText(SendMethod method);
std::string JobStatusText(JobStatus status);
std::string AccountTypeText(AccountType type);
std::string ItemTypeText(ItemType type);
/// A card number shows only its last four characters.
std::string MaskedCardNumber(const std::string& number);

} // namespace Host::Cli
