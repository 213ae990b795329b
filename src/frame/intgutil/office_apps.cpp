#include "src/frame/intgutil/office_apps.h"

#include "include/host/util/ops.h"
#include "include/platform/com/registry.h"

#include <cstdlib>
#include <string>

namespace
{

// Versions are probed from the first one that the module supports up to the newest known, or further when the
// registry's "CurVer" names a newer one.
constexpr long kFirstProbedVersion = 8;
constexpr long kLastKnownVersion = 16;
constexpr DWORD kCurVerBufferSize = 41;
constexpr std::size_t kMaximumProgIdLength = 40;

/// The version that "CurVer" of the ProgID names, or 0 when it can't be read.
long RegisteredCurrentVersion(const char* progId)
{
    HKEY classKey = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, progId, 0, KEY_READ, &classKey) != ERROR_SUCCESS)
        return 0;
    long version = 0;
    HKEY currentKey = nullptr;
    if (RegOpenKeyExA(classKey, "CurVer", 0, KEY_READ, &currentKey) == ERROR_SUCCESS)
    {
        char value[kCurVerBufferSize] = {};
        DWORD size = sizeof(value) - 1;
        if (RegQueryValueExA(currentKey, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
            ERROR_SUCCESS)
        {
            const std::string text(value);
            const std::size_t period = text.rfind('.');
            if (period != std::string::npos)
                version = std::strtol(text.c_str() + period + 1, nullptr, 10);
        }
        RegCloseKey(currentKey);
    }
    RegCloseKey(classKey);
    return version;
}

HRESULT ClassOfProgId(const std::string& progId, CLSID* clsid)
{
    const _bstr_t wide(progId.substr(0, kMaximumProgIdLength).c_str());
    return CLSIDFromProgID(wide, clsid);
}

} // namespace

HRESULT GetMsoAppClsid(const char* progId, CLSID* clsid)
{
    long lastVersion = RegisteredCurrentVersion(progId);
    if (lastVersion <= kLastKnownVersion)
        lastVersion = kLastKnownVersion;
    bool found = false;
    for (long version = kFirstProbedVersion; version <= lastVersion; ++version)
    {
        CLSID versioned{};
        if (SUCCEEDED(ClassOfProgId(std::string(progId) + "." + std::to_string(version), &versioned)))
        {
            *clsid = versioned;
            found = true;
        }
    }
    if (found)
        return S_OK;
    return ClassOfProgId(progId, clsid);
}

HRESULT CreateMsoApp(const char* progId, IDispatch** app)
{
    const Util::Ops::MessageFunctor trace(Util::TraceLevel::Failure, Util::TraceEvent::Failure);
    CLSID clsid{};
    HRESULT result = GetMsoAppClsid(progId, &clsid);
    if (FAILED(result))
    {
        trace("Office Integration Failure: Could not get CLSID from Prog ID %s.\n", progId);
        return result;
    }
    result = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, AsOut(app));
    if (FAILED(result))
    {
        trace("Office Integration Failure: CoCreateInstance failed. Prog ID = %s, HRESULT = %d\n", progId, result);
        return result;
    }
    return S_OK;
}

HRESULT GetActiveMsoApp(const char* progId, IDispatch** app)
{
    CLSID clsid{};
    HRESULT result = GetMsoAppClsid(progId, &clsid);
    if (FAILED(result))
        return result;
    IUnknown* active = nullptr;
    result = GetActiveObject(clsid, nullptr, &active);
    if (FAILED(result))
        return result;
    result = active->QueryInterface(IID_IDispatch, AsOut(app));
    active->Release();
    return result;
}
