/*
 * Builds the Windows module functions on dlopen and dlsym. A table holds one record per known
 * library, and the record's address serves as its HMODULE. LoadLibraryA turns a name into a file,
 * opens it and leaves the rest to Attach, which counts repeated loads and calls the entry point of
 * a new library; FreeLibrary undoes this at the last load. Libraries that came into the process
 * otherwise are entered as resident when someone asks for them. The mutex guards records and
 * search path, and is released around entry points because they may call back into these
 * functions.
 */
#include "include/platform/windows/modules.h"
#include "include/platform/windows/errors.h"
#include "include/platform/windows/resources.h"
#include "platform/windows/immortal.h"
#include "platform/windows/module_resources.h"
#include "platform/windows/modules.h"
#include "platform/windows/paths.h"
#include "platform/windows/system_errors.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace Platform
{
namespace
{

constexpr std::string_view kWindowsLibrarySuffix = ".dll";
constexpr std::string_view kLibraryPrefix = "lib";
constexpr std::string_view kLibrarySuffix = ".so";

struct Module
{
    // The record owns one dlopen reference, however high `loads` is; further ones are closed as
    // soon as the record is found.
    void* handle = nullptr;
    std::string path;
    // Starts at 1 even in a resident record, so a LoadLibraryA that takes such a record over is
    // already counted.
    int loads = 0;
    /// Loaded with the program, not by LoadLibraryA: never attached, detached or unloaded here.
    bool resident = false;
    bool program = false;
    const ResourceDirectory* resources = nullptr;
};

class ModuleTable
{
public:
    ModuleTable();

    static ModuleTable& Instance() { return Immortal<ModuleTable>(); }

    // The members below do not lock by themselves. The caller holds this mutex, which is not
    // recursive, for as long as it uses a record or the search path.
    std::mutex& Mutex() { return m_mutex; }

    // Compares addresses and never reads through the handle, so a value that is no record's
    // address just gives null.
    Module* Find(HMODULE handle)
    {
        const auto found = std::find_if(m_modules.begin(), m_modules.end(),
                                        [handle](const Module& module) { return Handle(module) == handle; });
        return found == m_modules.end() ? nullptr : &*found;
    }

    // dlopen returns the same handle for an object that is already loaded, which is how a repeated
    // load is recognized.
    Module* FindLoaded(void* dlHandle)
    {
        const auto found = std::find_if(m_modules.begin(), m_modules.end(),
                                        [dlHandle](const Module& module) { return module.handle == dlHandle; });
        return found == m_modules.end() ? nullptr : &*found;
    }

    template <typename Predicate>
    Module* FindIf(Predicate predicate)
    {
        const auto found = std::find_if(m_modules.begin(), m_modules.end(), predicate);
        return found == m_modules.end() ? nullptr : &*found;
    }

    Module& Add(Module module) { return m_modules.emplace_back(std::move(module)); }

    void Remove(const Module* module)
    {
        m_modules.remove_if([module](const Module& entry) { return &entry == module; });
    }

    Module& Program();
    /// The record of a library that is in the process already; takes over the reference of `dlHandle`.
    Module& Resident(void* dlHandle, std::string path);

    std::vector<std::filesystem::path>& SearchPath() { return m_searchPath; }

    static HMODULE Handle(const Module& module) { return reinterpret_cast<HMODULE>(const_cast<Module*>(&module)); }

private:
    std::mutex m_mutex;
    // A list, so that a module's address, which is its handle, stays put.
    std::list<Module> m_modules;
    std::vector<std::filesystem::path> m_searchPath;
};

// Whether `symbol` lies in the object of `handle` itself: a lookup also searches the libraries that it uses.
bool BelongsTo(void* handle, void* symbol)
{
    link_map* own = nullptr;
    link_map* found = nullptr;
    Dl_info info{};
    // Each loaded object has one link map, so equal pointers mean the same object.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 ||
        dladdr1(symbol, &info, reinterpret_cast<void**>(&found), RTLD_DL_LINKMAP) == 0)
        return false;
    return found == own;
}

// Without the ownership check, a library that has no entry point or resource directory would be
// given that of a library it depends on.
void* OwnSymbol(void* handle, const char* name)
{
    void* symbol = dlsym(handle, name);
    return symbol != nullptr && BelongsTo(handle, symbol) ? symbol : nullptr;
}

const ResourceDirectory* ResourcesOf(void* handle)
{
    return static_cast<const ResourceDirectory*>(OwnSymbol(handle, kResourceDirectorySymbol));
}

ModuleTable::ModuleTable()
{
    Dl_info info{};
    // The search starts out in the folder of the binary that contains this very function; when
    // that cannot be told, the path starts empty.
    if (dladdr(reinterpret_cast<void*>(&LoadLibraryA), &info) != 0 && info.dli_fname != nullptr)
        m_searchPath.push_back(std::filesystem::path(info.dli_fname).parent_path());
}

Module& ModuleTable::Program()
{
    // The program's record is made when first needed and found by its flag afterwards.
    if (Module* program = FindIf([](const Module& module) { return module.program; }))
        return *program;
    void* handle = dlopen(nullptr, RTLD_NOW);
    std::error_code error;
    // When the link cannot be read, the path is empty and the record is made all the same.
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return Add(Module{handle, path.string(), 1, true, true, ResourcesOf(handle)});
}

Module& ModuleTable::Resident(void* dlHandle, std::string path)
{
    if (Module* known = FindLoaded(dlHandle))
    {
        // The known record has its own reference; keeping this one too would stop the library from
        // ever being unloaded.
        dlclose(dlHandle);
        return *known;
    }
    return Add(Module{dlHandle, std::move(path), 1, true, false, ResourcesOf(dlHandle)});
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    // The size is tested first, as the subtraction would wrap around for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && EqualIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsFile(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The file name that a Windows library name stands for: "USAGELOG.dll" and "USAGELOG" are "libUSAGELOG.so".
std::string SharedObjectName(std::string_view name)
{
    // The suffix may stand anywhere, so a versioned name such as "libfoo.so.1" is kept as it is.
    if (name.find(kLibrarySuffix) != std::string_view::npos && !EndsWithIgnoringCase(name, kWindowsLibrarySuffix))
        return std::string(name);
    if (EndsWithIgnoringCase(name, kWindowsLibrarySuffix))
        name.remove_suffix(kWindowsLibrarySuffix.size());
    return std::string(kLibraryPrefix) + std::string(name) + std::string(kLibrarySuffix);
}

std::optional<std::string> LocateAsPath(const std::string& path)
{
    const std::string native = NativePath(path);
    // The path as given comes first, then the translated name in the same folder: for
    // "bin/Tool.dll" that is "bin/libTool.so".
    if (IsFile(native))
        return native;
    const std::filesystem::path asPath(native);
    const std::string beside =
        NativePath((asPath.parent_path() / SharedObjectName(asPath.filename().string())).string());
    return IsFile(beside) ? std::optional(beside) : std::nullopt;
}

std::optional<std::string> Locate(std::string_view name, const std::vector<std::filesystem::path>& folders)
{
    // A name with a folder in it is tried only there, not in the search path.
    if (name.find_first_of("/\\") != std::string_view::npos)
        return LocateAsPath(std::string(name));
    const std::string fileName = SharedObjectName(name);
    // The folders are tried in order, and the first that has the file wins.
    for (const auto& folder : folders)
    {
        const std::string candidate = NativePath((folder / fileName).string());
        if (IsFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

// Only the last part of `name` counts, in any case: a record for "libTool.so" answers to "Tool",
// "TOOL.DLL" and "libtool.so".
bool MatchesName(const Module& module, std::string_view name)
{
    const std::string fileName = std::filesystem::path(module.path).filename().string();
    const std::size_t lastSeparator = name.find_last_of("/\\");
    const std::string_view baseName = lastSeparator == std::string_view::npos ? name : name.substr(lastSeparator + 1);
    return EqualIgnoringCase(fileName, baseName) || EqualIgnoringCase(fileName, SharedObjectName(baseName));
}

// Asks the library's entry point; without one, the library agrees.
BOOL CallEntryPoint(void* dlHandle, HMODULE module, DWORD reason)
{
    auto* entryPoint = reinterpret_cast<DllEntryPoint>(OwnSymbol(dlHandle, kDllEntryPointSymbol));
    return entryPoint == nullptr ? TRUE : entryPoint(module, reason, nullptr);
}

// Takes over the reference of `dlHandle` and returns the module, or null when its entry point
// refuses. Then the library is also told to detach, its record goes, and dlclose comes last,
// because the library's code must stay mapped while it is called.
HMODULE Attach(void* dlHandle, std::string path)
{
    ModuleTable& table = ModuleTable::Instance();
    std::unique_lock lock(table.Mutex());
    Module* loaded = table.FindLoaded(dlHandle);
    // Already attached, or the program itself: only the count goes up, and the entry point is not
    // called again.
    if (loaded != nullptr && (!loaded->resident || loaded->program))
    {
        ++loaded->loads;
        dlclose(dlHandle); // the module keeps its first reference
        return ModuleTable::Handle(*loaded);
    }
    if (loaded != nullptr)
    {
        // It came with another library and was never attached: from now on it is loaded like any other.
        dlclose(dlHandle);
        loaded->resident = false;
    }
    // A resident record is reused rather than replaced, so handles given out for it earlier stay
    // good.
    Module& module = loaded != nullptr
                         ? *loaded
                         : table.Add(Module{dlHandle, std::move(path), 1, false, false, ResourcesOf(dlHandle)});
    const HMODULE handle = ModuleTable::Handle(module);
    lock.unlock(); // the entry point may load, find or free modules itself
    if (CallEntryPoint(dlHandle, handle, DLL_PROCESS_ATTACH))
        return handle;
    CallEntryPoint(dlHandle, handle, DLL_PROCESS_DETACH);
    lock.lock();
    table.Remove(&module);
    lock.unlock();
    dlclose(dlHandle);
    return Fail(ERROR_DLL_INIT_FAILED, HMODULE{});
}

} // namespace

HMODULE ModuleContaining(const void* address)
{
    Dl_info info{};
    link_map* object = nullptr;
    if (address == nullptr || dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) == 0 ||
        object == nullptr)
        return Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
    ModuleTable& table = ModuleTable::Instance();
    const std::lock_guard lock(table.Mutex());
    // The program's own link map carries an empty name, which is why it can't be opened by name as
    // below.
    const bool inProgram = object->l_name == nullptr || *object->l_name == '\0';
    if (inProgram)
        return ModuleTable::Handle(table.Program());
    // RTLD_NOLOAD opens only what is in the process already. It still adds a reference, which
    // Resident keeps or gives back.
    void* dlHandle = dlopen(object->l_name, RTLD_NOW | RTLD_NOLOAD);
    if (dlHandle == nullptr)
        return Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
    return ModuleTable::Handle(table.Resident(dlHandle, object->l_name));
}

std::vector<std::filesystem::path> LibrarySearchPath()
{
    ModuleTable& table = ModuleTable::Instance();
    const std::lock_guard lock(table.Mutex());
    // Returns a copy, so the caller can walk the folders without holding the mutex.
    return table.SearchPath();
}

void SetLibrarySearchPath(std::vector<std::filesystem::path> folders)
{
    ModuleTable& table = ModuleTable::Instance();
    const std::lock_guard lock(table.Mutex());
    table.SearchPath() = std::move(folders);
}

const ResourceDirectory* ModuleResources(HMODULE handle, DWORD& error)
{
    ModuleTable& table = ModuleTable::Instance();
    const std::lock_guard lock(table.Mutex());
    const Module* module = handle == nullptr ? &table.Program() : table.Find(handle);
    // Set in advance: for a valid module it means something only when the returned directory is
    // null.
    error = module == nullptr ? ERROR_INVALID_HANDLE : ERROR_RESOURCE_DATA_NOT_FOUND;
    return module == nullptr ? nullptr : module->resources;
}

} // namespace Platform

HMODULE LoadLibraryA(LPCSTR name)
{
    if (name == nullptr || *name == '\0')
        return Platform::Fail(ERROR_INVALID_PARAMETER, HMODULE{});
    const std::optional<std::string> path = Platform::Locate(name, Platform::LibrarySearchPath());
    if (!path)
        return Platform::Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
    // The mutex is not held here, so the library's static constructors may use these functions.
    // RTLD_NOW makes unresolved functions fail the load instead of a later call, and RTLD_LOCAL
    // keeps the library's symbols out of the lookups of others.
    void* dlHandle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dlHandle == nullptr)
        return Platform::Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
    return Platform::Attach(dlHandle, *path);
}

BOOL FreeLibrary(HMODULE handle)
{
    auto& table = Platform::ModuleTable::Instance();
    std::unique_lock lock(table.Mutex());
    Platform::Module* module = table.Find(handle);
    if (module == nullptr)
        return Platform::Fail(ERROR_INVALID_HANDLE, FALSE);
    // The resident test comes first, so freeing such a module succeeds and leaves its count alone.
    // With two loads, the first call lowers the count to 1 and returns; the second reaches 0 and
    // unloads.
    if (module->resident || --module->loads > 0)
        return TRUE;
    void* dlHandle = module->handle;
    lock.unlock();
    // The record stays in the table until the entry point has returned, so the library can still
    // look itself up while it detaches.
    Platform::CallEntryPoint(dlHandle, handle, DLL_PROCESS_DETACH);
    lock.lock();
    table.Remove(module);
    lock.unlock();
    // Last, since the library's code may be unmapped by it.
    dlclose(dlHandle);
    return TRUE;
}

// A null handle means the program. A name whose value is a small integer is an ordinal, not a
// pointer, and must not be read as text.
FARPROC GetProcAddress(HMODULE handle, LPCSTR name)
{
    void* dlHandle = nullptr;
    {
        auto& table = Platform::ModuleTable::Instance();
        const std::lock_guard lock(table.Mutex());
        const Platform::Module* module = handle == nullptr ? &table.Program() : table.Find(handle);
        if (module == nullptr)
            return Platform::Fail(ERROR_INVALID_HANDLE, FARPROC{});
        dlHandle = module->handle;
    }
    // Exports by ordinal don't exist here.
    void* symbol = name == nullptr || IS_INTRESOURCE(name) ? nullptr : Platform::OwnSymbol(dlHandle, name);
    if (symbol == nullptr)
        return Platform::Fail(ERROR_PROC_NOT_FOUND, FARPROC{});
    return reinterpret_cast<FARPROC>(symbol);
}

// Leaves `loads` as it is, so a handle from here gives the caller no load to release with
// FreeLibrary.
HMODULE GetModuleHandleA(LPCSTR name)
{
    auto& table = Platform::ModuleTable::Instance();
    // Held to the end, which is why the search path is read from the table directly:
    // LibrarySearchPath would lock the same mutex again.
    const std::lock_guard lock(table.Mutex());
    if (name == nullptr)
        return Platform::ModuleTable::Handle(table.Program());
    if (const Platform::Module* module =
            table.FindIf([name](const Platform::Module& entry) { return Platform::MatchesName(entry, name); }))
        return Platform::ModuleTable::Handle(*module);
    // A library that came with the program, or that was opened without LoadLibraryA.
    const std::optional<std::string> path = Platform::Locate(name, table.SearchPath());
    // A file that exists but is not in the process gives null here, so a query never loads
    // anything.
    void* dlHandle = path ? dlopen(path->c_str(), RTLD_NOW | RTLD_NOLOAD) : nullptr;
    if (dlHandle == nullptr)
        return Platform::Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
    return Platform::ModuleTable::Handle(table.Resident(dlHandle, *path));
}

BOOL DisableThreadLibraryCalls(HMODULE handle)
{
    auto& table = Platform::ModuleTable::Instance();
    const std::lock_guard lock(table.Mutex());
    // Entry points are called only for process attach and detach, so there are no thread calls to
    // switch off and only the handle is checked.
    return table.Find(handle) == nullptr ? Platform::Fail(ERROR_INVALID_HANDLE, FALSE) : TRUE;
}
