/*
 * Answers false for every name, without asking the platform for the library.
 */
#include "host/util/library_loading.h"

namespace Util
{

bool LoadRegisteringLibrary(const char*)
{
    return false;
}

} // namespace Util
