#pragma once

// The module is linked into the tests, so the platform never attaches it: do what a load would do, once for the whole
// test program, so that its texts are found.

#include "include/platform/windows/modules.h"

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace ExcelReport
{

inline bool AttachModule()
{
    static const bool attached = [] {
        HMODULE module = LoadLibraryA("lhoxintg.dll");
        return module != nullptr && DllMain(module, DLL_PROCESS_ATTACH, nullptr) != FALSE;
    }();
    return attached;
}

} // namespace ExcelReport
