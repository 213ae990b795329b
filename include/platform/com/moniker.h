#pragma once

// Naming running objects: monikers, bind contexts and the running-object table.
//
// A file moniker names a document by its path. Binding it gives the object that is registered for that file in
// the running-object table; when there is none, the class registered for the file's kind is activated and loads
// the file through IPersistFile, given the path of this system (with "/" and the spelling found on disk). Paths
// are compared ignoring case, with "\" read as a separator. A document server registers each document it opens
// under a file moniker of its path, and revokes it when the document closes, so that the next bind finds it.

#include "include/platform/com/unknown.h"

struct IBindCtx;
struct IEnumMoniker;
struct IRunningObjectTable;

struct IPersist : IUnknown
{
    static constexpr IID kIid = Com::Guid("0000010C-0000-0000-C000-000000000046");

    virtual HRESULT GetClassID(CLSID* clsid) = 0;

protected:
    ~IPersist() = default;
};

/// Storage modes of IPersistFile::Load.
constexpr DWORD STGM_READ = 0x00000000;
constexpr DWORD STGM_WRITE = 0x00000001;
constexpr DWORD STGM_READWRITE = 0x00000002;
constexpr DWORD STGM_SHARE_DENY_NONE = 0x00000040;

/// A document object that loads and saves itself by path.
struct IPersistFile : IPersist
{
    static constexpr IID kIid = Com::Guid("0000010B-0000-0000-C000-000000000046");

    /// S_OK when changed since it was last saved, S_FALSE otherwise.
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(LPCOLESTR path, DWORD mode) = 0;
    virtual HRESULT Save(LPCOLESTR path, BOOL remember) = 0;
    virtual HRESULT SaveCompleted(LPCOLESTR path) = 0;
    /// The path of the document, allocated with CoTaskMemAlloc; null and S_FALSE when it has none yet.
    virtual HRESULT GetCurFile(LPOLESTR* path) = 0;

protected:
    ~IPersistFile() = default;
};

struct IMoniker : IUnknown
{
    static constexpr IID kIid = Com::Guid("0000000F-0000-0000-C000-000000000046");

    /// The named object as interface `iid`. Monikers here are not composed: `left` must be null.
    virtual HRESULT BindToObject(IBindCtx* context, IMoniker* left, REFIID iid, void** object) = 0;

    /// S_OK when both name the same object, S_FALSE otherwise.
    virtual HRESULT IsEqual(IMoniker* other) = 0;
    virtual HRESULT Hash(DWORD* hash) = 0;

    /// S_OK when the named object is registered in the running-object table, S_FALSE otherwise.
    virtual HRESULT IsRunning(IBindCtx* context, IMoniker* left, IMoniker* newlyRunning) = 0;

    /// The name as a user reads it (a file moniker's path as it was given), allocated with CoTaskMemAlloc.
    virtual HRESULT GetDisplayName(IBindCtx* context, IMoniker* left, LPOLESTR* name) = 0;

protected:
    ~IMoniker() = default;
};

struct IEnumMoniker : IUnknown
{
    static constexpr IID kIid = Com::Guid("00000102-0000-0000-C000-000000000046");

    /// Up to `count` monikers, each with a reference for the caller. S_OK when all were fetched, S_FALSE when fewer.
    virtual HRESULT Next(ULONG count, IMoniker** monikers, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumMoniker** copy) = 0;

protected:
    ~IEnumMoniker() = default;
};

/// The registration keeps the object alive until it is revoked. Every registration here does.
constexpr DWORD ROTFLAGS_REGISTRATIONKEEPSALIVE = 0x1;
constexpr DWORD ROTFLAGS_ALLOWANYCLIENT = 0x2;

constexpr HRESULT MK_S_MONIKERALREADYREGISTERED = 0x000401E7;

/// The process's table of running objects by name.
struct IRunningObjectTable : IUnknown
{
    static constexpr IID kIid = Com::Guid("00000010-0000-0000-C000-000000000046");

    /// Registers `object` under `name`, holding a reference to both until Revoke. A name registered already is
    /// registered again and answers MK_S_MONIKERALREADYREGISTERED; the first registration wins for GetObject.
    virtual HRESULT Register(DWORD flags, IUnknown* object, IMoniker* name, DWORD* cookie) = 0;
    /// E_INVALIDARG for a cookie that is not registered.
    virtual HRESULT Revoke(DWORD cookie) = 0;
    virtual HRESULT IsRunning(IMoniker* name) = 0;
    /// The object registered under that name; MK_E_UNAVAILABLE when there is none.
    virtual HRESULT GetObject(IMoniker* name, IUnknown** object) = 0;
    /// The names registered at the time of the call, in the order of registration.
    virtual HRESULT EnumRunning(IEnumMoniker** names) = 0;

protected:
    ~IRunningObjectTable() = default;
};

struct IBindCtx : IUnknown
{
    static constexpr IID kIid = Com::Guid("0000000E-0000-0000-C000-000000000046");

    virtual HRESULT GetRunningObjectTable(IRunningObjectTable** table) = 0;
    /// Holds a reference to an object until ReleaseBoundObjects or the context's end.
    virtual HRESULT RegisterObjectBound(IUnknown* object) = 0;
    virtual HRESULT ReleaseBoundObjects() = 0;

protected:
    ~IBindCtx() = default;
};

constexpr IID IID_IMoniker = IMoniker::kIid;
constexpr IID IID_IBindCtx = IBindCtx::kIid;
constexpr IID IID_IRunningObjectTable = IRunningObjectTable::kIid;
constexpr IID IID_IPersistFile = IPersistFile::kIid;

/// `reserved` must be 0.
HRESULT CreateBindCtx(DWORD reserved, IBindCtx** context);
HRESULT GetRunningObjectTable(DWORD reserved, IRunningObjectTable** table);

/// A moniker for the file at `path`, which need not exist yet. E_INVALIDARG for a null or empty path.
HRESULT CreateFileMoniker(LPCOLESTR path, IMoniker** moniker);

/// A moniker from a display name: a path gives a file moniker. `eaten` is the count of characters read.
/// MK_E_SYNTAX for an empty name.
HRESULT MkParseDisplayName(IBindCtx* context, LPCOLESTR name, ULONG* eaten, IMoniker** moniker);

/// Parses the name and binds it, as a moniker of that name would.
HRESULT CoGetObject(LPCOLESTR name, void* bindOptions, REFIID iid, void** object);
