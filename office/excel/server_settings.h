#pragma once

// Settings of the server that tests and the host choose at start.

#include <cstdint>

namespace ExcelServer
{

struct ServerSettings
{
    /// The rows of a sheet; tests make it small to reach the last row quickly.
    int32_t sheetRows = 1'048'576;
};

ServerSettings& Settings();

} // namespace ExcelServer
