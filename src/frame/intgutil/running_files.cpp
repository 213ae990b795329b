/*
 * Looks for a path among the names of the objects that running programs have registered with COM.
 * A failure on the way to that table counts as not open, so false doesn't prove that the file is
 * closed.
 */
#include "include/platform/windows/codepages.h"
#include "include/platform/windows/crt.h"
#include "src/frame/intgutil/office_apps.h"

namespace
{

constexpr int kDisplayNameBufferSize = 512;

bool NameIsPath(IMoniker* moniker, IBindCtx* context, const char* path)
{
    LPOLESTR name = nullptr;
    if (FAILED(moniker->GetDisplayName(context, nullptr, &name)) || name == nullptr)
        return false;
    char narrow[kDisplayNameBufferSize] = {};
    // A name too long for the 512 bytes makes the conversion return 0 and so matches nothing.
    const int written = WideCharToMultiByte(CP_ACP, 0, name, -1, narrow, kDisplayNameBufferSize, nullptr, nullptr);
    CoTaskMemFree(name);
    return written > 0 && _stricmp(narrow, path) == 0;
}

} // namespace

bool IsFileOpenInRunningObjectTable(const char* path)
{
    if (path == nullptr)
        return false;
    IBindCtxPtr context;
    if (FAILED(CreateBindCtx(0, &context)))
        return false;
    IRunningObjectTablePtr table;
    if (FAILED(context->GetRunningObjectTable(&table)))
        return false;
    IEnumMonikerPtr names;
    if (FAILED(table->EnumRunning(&names)) || !names)
        return false;
    names->Reset();
    IMoniker* moniker = nullptr;
    while (names->Next(1, &moniker, nullptr) == S_OK)
    {
        // Next hands over a counted reference; the holder takes it without adding another and
        // releases it on each pass, also on the early return.
        const IMonikerPtr held(moniker, false);
        if (NameIsPath(moniker, context, path))
            return true;
    }
    return false;
}
