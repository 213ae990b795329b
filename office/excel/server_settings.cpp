/*
 * Keeps one mutable settings object, built on the first call.
 */
#include "office/excel/server_settings.h"

namespace ExcelServer
{

ServerSettings& Settings()
{
    static ServerSettings settings;
    return settings;
}

} // namespace ExcelServer
