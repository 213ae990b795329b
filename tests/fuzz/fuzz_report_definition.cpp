// The report definition that an export stores in its sheet, as a later update reads it back from a file that anyone
// may have edited.

#include "host/reports/report_definition.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    if (const auto request = Host::Reports::ReadDefinition(stored))
    {
        // A definition that was accepted rebuilds the same definition.
        const std::string again = Host::Reports::StoreDefinition(*request);
        const auto reread = Host::Reports::ReadDefinition(again);
        if (!reread || Host::Reports::StoreDefinition(*reread) != again)
            std::abort();
    }
    return 0;
}
