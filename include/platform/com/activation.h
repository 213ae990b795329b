#pragma once

// Starting COM on a thread, finding classes by ProgID, making objects, and the active object of a class.
//
// The classes are those that the host registered at start. Their servers run in this process, but they answer a
// request for a local server as a separate program would, so a caller asks for CLSCTX_LOCAL_SERVER as usual.

#include "include/platform/com/unknown.h"

/// Where a class's server may run. Every registered class serves CLSCTX_INPROC_SERVER and CLSCTX_LOCAL_SERVER.
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr DWORD CLSCTX_ALL = CLSCTX_SERVER | CLSCTX_INPROC_HANDLER;

constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr DWORD COINIT_MULTITHREADED = 0x0;

constexpr HRESULT CO_E_NOTINITIALIZED = MakeHResult(0x800401F0);

/// Starts COM on the calling thread: S_OK the first time, S_FALSE when it runs already; each success must be
/// matched by CoUninitialize. Activation and the running-object table answer CO_E_NOTINITIALIZED on a thread
/// where COM isn't started.
HRESULT CoInitialize(LPVOID reserved);
HRESULT CoInitializeEx(LPVOID reserved, DWORD model);
void CoUninitialize();

/// Memory that crosses an interface: display names, paths and the like.
LPVOID CoTaskMemAlloc(std::size_t size);
LPVOID CoTaskMemRealloc(LPVOID block, std::size_t size);
void CoTaskMemFree(LPVOID block);

/// The class of a ProgID, read from HKEY_CLASSES_ROOT\<ProgID>\CLSID. Case is ignored. CO_E_CLASSSTRING for a
/// ProgID that is not registered.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);

/// The versioned ProgID of a class ("Excel.Application.16"), allocated with CoTaskMemAlloc.
/// REGDB_E_CLASSNOTREG for a class that is not registered.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId);

/// The class's factory. REGDB_E_CLASSNOTREG when no server of the class serves any of `context`.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, LPVOID serverInfo, REFIID iid, LPVOID* object);

/// A new object of the class, as interface `iid`.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object);

/// Makes the object the active object of its class. The registration holds a reference until it is revoked.
constexpr DWORD ACTIVEOBJECT_STRONG = 0x0;
constexpr DWORD ACTIVEOBJECT_WEAK = 0x1;
HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, DWORD flags, DWORD* cookie);
HRESULT RevokeActiveObject(DWORD cookie, LPVOID reserved);

/// The active object of a class, the first one registered when there are several. MK_E_UNAVAILABLE when the class
/// has none.
HRESULT GetActiveObject(REFCLSID clsid, LPVOID reserved, IUnknown** object);

/// Puts an object into its running state. Objects here always run, so this only checks the pointer.
HRESULT OleRun(IUnknown* object);
