/*
 * Implements the COM calls that start COM on a thread, manage task memory, translate between
 * ProgIDs and CLSIDs, create objects and publish active ones. Class data comes from ClassStore,
 * and active objects live in the running object table under a moniker made from their CLSID.
 * Getting a class object and registering or fetching an active object need a prior CoInitialize on
 * the same thread; CoCreateInstance inherits that check from CoGetClassObject.
 */
#include "include/platform/com/activation.h"
#include "include/platform/com/moniker.h"
#include "platform/com/apartment.h"
#include "platform/com/class_store.h"
#include "platform/com/running_object_table.h"
#include "platform/com/server_faults.h"
#include "platform/com/task_text.h"
#include "platform/com/text.h"

#include <cstdlib>
#include <cstring>

namespace
{

thread_local unsigned t_starts = 0;

std::string KeyOf(std::u16string_view progId, std::string_view below)
{
    return Com::Text::Utf8(progId) + "\\" + std::string(below);
}

} // namespace

namespace Com::Detail
{
bool IsStarted() noexcept
{
    return t_starts > 0;
}
} // namespace Com::Detail

HRESULT CoInitialize(LPVOID reserved)
{
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

// The threading model is ignored. Every call counts, including one that answers S_FALSE, so each
// needs its own CoUninitialize.
HRESULT CoInitializeEx(LPVOID, DWORD)
{
    return t_starts++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    // An extra call is ignored; the unsigned count would otherwise wrap round and the thread would
    // pass for started.
    if (t_starts > 0)
        --t_starts;
}

LPVOID CoTaskMemAlloc(std::size_t size)
{
    // A request for zero bytes still gets a block, so null means only that memory ran out.
    return std::malloc(size == 0 ? 1 : size);
}

LPVOID CoTaskMemRealloc(LPVOID block, std::size_t size)
{
    // A null block makes this a plain allocation. On failure the old block stays valid and remains
    // the caller's.
    return std::realloc(block, size == 0 ? 1 : size);
}

void CoTaskMemFree(LPVOID block)
{
    std::free(block);
}

namespace Com::Detail
{
// The copy belongs to the receiver, who frees it with CoTaskMemFree. "abc" takes four units, the
// last for the terminator.
LPOLESTR NewTaskText(std::u16string_view text)
{
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
    if (copy)
    {
        std::memcpy(copy, text.data(), text.size() * sizeof(OLECHAR));
        copy[text.size()] = 0;
    }
    return copy;
}
} // namespace Com::Detail

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid)
{
    if (!progId || !clsid)
        return E_INVALIDARG;
    const auto value = Com::ClassStore::DefaultValue(KeyOf(progId, "CLSID"));
    if (!value)
        return CO_E_CLASSSTRING;
    const std::u16string text = Com::Text::Utf16(*value);
    // A stored CLSID that can't be parsed is reported like a missing one.
    return FAILED(CLSIDFromString(text.c_str(), clsid)) ? CO_E_CLASSSTRING : S_OK;
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId)
{
    if (!progId)
        return E_INVALIDARG;
    *progId = nullptr;
    const auto value =
        Com::ClassStore::DefaultValue("CLSID\\" + Com::Text::Utf8(Com::Detail::GuidText(clsid)) + "\\ProgID");
    if (!value)
        return REGDB_E_CLASSNOTREG;
    *progId = Com::Detail::NewTaskText(Com::Text::Utf16(*value));
    return *progId ? S_OK : E_OUTOFMEMORY;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, LPVOID, REFIID iid, LPVOID* object)
{
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    if (!Com::Detail::IsStarted())
        return CO_E_NOTINITIALIZED;
    // The context must name at least one kind of server; a handler alone is not enough.
    if ((context & CLSCTX_SERVER) == 0)
        return REGDB_E_CLASSNOTREG;
    const IClassFactoryPtr factory = Com::ClassStore::FactoryOf(clsid);
    if (!factory)
        return REGDB_E_CLASSNOTREG;
    // The caller's reference comes from QueryInterface; the one held by `factory` ends with this
    // function.
    return factory->QueryInterface(iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    IClassFactory* factory = nullptr;
    const HRESULT found = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, AsOut(&factory));
    if (FAILED(found))
        return found;
    const HRESULT made = factory->CreateInstance(outer, iid, object);
    // Released whether or not the creation succeeded, since the factory is needed for this one
    // object only.
    factory->Release();
    if (FAILED(made))
        *object = nullptr;
    return made;
}

HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, DWORD, DWORD* cookie)
{
    if (!object || !cookie)
        return E_INVALIDARG;
    if (!Com::Detail::IsStarted())
        return CO_E_NOTINITIALIZED;
    // `false` takes over the reference that ClassMoniker returned instead of adding another.
    const IMonikerPtr name(Com::Detail::ClassMoniker(clsid), false);
    const HRESULT result = Com::Detail::TheRunningObjectTable().Register(0, object, name, cookie);
    // Register can succeed with a code other than S_OK, for instance when the moniker is already
    // registered; callers see plain S_OK.
    return SUCCEEDED(result) ? S_OK : result;
}

// Does not ask whether COM is started, so an object can still be withdrawn after the thread's last
// CoUninitialize.
HRESULT RevokeActiveObject(DWORD cookie, LPVOID)
{
    return Com::Detail::TheRunningObjectTable().Revoke(cookie);
}

HRESULT GetActiveObject(REFCLSID clsid, LPVOID, IUnknown** object)
{
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    if (!Com::Detail::IsStarted())
        return CO_E_NOTINITIALIZED;
    // Such a class is answered as not running without a look at the table.
    if (Com::Faults::IsAbsent(clsid))
        return MK_E_UNAVAILABLE;
    const IMonikerPtr name(Com::Detail::ClassMoniker(clsid), false);
    return Com::Detail::TheRunningObjectTable().GetObject(name, object);
}

HRESULT OleRun(IUnknown* object)
{
    return object ? S_OK : E_INVALIDARG;
}
