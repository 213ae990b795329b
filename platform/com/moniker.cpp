/*
 * Names objects by file path or by class and finds the object behind a name. Parsing a display
 * name yields a moniker; binding it first asks the running object table, and only a file name can
 * go on to create an object and load the file into it. A bind context holds references to the
 * objects opened this way until it is told to release them or is itself destroyed. CoGetObject
 * runs the whole sequence in one call.
 */
#include "include/platform/com/moniker.h"
#include "include/platform/com/activation.h"
#include "include/platform/com/com_ptr.h"
#include "platform/com/apartment.h"
#include "platform/com/class_store.h"
#include "platform/com/file_path.h"
#include "platform/com/running_object_table.h"
#include "platform/com/task_text.h"
#include "platform/com/text.h"
#include "platform/com/unknown_object.h"

#include <functional>
#include <system_error>
#include <vector>

namespace Com::Detail
{
namespace
{

constexpr char16_t kClassMonikerMark = u'!';

// A name of a file, or of the active object of a class. Two names are equal when their keys are.
class NameMoniker : public UnknownObject<IMoniker>
{
public:
    enum class Kind
    {
        File,
        Class,
    };

    // The display text stays as the caller wrote it and is used to open the file; the key serves
    // comparing and hashing only.
    NameMoniker(Kind kind, std::u16string display, std::u16string key)
        : m_kind(kind), m_display(std::move(display)), m_key(std::move(key))
    {
    }

    HRESULT BindToObject(IBindCtx* context, IMoniker* left, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // These names stand alone, so a moniker to their left is refused.
        if (left)
            return E_INVALIDARG;
        IUnknown* running = nullptr;
        // An object already running is preferred for both kinds, so a file that is open isn't
        // loaded a second time.
        if (SUCCEEDED(TheRunningObjectTable().GetObject(this, &running)))
        {
            const HRESULT result = running->QueryInterface(iid, object);
            // The table's reference is given up whether or not the interface was found; the caller
            // holds the one from QueryInterface.
            running->Release();
            return result;
        }
        // A class name means the active object only, so no new one is created when none is
        // running.
        if (m_kind == Kind::Class)
            return MK_E_UNAVAILABLE;
        return Open(context, iid, object);
    }

    HRESULT IsEqual(IMoniker* other) override
    {
        // The cast gives null for a null pointer or another kind of moniker, and both then count
        // as not equal.
        const auto* name = dynamic_cast<const NameMoniker*>(other);
        return name && name->m_kind == m_kind && name->m_key == m_key ? S_OK : S_FALSE;
    }

    HRESULT Hash(DWORD* hash) override
    {
        // Built from the key alone, so equal names have equal hashes. A file and a class with the
        // same key would share a hash and still be told apart by IsEqual.
        if (!hash)
            return E_POINTER;
        *hash = static_cast<DWORD>(std::hash<std::u16string>{}(m_key));
        return S_OK;
    }

    HRESULT IsRunning(IBindCtx*, IMoniker* left, IMoniker* newlyRunning) override
    {
        if (left)
            return E_INVALIDARG;
        // A moniker that has just been registered answers the question without a look at the
        // table.
        if (newlyRunning && IsEqual(newlyRunning) == S_OK)
            return S_OK;
        return TheRunningObjectTable().IsRunning(this);
    }

    HRESULT GetDisplayName(IBindCtx*, IMoniker*, LPOLESTR* name) override
    {
        if (!name)
            return E_POINTER;
        *name = NewTaskText(m_display);
        return *name ? S_OK : E_OUTOFMEMORY;
    }

private:
    // No object runs under this name: the class that opens files of this kind loads the file.
    HRESULT Open(IBindCtx* context, REFIID iid, void** object)
    {
        // The file is sought by its actual spelling on disk, not by the folded key, which may name
        // no existing file.
        const std::filesystem::path file = FilePath::Native(m_display);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            return MK_E_CANTOPENFILE;
        const auto clsid = ClassStore::ClassOfFile(file);
        if (!clsid)
            return MK_E_INVALIDEXTENSION;
        IPersistFile* document = nullptr;
        // The object is created through IPersistFile because it must load the file before the
        // caller's interface is requested.
        HRESULT result = CoCreateInstance(*clsid, nullptr, CLSCTX_SERVER, IID_IPersistFile, AsOut(&document));
        if (FAILED(result))
            return result;
        const std::u16string path = Text::Utf16(file.string());
        // A failed load skips QueryInterface, so the caller gets no half-loaded object and its
        // pointer stays null.
        result = document->Load(path.c_str(), STGM_READWRITE);
        if (SUCCEEDED(result))
            result = document->QueryInterface(iid, object);
        // Drops the reference from creation. After a failure this is the last one held here; after
        // success the caller's reference remains.
        document->Release();
        // Only objects opened here are registered, not those found running. The cast is possible
        // because every COM interface begins with the methods of IUnknown.
        if (SUCCEEDED(result) && context)
            context->RegisterObjectBound(static_cast<IUnknown*>(*object));
        return result;
    }

