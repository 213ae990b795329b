#pragma once

#include "host/company/records.h"

#include <vector>

namespace Host::Cli
{

/// The sample's transactions over the year that ends on `today`.
std::vector<TransactionRecord> SampleBooks(Date today);

} // namespace Host::Cli