    Kind m_kind;
    std::u16string m_display;
    std::u16string m_key;
};

class BindContext : public UnknownObject<IBindCtx>
{
public:
    HRESULT GetRunningObjectTable(IRunningObjectTable** table) override
    {
        if (!table)
            return E_POINTER;
        *table = &TheRunningObjectTable();
        (*table)->AddRef();
        return S_OK;
    }

    HRESULT RegisterObjectBound(IUnknown* object) override
    {
        if (!object)
            return E_INVALIDARG;
        m_bound.emplace_back(object);
        return S_OK;
    }

    HRESULT ReleaseBoundObjects() override
    {
        // The list is emptied before anything is released. Releasing can run an object's own code,
        // and if that registers another object here, the list being destroyed isn't touched.
        std::vector<IUnknownPtr> bound;
        bound.swap(m_bound);
        return S_OK;
    }

private:
    std::vector<IUnknownPtr> m_bound;
};

IMoniker* NewMoniker(NameMoniker::Kind kind, std::u16string display, std::u16string key)
{
    // The reference added below passes to the caller, who must release it.
    IMoniker* moniker = new NameMoniker(kind, std::move(display), std::move(key));
    moniker->AddRef();
    return moniker;
}

} // namespace

IMoniker* ClassMoniker(REFCLSID clsid)
{
    // The text of the GUID is built anew with capital digits, so names written in either case get
    // the same key.
    std::u16string name = kClassMonikerMark + GuidText(clsid);
    return NewMoniker(NameMoniker::Kind::Class, name, name);
}

} // namespace Com::Detail

HRESULT CreateBindCtx(DWORD reserved, IBindCtx** context)
{
    if (!context)
        return E_INVALIDARG;
    *context = nullptr;
    if (reserved != 0)
        return E_INVALIDARG;
    if (!Com::Detail::IsStarted())
        return CO_E_NOTINITIALIZED;
    *context = new Com::Detail::BindContext;
    (*context)->AddRef();
    return S_OK;
}

HRESULT GetRunningObjectTable(DWORD reserved, IRunningObjectTable** table)
{
    if (!table)
        return E_INVALIDARG;
    *table = nullptr;
    if (reserved != 0)
        return E_INVALIDARG;
    if (!Com::Detail::IsStarted())
        return CO_E_NOTINITIALIZED;
    *table = &Com::Detail::TheRunningObjectTable();
    return S_OK;
}

HRESULT CreateFileMoniker(LPCOLESTR path, IMoniker** moniker)
{
    if (!moniker)
        return E_INVALIDARG;
    *moniker = nullptr;
    if (!path || !*path)
        return E_INVALIDARG;
    // Two spellings such as "/Data/A.txt" and "/data/a.txt" keep their own display text but share
    // a key, and so are equal as monikers.
    const std::u16string display(path);
    *moniker = Com::Detail::NewMoniker(Com::Detail::NameMoniker::Kind::File, display, Com::FilePath::Key(display));
    return S_OK;
}

HRESULT MkParseDisplayName(IBindCtx*, LPCOLESTR name, ULONG* eaten, IMoniker** moniker)
{
    if (!moniker || !eaten)
        return E_INVALIDARG;
    *moniker = nullptr;
    *eaten = 0;
    if (!name || !*name)
        return MK_E_SYNTAX;
    const std::u16string_view text(name);
    CLSID clsid{};
    // A leading "!" marks a class and the rest must be exactly a braced GUID; anything else is
    // taken as a path, whether or not the file exists.
    if (text.front() == Com::Detail::kClassMonikerMark)
    {
        if (FAILED(CLSIDFromString(name + 1, &clsid)))
            return MK_E_SYNTAX;
        *moniker = Com::Detail::ClassMoniker(clsid);
    }
    else
    {
        // On failure the count of characters read stays zero. On success the whole name counts as
        // read, since neither form leaves a remainder.
        const HRESULT result = CreateFileMoniker(name, moniker);
        if (FAILED(result))
            return result;
    }
    *eaten = static_cast<ULONG>(text.size());
    return S_OK;
}

HRESULT CoGetObject(LPCOLESTR name, void*, REFIID iid, void** object)
{
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    // The smart pointers release the context and the moniker on every way out.
    IBindCtxPtr context;
    HRESULT result = CreateBindCtx(0, &context);
    if (FAILED(result))
        return result;
    IMonikerPtr moniker;
    ULONG eaten = 0;
    result = MkParseDisplayName(context, name, &eaten, &moniker);
    if (FAILED(result))
        return result;
    // The context goes away on return, along with its reference to an object opened here; the
    // caller's own reference keeps that object alive.
    return moniker->BindToObject(context, nullptr, iid, object);
}
